#pragma once
// The main window over a throw-away program folder, with the lesson state
// set up directly where a test needs a question on screen.
#include "app/TForm1.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

class RecordsWindow : public ::testing::Test {
 protected:
  RecordsWindow() {
    // Start-up without a catalogue reports its error; what the tests look
    // at begins afterwards.
    tp.dialogs.errors.clear();
    tp.dialogs.messages.clear();
  }

  // A set of `count` questions of `taskType` with question `index` on screen.
  void OnScreen(int taskType, int count, int index) {
    form.TaskType = taskType;
    form.QuestionCount = count;
    form.QuestionIndex = index;
  }

  // What a teacher is shown, in order.
  const std::vector<QString>& Messages() const { return tp.dialogs.messages; }
  const std::vector<QString>& Errors() const { return tp.dialogs.errors; }

  TestPlatform tp;
  TempHome home;
  TForm1 form{tp.platform};
};

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// One stroke from (10, 20) to (13, 24) in the box.
inline void WriteOneStroke(THandwriteBox& box) {
  box.StrokeCount = 1;
  box.PointCount[0] = 2;
  box.StrokeX[0][0] = 10;
  box.StrokeY[0][0] = 20;
  box.StrokeX[0][1] = 13;
  box.StrokeY[0][1] = 24;
}
// Its record: "画数", 1, "点数", 2, then the points, in CP932 with CR LF.
inline const QByteArray kOneStrokeRecord("\x89\xe6\x90\x94\r\n1\r\n\x93\x5f\x90\x94\r\n2\r\n10\r\n20\r\n13\r\n24\r\n");

// Test names from case names: anything but letters and digits becomes '_'.
template <class Info>
std::string CaseName(const Info& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}
