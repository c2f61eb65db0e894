// Reading results files back: files the program's own writer produced read
// back to the log that was written, and damaged or foreign files give a
// reason instead of contents.
#include "progress/core/ResultsFileReader.h"

#include "platform/StringList.h"
#include "records/ExampleLog.h"
#include "records/RecordsWindow.h"
#include "records/core/ResultsFile.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using progress::ParseResultsFile;
using progress::ResultsFileContents;
using progress::Score;

// What the reader must give back for the log of `state`.
ResultsFileContents ContentsOfLog(const LessonState& state, const AnsiString& child) {
  // Builds the expected contents field by field from the log. lastBuiltQuestionCount comes from
  // state.QuestionCount rather than from any logged set, so a reader that loses that line fails
  // the equality check.
  ResultsFileContents contents;
  contents.childName = child;
  contents.lastBuiltQuestionCount = state.QuestionCount;
  for (int s = 0; s < state.LogSetCount; ++s) {
    progress::RecordedSet set;
    set.taskType = state.LogTaskType[s];
    set.aidLevel = state.LogAidLevel[s];
    // Saved marks and record file names count only for writing task types. For any other type the
    // expected question gets false and an empty name, even though FillRandomLog fills both for
    // every type. The reader must therefore drop them there.
    const bool writing = progress::IsWritingTask(set.taskType);
    // Only the first LogQuestionCount entries of a set are expected. Anything left in the arrays
    // beyond that count must not appear in the contents.
    for (int j = 0; j < state.LogQuestionCount[s]; ++j)
      set.questions.push_back({state.LogPrompt[s][j], state.LogAid[s][j], Score(state.LogScore[s][j]),
                               writing && state.LogWritingSaved[s][j] == 1,
                               writing ? state.LogWritingFile[s][j] : AnsiString()});
    contents.sets.push_back(set);
  }
  return contents;
}

// The file that "結果の記録" writes reads back as the log it was written from.
TEST_F(RecordsWindow, ResultsFileFromTheButtonReadsBackAsItsLog) {
  example::FillLog(form);
  form.Edit9->setText(U("たろう"));
  form.Button14->click();
  ASSERT_TRUE(Errors().empty());

  // The file is read by a fixed name, so the button must have written it for たろう under the stamp
  // 24-0305-1407.
  const progress::ResultsFileParse parse =
      ParseResultsFile(home.Read(U("結果/たろう_漢字読み書き_24-0305-1407.txt")));

  ASSERT_TRUE(parse.Ok()) << parse.failure.toStdString();
  // The whole-contents check depends on ContentsOfLog. The spot checks below pin values
  // independently: a caption with a blank, a caption with a comma inside a comma-separated line,
  // and the saved mark of the fourth set.
  EXPECT_EQ(*parse.contents, ContentsOfLog(form, Ansi("たろう")));
  EXPECT_EQ(parse.contents->sets.size(), 4u);
  EXPECT_EQ(parse.contents->sets[2].questions[1].prompt, Ansi("花 火"));
  EXPECT_EQ(parse.contents->sets[2].questions[1].aid, Ansi("は,な"));
  EXPECT_TRUE(parse.contents->sets[3].questions[0].writingSaved);
}

// Captions that test the comma text's quoting: blanks, commas, quotes,
// full-width text, empty items.
AnsiString RandomCaption(std::mt19937& random) {
  // Each caption joins 0 to 3 pieces, so it can be empty, can be made only of separators or
  // quotes, or can mix full-width and half-width text.
  static const char* const kPieces[] = {"休", "やすむ", " ", ",", "\"", "「＊」", ":", "", "END", "-", "ｶﾅ", "＊"};
  AnsiString caption;
  const int pieces = int(random() % 4);
  for (int i = 0; i < pieces; ++i) caption += Ansi(kPieces[random() % std::size(kPieces)]);
  return caption;
}

