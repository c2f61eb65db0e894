#include "progress/core/ResultsLibrary.h"

namespace progress {

QStringList ResultsLibrary::Children() const {
  QStringList children;
  for (const auto& [child, files] : filesByChild) children << child;
  return children;
}

std::vector<UnreadableFile> ResultsLibrary::UnreadableOf(const QString& child) const {
  std::vector<UnreadableFile> files;
  for (const UnreadableFile& file : unreadable)
    if (file.childInName == child) files.push_back(file);
  return files;
}

ChildProgress ResultsLibrary::ProgressOf(const QString& child) const {
  const auto found = filesByChild.find(child);
  if (found == filesByChild.end()) return SummarizeChild(child, {});
  return SummarizeChild(child, found->second);
}

namespace {

QString ChildInName(const QString& fileName) {
  return fileName.left(fileName.lastIndexOf(QStringLiteral("_漢字読み書き_")));
}

}  // namespace

void AddResultsFile(ResultsLibrary& library, const QString& fileName, const QByteArray& bytes) {
  if (!LooksLikeResultsFileName(fileName)) return;
  const std::optional<ResultsFileName> name = ParseResultsFileName(fileName);
  if (!name) {
    library.unreadable.push_back(
        {fileName, ChildInName(fileName), QStringLiteral("ファイル名の日時（年-月日-時分）が読めません")});
    return;
  }
  ResultsFileParse parse = ParseResultsFile(bytes);
  if (!parse.ok()) {
    library.unreadable.push_back({fileName, name->childName, parse.failure});
    return;
  }
  auto known = library.childNames.find(parse.contents->childName);
  if (known == library.childNames.end())
    known = library.childNames.emplace(parse.contents->childName, FromAnsi(parse.contents->childName)).first;
  const QString child = known->second;
  library.filesByChild[child].push_back({fileName, name->lessonTime, std::move(*parse.contents)});
}

void AddUnopenableFile(ResultsLibrary& library, const QString& fileName) {
  library.unreadable.push_back({fileName, ChildInName(fileName), QStringLiteral("ファイルを開けません")});
}

namespace {

QString CsvField(const QString& text) {
  if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
    return text;
  QString quoted = text;
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace

QByteArray ProgressCsv(const ChildProgress& progress) {
  QStringList header{QStringLiteral("漢字")};
  for (int type = 1; type <= kTaskTypeCount; ++type) {
    const QString task = TaskTypeTitle(type);
    header << task + QStringLiteral(" 回数") << task + QStringLiteral(" 正答") << task + QStringLiteral(" WA")
           << task + QStringLiteral(" NR");
  }
  header << QStringLiteral("最後に練習した日") << QStringLiteral("最近の結果");
  QString text = header.join(u',') + QStringLiteral("\r\n");
  for (const KanjiProgress& kanji : progress.kanji) {
    QStringList row{CsvField(kanji.kanji)};
    for (const ScoreTally& tally : kanji.byTask)
      row << QString::number(tally.tries) << QString::number(tally.correct) << QString::number(tally.wrong)
          << QString::number(tally.noResponse);
    row << kanji.lastPractised.date().toString(QStringLiteral("yyyy/MM/dd")) << MarksOf(kanji.recentScores);
    text += row.join(u',') + QStringLiteral("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace progress
