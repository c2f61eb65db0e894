// A whole long lesson through the window's own buttons: a registration is
// loaded, then 30 sets of 20 questions run, every task type and aid level
// in turn, with scores, handwriting records and logging at each end of set,
// and at the end the results file is written and read back line by line.
//
// The test keeps its own notebook of what the teacher saw and did, and
// builds the expected file from it by the rules of the results file: the
// captions on screen at each scoring press, positions left unscored
// carrying what they held before, the handwriting records of the writing
// sets, the aid level checked when the set was logged.
#include "app/TForm1.h"
#include "model/core/ModelScale.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

struct Kanji {
  const char* kanji;
  const char* reading;
  std::vector<const char*> words;
  std::vector<int> ends;
  int modelStrokes;
};

// Five kanji × 4 repetitions = 20 questions, the most a set holds. 口 has
// a single segment, which the hide-last-two aid shows as two masks.
const std::vector<Kanji> kRegistration = {
    {"山", "やま", {"たて", "かぎ", "よこ"}, {1, 2, 3}, 3},
    {"川", "かわ", {"ひだり", "まんなか", "みぎ"}, {1, 2, 3}, 3},
    {"口", "くち", {"くち"}, {3}, 3},
    {"日", "にち", {"たて", "かぎ", "よこ", "した"}, {1, 2, 3, 4}, 4},
    {"木", "もく", {"よこ", "たて", "はらい"}, {1, 2, 4}, 4},
};
constexpr int kRepeat = 4;
constexpr int kSets = 30;
constexpr int kQuestions = 20;

enum class Level { Full, HideLastTwo, HideLastOne, None };

// --- the design's texts ------------------------------------------------------------

QString SegmentText(const Kanji& k) {
  QString text;
  for (const char* w : k.words) text += U(w) + ':';
  return text;
}

QString ReadingAid(const Kanji& k, Level level) {
  const QString reading = U(k.reading);
  const int c = int(reading.size());
  switch (level) {
    case Level::Full: return reading;
    case Level::HideLastTwo: return reading.left(c - 2) + U("＊＊");
    case Level::HideLastOne: return reading.left(c - 1) + U("＊");
    case Level::None: return U("＊").repeated(c);
  }
  return {};
}

QString SegmentAid(const Kanji& k, Level level) {
  const int n = int(k.words.size());
  auto firstWords = [&](int count) {
    QString text;
    for (int j = 0; j < count; ++j) text += U(k.words[size_t(j)]) + ':';
    return text;
  };
  const QString mask = U("「＊」");
  switch (level) {
    case Level::Full: return SegmentText(k);
    case Level::HideLastTwo: return firstWords(std::max(n - 2, 0)) + mask + mask;
    case Level::HideLastOne: return firstWords(std::max(n - 1, 0)) + mask;
    case Level::None: return mask.repeated(n);
  }
  return {};
}

// What the prompt and the answer-aid buttons show for kanji k.
QString PromptOf(int task, const Kanji& k) {
  switch (task) {
    case 1:
    case 2: return U(k.kanji);
    case 3:
    case 5: return U(k.reading);
    case 4: return SegmentText(k);
  }
  return {};
}

QString AidOf(int task, const Kanji& k, Level level) {
  switch (task) {
    case 1: return ReadingAid(k, level);
    case 2:
    case 3: return SegmentAid(k, level);
  }
  return U(k.kanji);  // writing tasks: the kanji, on the hidden aid button
}

const char* const kTaskNames[] = {"", "漢字－読み", "漢字－区ことば", "読み－区ことば",
                                  "区ことば－書字", "読み－書字"};

// The aid code logged for a level: the three levels of the results file,
// and "後1区消" logged with "後２区消" (both hide the end of the answer).
int AidCode(Level level) {
  switch (level) {
    case Level::Full: return 0;
    case Level::HideLastTwo:
    case Level::HideLastOne: return 1;
    case Level::None: return 2;
  }
  return 0;
}
const char* const kAidNames[] = {"答表示", "答前半表示", "答非表示"};

QString Stamp(const QDateTime& t) { return t.toString(QStringLiteral("yy-MMdd-hhmm")); }

// --- the teacher's notebook -----------------------------------------------------------

enum class Score { Correct, Wrong, NoResponse, Unscored, CorrectThenWrong };

// A fixed mix over the sets and positions, every kind in every set.
Score ScoreFor(int set, int q) { return Score((set * 7 + q * 3) % 5); }
// Handwriting recorded for about one writing question in four.
bool RecordFor(int set, int q) { return (set + q) % 4 == 0; }
// Sets in which the teacher changes the aid level before logging.
bool ChangesLevelBeforeLogging(int set) { return set % 7 == 3; }

struct LoggedSet {
  int task;
  int aidCode;
  QStringList prompts, aids, scores, saved, files;
};

