/*
 * Builds the sheet document for the print dialog from two places: the registration loaded on the
 * main window, and the kanji of the progress window looked up in data/ and the dictionary. Both
 * build models from traces/, seed the quiz order from the clock and offer a PDF path in the sheet
 * folder.
 */
#include "sheets/SheetPrinting.h"

#include "app/TForm1.h"
#include "home/ProgramHome.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Guard.h"
#include "sheets/SheetPainter.h"
#include "sheets/SheetPdf.h"
#include "sheets/core/QuizOrder.h"
#include "sheets/core/SheetFile.h"
#include "sheets/core/SheetSources.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <algorithm>

namespace sheets {
namespace {

std::vector<SheetKanji> WithModels(const std::vector<RegisteredKanji>& kanji) {
  std::vector<SheetKanji> sheets;
  // Each kanji gets its model from traces/ through WithModel.
  for (const RegisteredKanji& k : kanji) sheets.push_back(WithModel(k, ProgramPath("traces")));
  return sheets;
}

SheetDocument Document(const QString& child, const std::vector<RegisteredKanji>& kanji, bool hints, IClock& clock) {
  const QDateTime now = clock.Now();
  TRandom random;  // seeded as a question set is: the clock in whole seconds
  random.Seed(static_cast<uint32_t>(now.toSecsSinceEpoch()));
  return MakeSheetDocument(child, now.date(), WithModels(kanji), SheetOptions{true, hints}, random);
}

// Every registration file in data/, newest first; a file that is not a
// registration is passed over.
std::vector<RegistrationContent> RegistrationsNewestFirst() {
  // Newest first by modification time; stable_sort keeps QDir's order among files that share a
  // time.
  QFileInfoList files = QDir(ProgramPath("data")).entryInfoList({QStringLiteral("*.txt")}, QDir::Files);
  std::stable_sort(files.begin(), files.end(),
                   [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
  std::vector<RegistrationContent> registrations;
  for (const QFileInfo& file : files) {
    // A file that cannot be loaded or read as a registration raises one of the platform's errors
    // and is skipped.
    try {
      TStringList lines;
      lines.LoadFromFile(file.filePath());
      registrations.push_back(ReadRegistrationContent(lines));
    } catch (const EPlatformError&) {
    }
  }
  return registrations;
}

}  // namespace

PrintOutcome PrintSheets(IDialogs& dialogs, const SheetDocument& document, const QString& pdfPath) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QFileInfo(pdfPath).completeBaseName());
  printer.setCreator(QStringLiteral("漢字の読み書き"));
  printer.setFullPage(true);
  SetUpPage(printer);
  printer.setOutputFileName(pdfPath);
  // Cancelling the dialog stops here, before anything is painted or written.
  if (!dialogs.ChoosePrinter(printer)) return PrintOutcome::Cancelled;
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    // An empty output name from the dialog falls back to the offered path.
    const QString path = printer.outputFileName().isEmpty() ? pdfPath : printer.outputFileName();
    // The PDF choice is written by WriteSheetsPdf, not painted through the printer; a failure is
    // reported with EFCreateError's message for that path.
    if (!WriteSheetsPdf(path, document)) {
      dialogs.ShowError(EFCreateError(path).Message());
      return PrintOutcome::Failed;
    }
    dialogs.ShowMessage(QStringLiteral("練習プリントを保存しました：%1\n").arg(QDir::toNativeSeparators(path)));
    return PrintOutcome::Saved;
  }
  if (!PaintSheets(printer, document)) {
    dialogs.ShowError(QStringLiteral("印刷できませんでした：%1").arg(printer.printerName()));
    return PrintOutcome::Failed;
  }
  return PrintOutcome::Printed;
}

QString OfferedPdfPath(const QString& childName, const QDate& date) {
  // The child's name is checked before it becomes part of a path.
  RefuseUnsafePiece({"児名", ToAnsi(childName)}, FileUse::Write);
  return QDir(SheetFolder(CurrentProgramFolders(), home::DocumentsFolder())).filePath(SheetFileName(childName, date));
}

void PrintRegistrationSheets(TForm1& form) {
  IDialogs& dialogs = form.platform().dialogs;
  if (!form.RegistrationLoaded) {
    dialogs.ShowMessage(QStringLiteral("「漢字設定」の「登録情報」を、始めに読み込んでください！\n"));
    return;
  }
  const std::vector<RegisteredKanji> kanji = RegisteredKanjiOf(form);
  if (kanji.empty()) {
    dialogs.ShowMessage(QStringLiteral("登録情報に漢字がありません\n"));
    return;
  }
  const QString child = FromAnsi(TextOf(form.Edit9));
  const QString pdfPath = OfferedPdfPath(child, form.platform().clock.Now().date());
  // The quiz gets hints only when RadioButton4 is checked.
  PrintSheets(dialogs, Document(child, kanji, form.RadioButton4->isChecked(), form.platform().clock), pdfPath);
}

void PrintPracticeSheets(const QString& child, const QStringList& kanji, Platform& platform) {
  IDialogs& dialogs = platform.dialogs;
  if (kanji.isEmpty()) {
    dialogs.ShowMessage(QStringLiteral("次に練習する漢字がありません\n"));
    return;
  }
  RunGuarded(dialogs, [&] {
    TStringList dictionary;
    const QString dictionaryPath = ProgramPath("traces") + QStringLiteral("KDic.txt");
    // Without the dictionary file the list stays empty and only the registrations are searched.
    if (QFileInfo::exists(dictionaryPath)) dictionary.LoadFromFile(dictionaryPath);
    QStringList missing;
    const std::vector<RegisteredKanji> found = LookUpKanji(kanji, child, RegistrationsNewestFirst(), dictionary, missing);
    if (!missing.isEmpty()) {
      dialogs.ShowMessage(QStringLiteral("登録情報にも辞書にもない漢字は除きます：%1\n").arg(missing.join(QStringLiteral("、"))));
      // Kanji that were left out are reported, and the sheets are still made unless nothing was
      // found.
      if (found.empty()) return;
    }
    const QString pdfPath = OfferedPdfPath(child, platform.clock.Now().date());
    PrintSheets(dialogs, Document(child, found, false, platform.clock), pdfPath);
  });
}

}  // namespace sheets
