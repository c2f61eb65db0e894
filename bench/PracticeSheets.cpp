// Making the practice sheets of a registration of six kanji, as the
// 練習プリント button does once the PDF is chosen: reading the registration
// file and the six model traces, laying out and painting every page (the
// kanji, the reading quiz and its answers) and writing the PDF through its
// temporary file. Goal: under 1 s.
#include "platform/StringList.h"
#include "sheets/SheetPdf.h"
#include "sheets/core/QuizOrder.h"
#include "sheets/core/SheetSources.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace sheets;

namespace {

const QString kTraces = QStringLiteral(KANJI_SOURCE_DIR "/traces");

void MakeSheets(benchmark::State& state, const QString& registrationFile) {
  QTemporaryDir out;
  const QString pdf = QDir(out.path()).filePath(QStringLiteral("sheets.pdf"));
  for (auto _ : state) {
    TStringList lines;
    lines.LoadFromFile(registrationFile);
    const RegistrationContent registration = ReadRegistrationContent(lines);
    std::vector<SheetKanji> kanji;
    for (const RegisteredKanji& k : registration.kanji) kanji.push_back(WithModel(k, kTraces));
    TRandom random;
    random.Seed(1733000000);
    const SheetDocument document =
        MakeSheetDocument(registration.childName, QDate(2025, 4, 1), std::move(kanji), {true, true}, random);
    if (!WriteSheetsPdf(pdf, document)) state.SkipWithError("the PDF could not be written");
  }
}

// The shipped sample: 休 森 花 校 学 雨 (6 to 12 strokes).
void SampleRegistration(benchmark::State& state) {
  const QStringList samples = QDir(QStringLiteral(KANJI_SOURCE_DIR "/data")).entryList({QStringLiteral("*.txt")});
  MakeSheets(state, QStringLiteral(KANJI_SOURCE_DIR "/data/") + samples.value(0));
}

// Six of the kanji with the most strokes: 議 護 競 (20), 鏡 (19), 観 類 (18).
void LongestKanji(benchmark::State& state) {
  static QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("longest.txt"));
  std::vector<AnsiString> lines{Ansi("さくら"), "6"};
  for (const char* kanji : {"議", "護", "競", "鏡", "観", "類"})
    for (const AnsiString& line : {Ansi(kanji), Ansi("よみ"), AnsiString("1"), AnsiString("18"), Ansi("ことば")})
      lines.push_back(line);
  TStringList list;
  for (const AnsiString& line : lines) list.Add(line);
  list.SaveToFile(file);
  MakeSheets(state, file);
}

}  // namespace

BENCHMARK(SampleRegistration)->Unit(benchmark::kMillisecond);
BENCHMARK(LongestKanji)->Unit(benchmark::kMillisecond);
