#pragma once
// Writing the results file, shared by "結果の記録" and the questions that
// write before closing or before 児名 changes (recovery/).
#include "platform/Ansi.h"

class TForm1;

// Writes every set of the results log to a new dated file in 結果 under
// `child`, tells the window's keeper and confirms with "結果を記録しました".
// Raises the platform's file error when the file cannot be written; nothing
// is confirmed then.
void WriteResultsFile(TForm1& form, const AnsiString& child);