void FillRandomLog(LessonState& state, std::mt19937& random) {
  // Ranges used: 0–20 for QuestionCount, 0 to kMaxLoggedSets sets inclusive, task types 0–5, aid
  // levels 0–2 and score codes 0–3. A record file name is set when random() % 3 is nonzero, two
  // cases in three.
  state.QuestionCount = int(random() % 21);
  state.LogSetCount = int(random() % (kMaxLoggedSets + 1));
  for (int s = 0; s < state.LogSetCount; ++s) {
    state.LogTaskType[s] = int(random() % 6);
    state.LogAidLevel[s] = int(random() % 3);
    // Task type 0 always gets zero questions.
    state.LogQuestionCount[s] = state.LogTaskType[s] == 0 ? 0 : int(random() % 21);
    for (int j = 0; j < state.LogQuestionCount[s]; ++j) {
      state.LogPrompt[s][j] = RandomCaption(random);
      state.LogAid[s][j] = RandomCaption(random);
      state.LogScore[s][j] = int(random() % 4);
      state.LogWritingSaved[s][j] = int(random() % 2);
      state.LogWritingFile[s][j] = random() % 3 ? Ansi("さくら_書字_休_25-0401-0930.txt") : AnsiString();
    }
  }
}

// Many logs of every shape through the writer's own lines and file text.
TEST(ResultsFileReader, EveryLogTheWriterWritesReadsBack) {
  // The fixed seed makes all 200 rounds repeat exactly, so the round number in a failure message
  // reproduces the log.
  std::mt19937 random(20260401);
  for (int round = 0; round < 200; ++round) {
    auto state = std::make_unique<LessonState>();
    FillRandomLog(*state, random);
    // Rounds 0, 5, 10 and so on write an empty child name, which must read back as empty.
    const AnsiString child = round % 5 ? Ansi("さくら") : AnsiString();
    const QByteArray bytes = JoinFileText(ResultsFileLines(*state, child));

    const progress::ResultsFileParse parse = ParseResultsFile(bytes);

    ASSERT_TRUE(parse.Ok()) << "round " << round << ": " << parse.failure.toStdString();
    ASSERT_EQ(*parse.contents, ContentsOfLog(*state, child)) << "round " << round;
  }
}

// Each UTF-8 line is converted with Ansi and joined by the writer's own JoinFileText. The
// hand-made files therefore share the writer's encoding and line ends.
QByteArray FileOf(std::initializer_list<const char*> utf8Lines) {
  std::vector<AnsiString> lines;
  for (const char* line : utf8Lines) lines.push_back(Ansi(line));
  return JoinFileText(lines);
}

// A writing set of two questions, as the writer lays it out (11 lines).
QByteArray GoodWritingFile() {
  // The lines are: child, set count 1, the lastBuiltQuestionCount line, task name, aid name,
  // question count, prompts, aids, scores, saved marks and record names. The trailing comma on the
  // last line gives the second question an empty record name.
  return FileOf({"さくら", "1", "2", "読み－書字", "答非表示", "2", "やすむ,もり", "休,森", "1,2", "1,0",
                 "さくら_書字_休_25-0401-0930.txt,"});
}

// Files that still read: other encodings and line ends, blank lines at the end.
TEST(ResultsFileReader, ForgivingAboutEncodingAndLineEnds) {
  // Variants of the same file: LF-only and CR-only line ends, the converted text as UTF-8 with a
  // BOM and as UTF-16 with an FF FE BOM, and two blank lines appended. Every variant must parse to
  // the same questions.
  const QByteArray good = GoodWritingFile();
  QByteArray lf = good;
  lf.replace("\r\n", "\n");
  QByteArray cr = good;
  cr.replace("\r\n", "\r");
  const QString unicodeText = FromAnsi(AnsiString(good.constData(), size_t(good.size())));
  const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + unicodeText.toUtf8();
  QByteArray utf16("\xFF\xFE", 2);
  utf16.append(reinterpret_cast<const char*>(unicodeText.utf16()), unicodeText.size() * 2);

  for (const QByteArray& bytes : {good, lf, cr, utf8, utf16, good + "\r\n\r\n"}) {
    const progress::ResultsFileParse parse = ParseResultsFile(bytes);
    ASSERT_TRUE(parse.Ok()) << parse.failure.toStdString();
    ASSERT_EQ(parse.contents->sets.size(), 1u);
    const auto& questions = parse.contents->sets[0].questions;
    EXPECT_EQ(questions[0].aid, Ansi("休"));
    // Score code 2 in the line "1,2" reads as Score::Wrong.
    EXPECT_EQ(questions[1].score, Score::Wrong);
    EXPECT_EQ(questions[0].writingFile, Ansi("さくら_書字_休_25-0401-0930.txt"));
    // This empty name comes from the trailing comma on the record line.
    EXPECT_EQ(questions[1].writingFile, "");
  }
}