class LongLesson : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tp.dialogs.errors.empty()) << "start-up: " << tp.dialogs.errors[0].toStdString();
    for (const Kanji& k : kRegistration) WriteModel(k);
    WriteRegistrationFile();
    form->show();
    QCoreApplication::processEvents();
  }

  void WriteModel(const Kanji& k) {
    std::vector<AnsiString> lines = {Ansi("画数"), std::to_string(k.modelStrokes), Ansi("点数")};
    for (int s = 0; s < k.modelStrokes; ++s) {
      const int y = (s + 1) * kModelUnits / (k.modelStrokes + 1);
      lines.push_back("3");
      for (int x : {600, 1950, 3300}) {
        lines.push_back(std::to_string(x));
        lines.push_back(std::to_string(y));
      }
    }
    home.WriteLines(U("traces/") + U(k.kanji) + U(".txt"), lines);
  }

  void WriteRegistrationFile() {
    std::vector<AnsiString> lines = {Ansi("たろう"), std::to_string(kRegistration.size())};
    for (const Kanji& k : kRegistration) {
      lines.push_back(Ansi(k.kanji));
      lines.push_back(Ansi(k.reading));
      lines.push_back(std::to_string(k.words.size()));
      std::string ends, words;
      for (size_t j = 0; j < k.words.size(); ++j) {
        ends += (j ? "," : "") + std::to_string(k.ends[j]);
        words += (j ? "," : "") + Ansi(k.words[j]);
      }
      lines.push_back(ends);
      lines.push_back(words);
    }
    home.WriteLines(U("data/たろう_漢字書字_山川口日木_24-0301-0900.txt"), lines);
  }

  void LoadRegistration() {
    form->CheckBox1->click();  // opens the registration panel
    tp.dialogs.files.push_back(home.Path(U("data/たろう_漢字書字_山川口日木_24-0301-0900.txt")));
    form->BitBtn9->click();
  }

  void ChooseLevel(Level level) {
    TRadioButton* buttons[] = {form->RadioButton1, form->RadioButton2, form->RadioButton4,
                               form->RadioButton3};
    buttons[int(level)]->click();
    ASSERT_TRUE(buttons[int(level)]->isChecked());
  }

  TBitBtn* TaskButton(int task) const {
    TBitBtn* buttons[] = {form->BitBtn4, form->BitBtn5, form->BitBtn6, form->BitBtn7, form->BitBtn8};
    return buttons[task - 1];
  }

  // The kanji whose prompt the button shows, or nullptr.
  const Kanji* KanjiOnScreen(int task) const {
    for (const Kanji& k : kRegistration)
      if (form->BitBtn2->text() == PromptOf(task, k)) return &k;
    return nullptr;
  }

  void WriteAStroke(int q) {
    QWidget* surface = form->WriteBox->PaintBox;
    const QPoint from(20 + q, 30), to(120 + q, 90);
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(surface, &move);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
  }

  TestPlatform tp;
  TempHome home;
  bool startupFiles = (home.CopyStartupFiles(), true);
  std::unique_ptr<TForm1> form = std::make_unique<TForm1>(tp.platform);
};

