/*
 * Writes the sheets to a PDF through a QSaveFile, so the file at `path` changes only when commit
 * succeeds; a failed open or paint returns false, and a failed paint cancels the write.
 */
#include "sheets/SheetPdf.h"

#include "sheets/SheetPainter.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace sheets {

namespace {
constexpr int kPdfDotsPerInch = 1200;  // the squares' model scaling works in these dots
}

bool WriteSheetsPdf(const QString& path, const SheetDocument& document) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfDotsPerInch);
    SetUpPage(writer);
    writer.setTitle(document.childName.isEmpty() ? QStringLiteral("練習プリント")
                                                 : QStringLiteral("練習プリント %1").arg(document.childName));
    writer.setCreator(QStringLiteral("漢字の読み書き"));
    if (!PaintSheets(writer, document)) {
      file.cancelWriting();
      return false;
    }
  }
  return file.commit();
}

}  // namespace sheets