struct DamagedCase {
  const char* name;
  QByteArray bytes;
  const char* reason;  // the reason shown, UTF-8
};

// Lets gtest print the case's name instead of its raw bytes when a case fails.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Keeps the first `keep` bytes, giving a file that stops partway.
QByteArray Cut(const QByteArray& bytes, qsizetype keep) { return bytes.left(keep); }


std::vector<DamagedCase> DamagedCases() {
  const QByteArray good = GoodWritingFile();
  // Reasons name the 1-based line where reading stopped. Sets must be 0–30, questions 0–20, scores
  // 0–3 and saved marks 0–1. A count mismatch reports the item count and the question count. Other
  // kinds of files fail at the first line that should hold a number. A long quote is cut to its
  // first 20 characters followed by "…".
  return {
      {"empty file", QByteArray(), "空のファイルです"},
      {"name only", FileOf({"さくら"}), "2行目がありません（途中で切れています）"},
      {"set count not a number", FileOf({"さくら", "ふたつ", "2"}), "2行目「ふたつ」が数ではありません"},
      {"set count negative", FileOf({"さくら", "-1", "2"}), "2行目の組の数 -1 が 0～30 の外です"},
      {"set count above the log", FileOf({"さくら", "31", "2"}), "2行目の組の数 31 が 0～30 の外です"},
      {"set count beyond the sets", FileOf({"さくら", "2", "2", "読み－書字", "答非表示", "0", "", "", "", "", ""}),
       "12行目がありません（途中で切れています）"},
      {"set count short of the sets", good + FileOf({"漢字－読み", "答表示", "0", "", "", ""}),
       "12行目に、最後の組の後の余分な行があります（組の数が合いません）"},
      {"cut after a set's header", Cut(good, good.indexOf("2\r\n\x82\xe2")), "6行目がありません（途中で切れています）"},
      {"cut inside the last line", Cut(good, good.size() - 12), "11行目の項目が 1 個で、問題数 2 と合いません"},
      {"cut inside a double-byte character", Cut(good, good.indexOf("\r\n", good.indexOf(",")) - 1),
       "8行目がありません（途中で切れています）"},
      {"unknown task name", FileOf({"さくら", "1", "0", "漢字－よみ", "答表示", "0", "", "", ""}),
       "4行目の課題名「漢字－よみ」が分かりません"},
      {"unknown aid name", FileOf({"さくら", "1", "0", "漢字－読み", "全部", "0", "", "", ""}),
       "5行目の応答補助「全部」が分かりません"},
      {"question count above a set", FileOf({"さくら", "1", "0", "漢字－読み", "答表示", "21"}),
       "6行目の問題数 21 が 0～20 の外です"},
      {"question count not a number", FileOf({"さくら", "1", "0", "漢字－読み", "答表示", "2.5"}),
       "6行目「2.5」が数ではありません"},
      {"fewer captions than questions", FileOf({"さくら", "1", "0", "漢字－読み", "答表示", "3", "休,森", "やすむ,もり,き", "1,1,1"}),
       "7行目の項目が 2 個で、問題数 3 と合いません"},
      {"more scores than questions", FileOf({"さくら", "1", "0", "漢字－読み", "答表示", "1", "休", "やすむ", "1,1"}),
       "9行目の項目が 2 個で、問題数 1 と合いません"},
      {"score code unknown", FileOf({"さくら", "1", "0", "漢字－読み", "答表示", "2", "休,森", "やすむ,もり", "1,4"}),
       "9行目の得点 4 が 0～3 の外です"},
      {"score not a number", FileOf({"さくら", "1", "0", "漢字－読み", "答表示", "2", "休,森", "やすむ,もり", "1,○"}),
       "9行目「○」が数ではありません"},
      {"record mark unknown", FileOf({"さくら", "1", "0", "区ことば－書字", "答表示", "1", "にんべん:き:", "休", "1", "2", "x.txt"}),
       "10行目の書字記録の印 2 が 0～1 の外です"},
      {"writing set without its record lines", FileOf({"さくら", "1", "0", "区ことば－書字", "答表示", "1", "にんべん:き:", "休", "1"}),
       "10行目がありません（途中で切れています）"},
      {"a stroke trace file", FileOf({"画数", "1", "点数", "2", "10", "20", "13", "24"}), "3行目「点数」が数ではありません"},
      {"a registration file", FileOf({"さくら", "1", "休", "やすむ", "2", "2,6", "にんべん,き"}),
       "3行目「休」が数ではありません"},
      {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "2行目「\x1a」が数ではありません"},  // the control code 1A as itself
      {"a long line quoted short", FileOf({"さくら", "あいうえおかきくけこさしすせそたちつてとなにぬねの"}),
       "2行目「あいうえおかきくけこさしすせそたちつてと…」が数ではありません"},
  };
}

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

