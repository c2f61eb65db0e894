/*
 * Keeps the one practice-sheet printer in a function-local static. Setting it replaces the
 * printer; reading returns it by reference.
 */
#include "progress/PracticeSheets.h"

namespace progress {
namespace {

PracticeSheetPrinter& Printer() {
  static PracticeSheetPrinter printer;
  return printer;
}

}  // namespace

void SetPracticeSheetPrinter(PracticeSheetPrinter printer) { Printer() = std::move(printer); }

const PracticeSheetPrinter& PracticeSheets() { return Printer(); }

}  // namespace progress
