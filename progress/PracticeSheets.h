#pragma once
// What the progress window's 練習プリント prints. The process entry gives
// it the practice sheets (sheets/), so that progress/ needs nothing of them.
#include "platform/Seams.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace progress {

// Prints the sheets of `kanji` for `child`, reporting its errors through
// the platform's dialogs.
using PracticeSheetPrinter = std::function<void(const QString& child, const QStringList& kanji, Platform& platform)>;

// Set once at start-up; with none (the default) the button prints nothing.
void SetPracticeSheetPrinter(PracticeSheetPrinter printer);
const PracticeSheetPrinter& PracticeSheets();

}  // namespace progress
