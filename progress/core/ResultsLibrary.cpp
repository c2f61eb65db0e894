/*
 * Groups results files by child and keeps those it cannot read with a reason. A file is filed
 * under the name read from its contents, while an unreadable one is filed under the child named in
 * its file name. ProgressOf looks for repeated sets across every child's files of the same day
 * before it summarises one child.
 */
#include "progress/core/ResultsLibrary.h"

namespace progress {

QStringList ResultsLibrary::Children() const {
  QStringList children;
  for (const auto& [child, files] : filesByChild) children << child;
  return children;
}

std::vector<UnreadableFile> ResultsLibrary::UnreadableOf(const QString& child) const {
  std::vector<UnreadableFile> files;
  // Unreadable files are matched by the child in the file name, since their contents could not be
  // read.
  for (const UnreadableFile& file : unreadable)
    if (file.childInName == child) files.push_back(file);
  return files;
}

ChildProgress ResultsLibrary::ProgressOf(const QString& child) const {
  const auto found = filesByChild.find(child);
  // An unknown child gets the summary of no files.
  if (found == filesByChild.end()) return SummarizeChild(child, {});
  // Every child's files by day: a run that served two children wrote the
  // first child's sets again into the second child's file (RepeatedSets).
  std::map<QDate, std::vector<const LessonFile*>> byDay;
  for (const auto& [name, files] : filesByChild)
    for (const LessonFile& file : files) byDay[file.lessonTime.date()].push_back(&file);
  // Works on a copy, so filling in repeatedSets leaves the library unchanged.
  std::vector<LessonFile> files = found->second;
  for (LessonFile& file : files) file.repeatedSets = RepeatedSets(file, byDay[file.lessonTime.date()]);
  return SummarizeChild(child, std::move(files));
}

namespace {

QString ChildInName(const QString& fileName) {
  return fileName.left(fileName.lastIndexOf(QStringLiteral("_漢字読み書き_")));
}

}  // namespace

void AddResultsFile(ResultsLibrary& library, const QString& fileName, const QByteArray& bytes) {
  // Files not named like results files are skipped without being listed as unreadable.
  if (!LooksLikeResultsFileName(fileName)) return;
  const std::optional<ResultsFileName> name = ParseResultsFileName(fileName);
  if (!name) {
    // Named like a results file but with a bad stamp, so it is listed as damaged.
    library.unreadable.push_back(
        {fileName, ChildInName(fileName), QStringLiteral("ファイル名の日時（年-月日-時分）が読めません")});
    return;
  }
  ResultsFileParse parse = ParseResultsFile(bytes);
  if (!parse.Ok()) {
    library.unreadable.push_back({fileName, name->childName, parse.failure});
    return;
  }
  // The child comes from the file's first line, not its name; each raw name is converted once and
  // cached in childNames.
  auto known = library.childNames.find(parse.contents->childName);
  if (known == library.childNames.end())
    known = library.childNames.emplace(parse.contents->childName, FromAnsi(parse.contents->childName)).first;
  const QString child = known->second;
  // repeatedSets stays 0 here; ProgressOf sets it once every file is in.
  library.filesByChild[child].push_back({fileName, name->lessonTime, std::move(*parse.contents)});
}

void AddUnopenableFile(ResultsLibrary& library, const QString& fileName) {
  // A file that could not be opened is listed under the child in its name.
  library.unreadable.push_back({fileName, ChildInName(fileName), QStringLiteral("ファイルを開けません")});
}

}  // namespace progress
