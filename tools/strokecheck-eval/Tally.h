#pragma once
// One line of the evaluator's figures: how many writings were tried and
// how many passed, against a goal.
#include <QString>
#include <QStringList>

namespace strokecheck::eval {

struct Tally {
  Tally(const char* n, double g) : name(n), goal(g) {}
  const char* name;
  double goal;  // least share that passes; a negative goal: most share that passes; 0: shown only
  int tried = 0;
  int passed = 0;
  QStringList failures;
  void Count(bool pass, const QString& failure) {
    ++tried;
    if (pass) ++passed;
    else failures << failure;
  }
};

}  // namespace strokecheck::eval