// Every case must fail with exactly its listed reason, and Ok() must be false.
TEST_P(DamagedFile, GivesItsReasonAndNoContents) {
  const DamagedCase& c = GetParam();
  const progress::ResultsFileParse parse = ParseResultsFile(c.bytes);
  EXPECT_FALSE(parse.Ok());
  EXPECT_EQ(parse.failure, U(c.reason));
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedFile, ::testing::ValuesIn(DamagedCases()),
                         CaseName<::testing::TestParamInfo<DamagedCase>>);

struct NameCase {
  const char* fileName;
  bool isResults;
  const char* child;
  // A nullptr here means ParseResultsFileName must give no value for this name.
  const char* when;  // ISO, or nullptr when the name does not parse
};

TEST(ResultsFileName, ChildAndLessonTimeFromTheName) {
  // LooksLikeResultsFileName only checks the shape of a name. The cases with month 13, 30 February
  // and minute 60 look like results names but do not parse. A child name may itself contain
  // underscores, and it may be empty. An upper-case .TXT extension, a " (2)" suffix and
  // handwriting record names are not results names.
  const NameCase cases[] = {
      {"たろう_漢字読み書き_24-0305-1407.txt", true, "たろう", "2024-03-05T14:07:00"},
      {"_漢字読み書き_25-1231-2359.txt", true, "", "2025-12-31T23:59:00"},
      {"山田_花子_漢字読み書き_26-0101-0000.txt", true, "山田_花子", "2026-01-01T00:00:00"},
      {"たろう_漢字読み書き_24-1305-1407.txt", true, nullptr, nullptr},  // month 13
      {"たろう_漢字読み書き_24-0230-1407.txt", true, nullptr, nullptr},  // 30 February
      {"たろう_漢字読み書き_24-0305-2460.txt", true, nullptr, nullptr},
      {"たろう_漢字読み書き_24-0305-1407 (2).txt", true, nullptr, nullptr},
      {"たろう_漢字読み書き_24-0305-1407.TXT", false, nullptr, nullptr},
      {"たろう_書字_休_24-0305-1407.txt", false, nullptr, nullptr},
      {"さくら_漢字書字_休森_25-0401-0930.txt", false, nullptr, nullptr},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(progress::LooksLikeResultsFileName(U(c.fileName)), c.isResults);
    const auto name = progress::ParseResultsFileName(U(c.fileName));
    // A name parses exactly when the case gives a time. The two-digit year 24 reads as 2024, as
    // the first case shows.
    ASSERT_EQ(name.has_value(), c.when != nullptr);
    if (!name) continue;
    EXPECT_EQ(name->childName, U(c.child));
    EXPECT_EQ(name->lessonTime, QDateTime::fromString(U(c.when), Qt::ISODate));
  }
}

}  // namespace