TEST_F(LongLesson, ThirtySetsOfTwentyQuestionsEndInTheResultsFileTheTeacherSaw) {
  const QDateTime start = tp.clock.now;
  LoadRegistration();
  ASSERT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
  ASSERT_EQ(form->RegistrationLoaded, 1);
  form->ComboBox8->setEditText(QString::number(kRepeat));

  // What each question position held when last scored or recorded.
  QString heldPrompt[kQuestions], heldAid[kQuestions], heldScore[kQuestions], heldFile[kQuestions];
  for (int q = 0; q < kQuestions; ++q) heldScore[q] = U("0");
  std::vector<LoggedSet> expected;
  std::map<QString, int> recordStrokes;  // record file -> strokes it must hold

  for (int set = 0; set < kSets; ++set) {
    SCOPED_TRACE("set " + std::to_string(set));
    tp.clock.now = start.addSecs(60 * set);
    const int task = 1 + set % 5;
    const Level level = Level((set / 5 + set) % 4);
    const bool writing = task >= 4;
    ChooseLevel(level);
    TaskButton(task)->click();
    ASSERT_EQ(form->QuestionCount, kQuestions);

    bool saved[kQuestions] = {};
    int correctQuestions = 0;  // questions of the set that stand at 正答
    std::map<const Kanji*, int> asked;
    for (int q = 0; q < kQuestions; ++q) {
      form->BitBtn10->click();
      ASSERT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
      ASSERT_EQ(form->QuestionIndex, q + 1);
      const Kanji* k = KanjiOnScreen(task);
      ASSERT_NE(k, nullptr) << form->BitBtn2->text().toStdString();
      ++asked[k];
      EXPECT_EQ(form->BitBtn3->text(), AidOf(task, *k, level)) << "question " << q;

      switch (ScoreFor(set, q)) {
        case Score::Correct: form->BitBtn11->click(); ++correctQuestions; break;
        case Score::Wrong: form->BitBtn13->click(); break;
        case Score::NoResponse: form->BitBtn12->click(); break;
        case Score::Unscored: break;
        case Score::CorrectThenWrong:
          form->BitBtn11->click();  // changed to WA: no longer counts
          form->BitBtn13->click();
          break;
      }
      const Score score = ScoreFor(set, q);
      if (score != Score::Unscored) {
        heldPrompt[q] = PromptOf(task, *k);
        heldAid[q] = AidOf(task, *k, level);
        heldScore[q] = score == Score::Correct ? U("1") : score == Score::NoResponse ? U("3") : U("2");
      }

      if (writing && RecordFor(set, q)) {
        WriteAStroke(q);
        const int strokes = form->WriteBox->StrokeCount;
        form->Button9->click();
        ASSERT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
        ASSERT_EQ(tp.dialogs.messages.back(), U("書字を記録しました\n"));
        heldFile[q] = U("たろう_書字_") + U(k->kanji) + '_' + Stamp(tp.clock.now) + U(".txt");
        saved[q] = true;
        recordStrokes[heldFile[q]] = strokes;
      }
    }
    EXPECT_EQ(form->CorrectCount, correctQuestions);
    EXPECT_EQ(form->Label17->text(), QString::number(correctQuestions) + U(" 問正答"));
    for (const auto& [k, times] : asked) EXPECT_EQ(times, kRepeat) << k->kanji;
    EXPECT_EQ(asked.size(), kRegistration.size());

    // The end of the set: the level checked now is the one logged.
    const Level logged = ChangesLevelBeforeLogging(set) ? Level((int(level) + 1) % 4) : level;
    ChooseLevel(logged);
    tp.dialogs.answers.push_back(true);
    form->BitBtn10->click();
    ASSERT_EQ(form->BitBtn2->text(), U("END"));
    ASSERT_EQ(tp.dialogs.questions.back(), U("結果を記録しますか？"));
    ASSERT_EQ(form->LogSetCount, set + 1);

    LoggedSet row{task, AidCode(logged), {}, {}, {}, {}, {}};
    for (int q = 0; q < kQuestions; ++q) {
      row.prompts << heldPrompt[q];
      row.aids << heldAid[q];
      row.scores << heldScore[q];
      row.saved << (saved[q] ? U("1") : U("0"));
      row.files << heldFile[q];
    }
    expected.push_back(row);
  }
  EXPECT_TRUE(tp.dialogs.errors.empty());

  tp.clock.now = start.addSecs(60 * kSets);
  tp.dialogs.messages.clear();
  form->Button14->click();
  ASSERT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
  EXPECT_EQ(tp.dialogs.messages, std::vector<QString>{U("結果を記録しました\n")});

  // The file: CP932, CR LF after every line, the last included.
  const QString name = U("結果/たろう_漢字読み書き_") + Stamp(tp.clock.now) + U(".txt");
  const QByteArray bytes = home.Read(name);
  ASSERT_TRUE(bytes.endsWith("\r\n"));
  QList<QByteArray> lines = bytes.split('\n');
  lines.removeLast();  // after the last line end
  for (QByteArray& line : lines) {
    ASSERT_TRUE(line.endsWith('\r'));
    line.chop(1);
  }

  // None of the texts needs quoting, so each list line is its items joined
  // by commas.
  QStringList want = {U("たろう"), QString::number(kSets), QString::number(kQuestions)};
  for (const LoggedSet& s : expected) {
    want << U(kTaskNames[s.task]) << U(kAidNames[s.aidCode]) << QString::number(kQuestions);
    want << s.prompts.join(',') << s.aids.join(',') << s.scores.join(',');
    if (s.task >= 4) want << s.saved.join(',') << s.files.join(',');
  }
  ASSERT_EQ(lines.size(), want.size());
  EXPECT_EQ(lines.size(), 3 + 6 * 18 + 8 * 12);
  for (qsizetype i = 0; i < want.size(); ++i) {
    const AnsiString line(lines[i].constData(), size_t(lines[i].size()));
    EXPECT_EQ(FromAnsi(line), want[i]) << "line " << i + 1;
    EXPECT_EQ(line, ToAnsi(want[i])) << "line " << i + 1;  // byte for byte
  }

  // Every record named in the file is there, holding the strokes written.
  for (const auto& [file, strokes] : recordStrokes) {
    const QByteArray record = home.Read(U("結果/") + file);
    ASSERT_FALSE(record.isEmpty()) << file.toStdString();
    const AnsiString head = Ansi("画数") + "\r\n" + std::to_string(strokes) + "\r\n";
    EXPECT_TRUE(record.startsWith(QByteArray(head.data(), qsizetype(head.size())))) << file.toStdString();
  }
  EXPECT_EQ(home.Files(U("結果")).size(), qsizetype(recordStrokes.size()) + 1);
}

}  // namespace
