// kanjidata: builds the kanji catalogue, the segment dictionary and the
// sample registration that the program ships, from KANJIDIC2 and KanjiVG.
//
//   kanjidata <source data folder> <output folder>
//       writes traces/小学校漢字.csv, traces/KDic.txt and the sample
//       registration in data/ below the output folder, and prints a summary.
//   kanjidata --check <source data folder> <repository folder>
//       builds the files into a temporary folder and compares them byte for
//       byte with the repository's; exit 0 when equal, 1 when not, 77 when
//       the source data folder is absent.
//   kanjidata --show <source data folder> [kanji...]
//       prints the segments of the given kanji (all when none), with where
//       each word came from.
//   kanjidata --components <source data folder>
//       prints every named component with its word, most used first: the
//       list to read when the name table is edited.
#include "DataFiles.h"
#include "platform/ProcessEnd.h"
#include "platform/StringList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

constexpr int kSkipped = 77;

void Print(const QString& text) { std::fputs(qPrintable(text + QLatin1Char('\n')), stdout); }

QString SourceName(WordSource source) {
  switch (source) {
    case WordSource::Table: return QStringLiteral("table");
    case WordSource::Reading: return QStringLiteral("reading");
    case WordSource::Shape: return QStringLiteral("shape");
  }
  return QString();
}

void WriteFiles(const std::vector<ShippedFile>& files, const QString& folder) {
  for (const ShippedFile& file : files) {
    const QString path = folder + QLatin1Char('/') + file.path;
    QDir().mkpath(QFileInfo(path).path());
    TStringList list;
    for (const AnsiString& line : file.lines) list.Add(line);
    list.SaveToFile(path);
  }
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PrintSummary(const KanjiData& data, const NameTable& names) {
  std::map<size_t, int> bySegments;
  std::map<WordSource, int> bySource;
  for (const auto& [literal, segments] : data.segments) {
    ++bySegments[segments.size()];
    for (const Segment& s : segments) ++bySource[s.source];
  }
  Print(QStringLiteral("kanji: %1").arg(data.segments.size()));
  for (const auto& [count, kanji] : bySegments) Print(QStringLiteral("  %1 segment(s): %2").arg(count).arg(kanji));
  for (const auto& [source, words] : bySource) Print(QStringLiteral("words from %1: %2").arg(SourceName(source)).arg(words));
  Print(QStringLiteral("name table: %1 names").arg(names.Size()));
  for (const QString& key : names.UnusedKeys()) Print(QStringLiteral("  unused: %1").arg(key));
}

int Check(const KanjiData& data, const QString& repository) {
  const std::vector<ShippedFile> files = ShippedFiles(data);
  QTemporaryDir scratch;
  WriteFiles(files, scratch.path());
  int differing = 0;
  for (const ShippedFile& file : files) {
    if (ReadBytes(scratch.path() + QLatin1Char('/') + file.path) == ReadBytes(repository + QLatin1Char('/') + file.path))
      continue;
    Print(QStringLiteral("differs from a fresh build: %1").arg(file.path));
    ++differing;
  }
  return differing ? 1 : 0;
}

void Show(const KanjiData& data, const QString& only) {
  for (const auto& grade : data.grades)
    for (const KanjiInfo* kanji : grade) {
      if (!only.isEmpty() && !only.contains(kanji->literal)) continue;
      QString line = kanji->literal + QLatin1Char(' ');
      for (const Segment& s : data.segments.at(kanji->literal))
        line += QStringLiteral(" %1:%2(%3)").arg(s.end).arg(s.word, SourceName(s.source));
      Print(line);
    }
}

void ShowComponents(const KanjiData& data) {
  struct Use {
    int count = 0;
    QString word, examples;
  };
  std::map<QString, Use> uses;
  for (const auto& [literal, segments] : data.segments)
    for (const Segment& s : segments) {
      if (s.component.isEmpty()) continue;
      Use& use = uses[s.component];
      use.word = QStringLiteral("%1(%2)").arg(s.word, SourceName(s.source));
      if (use.count++ < 6) use.examples += literal;
    }
  std::vector<std::pair<QString, Use>> rows(uses.begin(), uses.end());
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
  for (const auto& [component, use] : rows)
    Print(QStringLiteral("%1\t%2\t%3\t%4").arg(use.count).arg(component, use.word, use.examples));
}

int Run(const QStringList& args) {
  const QString mode = args.value(0);
  if (mode == u"--check" && args.size() == 3 && !QFileInfo(args[1]).isDir()) {
    Print(QStringLiteral("no source data at %1: check skipped").arg(args[1]));
    return kSkipped;
  }
  const bool known = (mode == u"--check" && args.size() == 3) || (mode == u"--show" && args.size() >= 2) ||
                     (mode == u"--components" && args.size() == 2) || (!mode.startsWith(u"--") && args.size() == 2);
  if (!known) {
    Print(QStringLiteral("usage: kanjidata <source data folder> <output folder>\n"
                         "       kanjidata --check <source data folder> <repository folder>\n"
                         "       kanjidata --show <source data folder> [kanji...]\n"
                         "       kanjidata --components <source data folder>"));
    return 2;
  }
  const NameTable names = NameTable::Load(QStringLiteral(KANJIDATA_NAMES_FILE));
  const KanjiData data = ReadKanjiData(mode.startsWith(u"--") ? args[1] : args[0], names);
  if (mode == u"--check") return Check(data, args[2]);
  if (mode == u"--show") {
    Show(data, args.mid(2).join(QString()));
  } else if (mode == u"--components") {
    ShowComponents(data);
  } else {
    WriteFiles(ShippedFiles(data), args[1]);
    PrintSummary(data, names);
  }
  return 0;
}

}  // namespace

static int RunCommand(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  try {
    return Run(app.arguments().mid(1));
  } catch (const std::exception& error) {
    Print(QStringLiteral("kanjidata: %1").arg(QString::fromUtf8(error.what())));
    return 1;
  }
}

int main(int argc, char** argv) { return EndProcess(RunCommand(argc, argv)); }
