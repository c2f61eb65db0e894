#pragma once
// Reading a made PDF back with poppler's tools (poppler-utils).
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

// Why a made PDF cannot be read back here; empty when it can.
inline QString PopplerMissing() {
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
      !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    return QString();
#ifdef Q_OS_WIN
  return QStringLiteral("pdftotext and pdfinfo are the Linux machine's programs, out of a Windows program's reach "
                        "under wine: the Linux run reads the sheets back");
#else
  return QStringLiteral("poppler-utils (tools/packages.sh) is not installed");
#endif
}

inline QString RunPoppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF, page by page ("\f" between pages); with `layout`
// each line of text as it stands across the page.
inline QString PdfText(const QString& pdf, bool layout = false) {
  QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")};
  if (layout) arguments.prepend(QStringLiteral("-layout"));
  return RunPoppler(QStringLiteral("pdftotext"), arguments);
}

struct PdfInfo {
  int pages = -1;
  QString pageSize;  // e.g. "595.276 x 841.89 pts (A4)"
};

inline PdfInfo ReadPdfInfo(const QString& pdf) {
  const QString info = RunPoppler(QStringLiteral("pdfinfo"), {pdf});
  PdfInfo result;
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  if (pages.hasMatch()) result.pages = pages.captured(1).toInt();
  const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(info);
  if (size.hasMatch()) result.pageSize = size.captured(1).trimmed();
  return result;
}
