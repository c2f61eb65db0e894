#pragma once
// Practice sheets for the teacher: the system's print dialog, whose PDF
// choice offers <児名>_練習プリント_<yy-mmdd>.pdf in the home (portable) or
// the documents folder (installed).
#include "platform/Seams.h"
#include "sheets/core/SheetData.h"

#include <QStringList>

class TForm1;

namespace sheets {

enum class PrintOutcome { Cancelled, Printed, Saved, Failed };

// Offers the document in the print dialog, its PDF choice set to
// `pdfPath`. A printer chosen: the pages go to it. The PDF choice: the PDF
// is written through a temporary file and the place it was saved is shown.
PrintOutcome PrintSheets(IDialogs& dialogs, const SheetDocument& document, const QString& pdfPath);

// Where the print dialog offers the PDF of `childName`'s sheets made on
// `date`. The name is outside input: one that could move the path raises
// EFCreateError.
QString OfferedPdfPath(const QString& childName, const QDate& date);

// 練習プリント on the main window: the sheets, the reading quiz and its
// answers for the kanji of the loaded registration, the quiz with hints
// when the aid level 後1区消 is chosen. Raises the platform's errors (a
// kanji without a model trace, a name that cannot be a file name) for the
// window's guard to report.
void PrintRegistrationSheets(TForm1& form);

// The progress window's 練習プリント: the sheets, quiz and answers of the
// kanji to practise next of `child`, looked up in the registrations in
// data/ (then the dictionary). Errors are reported through `dialogs`.
void PrintPracticeSheets(const QString& child, const QStringList& kanji, Platform& platform);

}  // namespace sheets
