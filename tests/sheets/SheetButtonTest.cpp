// The 練習プリント buttons: on the main window for the loaded registration,
// in 成績の推移 for the kanji to practise next. The print dialog stands
// behind the dialog seam: a test answers it, and its PDF choice saves the
// sheets to the file it offers.
#include "app/TForm1.h"
#include "lesson/Registration.h"
#include "platform/Canvas.h"
#include "platform/StringList.h"
#include "progress/PracticeSheets.h"
#include "progress/ProgressWindow.h"
#include "records/core/ResultsFile.h"
#include "registration/core/RegistrationFile.h"
#include "sheets/SheetPrinting.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"
#include "support/ThreeBars.h"
#include "SheetPdfSupport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Turns a UTF-8 literal into a QString for the Japanese names and texts below.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A registered kanji: the kanji, its reading, its segment words, and the last stroke of each
// segment; the last number is the stroke count on the sheet, so 森's 12 gives the "12画" checked
// below.
const Registered kKyuu{"休", "やすむ", {"にんべん", "き"}, {2, 6}};
const Registered kMori{"森", "もり", {"き", "はやし"}, {4, 12}};
const Registered kHana{"花", "はな", {"くさかんむり", "か"}, {3, 7}};

// Each test gets a fresh home with the traces of 休, 森 and 花, the sheet printer joined to the
// progress window, and a main window on the fake platform.
class SheetButtonTest : public ::testing::Test {
 protected:
  SheetButtonTest() {
    for (const char* kanji : {"休", "森", "花"})
      QFile::copy(SourcePath(U("traces/") + U(kanji) + U(".txt")), home.Path(U("traces/") + U(kanji) + U(".txt")));
    // The progress window prints through the sheets, as the program joins them.
    progress::SetPracticeSheetPrinter(sheets::PrintPracticeSheets);
    form = std::make_unique<TForm1>(tp.platform);
    // Clears what start-up reported, so each test sees only the dialogs that its own presses
    // cause.
    tp.dialogs.errors.clear();  // start-up without catalogue and dictionary
    tp.dialogs.messages.clear();
  }
  ~SheetButtonTest() override { progress::SetPracticeSheetPrinter(nullptr); }

  // Fills the form's registration and sets the child's name in Edit9; that name goes into the
  // offered file name.
  void LoadRegistration(const char* child, const std::vector<Registered>& kanji) {
    FillRegistration(*form, kanji);
    form->Edit9->setText(U(child));
  }

  // The file the dialog offers on the fake clock's day (2024-03-05).
  QString Offered(const char* child) const { return home.Path(U(child) + U("_練習プリント_24-0305.pdf")); }

  // True when pdftotext and pdfinfo are both found.
  bool HavePoppler() const { return PopplerMissing().isEmpty(); }

  TempHome home;
  TestPlatform tp;
  // Declared last, so the window is destroyed before the platform it was given.
  std::unique_ptr<TForm1> form;
};

// Where it stands: tests/app/AddedControlsTest.cpp.
TEST_F(SheetButtonTest, HasItsCaption) { EXPECT_EQ(form->SheetButton->text(), U("練習プリント")); }

// With no registration loaded, the press only asks for one, and no print dialog is offered.
TEST_F(SheetButtonTest, WithoutARegistrationAsksForOne) {
  form->SheetButton->click();
  ASSERT_EQ(tp.dialogs.messages.size(), 1u);
  EXPECT_EQ(tp.dialogs.messages[0], U("「漢字設定」の「登録情報」を、始めに読み込んでください！\n"));
  EXPECT_TRUE(tp.dialogs.offeredPdfFiles.empty());
}

// An accepted answer with an empty path saves to the file the dialog offered.
TEST_F(SheetButtonTest, SavesThePdfTheDialogOffers) {
  LoadRegistration("さくら", {kKyuu, kMori, kHana});
  tp.dialogs.printAnswers.push_back({true, QString()});

  form->SheetButton->click();

  ASSERT_EQ(tp.dialogs.offeredPdfFiles, std::vector<QString>{Offered("さくら")});
  ASSERT_TRUE(QFile::exists(Offered("さくら")));
  EXPECT_TRUE(tp.dialogs.errors.empty());
  ASSERT_EQ(tp.dialogs.messages.size(), 1u);
  EXPECT_TRUE(tp.dialogs.messages[0].startsWith(U("練習プリントを保存しました："))) << tp.dialogs.messages[0].toStdString();
  if (!HavePoppler()) return;
  // The button's sheets include the quiz: three kanji make two kanji pages, then the quiz and its
  // answers.
  EXPECT_EQ(ReadPdfInfo(Offered("さくら")).pages, 4);  // two kanji pages, the quiz, the answers
  const QString text = PdfText(Offered("さくら"));
  for (const char* expected : {"やすむ", "もり", "はな", "「にんべん」", "「はやし」", "12画", "読みのテスト", "こたえ"})
    EXPECT_TRUE(text.contains(U(expected))) << expected;
  EXPECT_FALSE(text.contains(U("ヒント")));  // at the aid level 後２区消
}

// No answer is queued, which the fake dialog treats as a cancel.
TEST_F(SheetButtonTest, ACancelledDialogWritesNothing) {
  LoadRegistration("さくら", {kKyuu});
  form->SheetButton->click();  // no answer: cancelled
  // The dialog was still offered once, yet no file or message follows.
  EXPECT_EQ(tp.dialogs.offeredPdfFiles.size(), 1u);
  EXPECT_FALSE(QFile::exists(Offered("さくら")));
  EXPECT_TRUE(tp.dialogs.messages.empty());
  EXPECT_TRUE(tp.dialogs.errors.empty());
}

// A key press needs a shown, exposed window and a focused button, hence the show and wait first.
TEST_F(SheetButtonTest, TheKeyboardPressesItToo) {
  LoadRegistration("さくら", {kKyuu});
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->SheetButton->setFocus();
  QTest::keyClick(form->SheetButton, Qt::Key_Space);
  EXPECT_EQ(tp.dialogs.offeredPdfFiles, std::vector<QString>{Offered("さくら")});
}

TEST_F(SheetButtonTest, AnotherFileChosenInTheDialog) {
  LoadRegistration("さくら", {kKyuu});
  // The chosen path passes through data/.., and the file must appear at that path rather than at
  // the offered one.
  const QString chosen = home.Path(U("data/../elsewhere.pdf"));
  tp.dialogs.printAnswers.push_back({true, chosen});
  form->SheetButton->click();
  EXPECT_TRUE(QFile::exists(chosen));
  EXPECT_FALSE(QFile::exists(Offered("さくら")));
}

TEST_F(SheetButtonTest, ANameThatWouldMoveThePathIsRefusedBeforeAnyDialog) {
  // Names holding "/" or "..": each is refused with an error naming 児名 before any dialog opens.
  for (const char* name : {"../さくら", "さ/くら", ".."}) {
    LoadRegistration(name, {kKyuu});
    // The same form is reused for every name, so each round starts from no errors.
    tp.dialogs.errors.clear();
    form->SheetButton->click();
    ASSERT_EQ(tp.dialogs.errors.size(), 1u) << name;
    EXPECT_TRUE(tp.dialogs.errors[0].contains(U("児名"))) << tp.dialogs.errors[0].toStdString();
    EXPECT_TRUE(tp.dialogs.offeredPdfFiles.empty());
  }
  // After all three refusals, the home folder itself holds no files.
  EXPECT_EQ(QDir(home.Path(U(""))).entryList(QDir::Files), QStringList());
}

TEST_F(SheetButtonTest, AKanjiWithoutAModelTraceIsReported) {
  // No trace of 龍 was copied, so the error names 龍.txt and no dialog is offered.
  const Registered dragon{"龍", "りゅう", {"りゅう"}, {16}};
  LoadRegistration("さくら", {kKyuu, dragon});
  form->SheetButton->click();
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_TRUE(tp.dialogs.errors[0].contains(U("龍.txt"))) << tp.dialogs.errors[0].toStdString();
  EXPECT_TRUE(tp.dialogs.offeredPdfFiles.empty());
}

TEST_F(SheetButtonTest, HintsAtTheAidLevelHideLastOneAndTheSameOrderOnTheSameClock) {
  if (const QString why = PopplerMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  LoadRegistration("さくら", {kKyuu, kMori, kHana});
  // A lower aid level than the default, under which the quiz shows hints.
  form->RadioButton4->setChecked(true);  // 後1区消
  const QString first = home.Path(U("first.pdf"));
  const QString second = home.Path(U("second.pdf"));
  // The two answers are taken in order, one for each press.
  tp.dialogs.printAnswers.push_back({true, first});
  tp.dialogs.printAnswers.push_back({true, second});
  // Both presses run on the same fake clock, so both documents get the same quiz order.
  form->SheetButton->click();
  form->SheetButton->click();
  // Layout mode keeps each line as it stands on the page, so equal pages also mean an equal order
  // of cells.
  const QStringList a = PdfText(first, true).split(u'\f');
  const QStringList b = PdfText(second, true).split(u'\f');
  ASSERT_GE(a.size(), 4);
  ASSERT_GE(b.size(), 4);
  // Page 2 is the quiz: three kanji fill pages 0 and 1 and the answers follow on page 3.
  EXPECT_TRUE(a[2].contains(U("ヒント 「にんべん」")));
  EXPECT_TRUE(a[2].contains(U("ヒント 「き」")));
  EXPECT_TRUE(a[2].contains(U("ヒント 「くさかんむり」")));
  EXPECT_EQ(a[2], b[2]);  // the quiz order comes from the clock, as a question set's does
}

// A press that arrives while a model is being drawn (the drawing lets
// pending presses run between strokes) offers the dialog; the drawing goes
// on to its end.
TEST_F(SheetButtonTest, PressedDuringAPacedDrawing) {
  LoadRegistration("さくら", {kKyuu});
  // A drawing on a 200 by 200 image, paced through the fake platform.
  const auto trace = ThreeBars(0);
  QImage image(200, 200, QImage::Format_RGB32);
  TCanvas canvas(&image);
  // The hook clears itself before pressing, so exactly one press runs in the middle of the
  // drawing.
  tp.pacer.onProcessMessages = [&] {
    tp.pacer.onProcessMessages = nullptr;
    form->SheetButton->click();
  };
  tp.dialogs.printAnswers.push_back({true, QString()});
  form->ReplayStrokes(canvas, trace->x, trace->y, trace->strokeCount, trace->pointCount);
  EXPECT_EQ(tp.pacer.processCalls, 3);
  // Depth back at 0 shows that the drawing unwound fully after the dialog opened inside it.
  EXPECT_EQ(form->DrawingDepth, 0);
  EXPECT_TRUE(QFile::exists(Offered("さくら")));
}

// 成績の推移's button: the kanji to practise next, with readings and
// segments from the child's registration file in data/.
TEST_F(SheetButtonTest, TheProgressWindowsButtonPrintsTheKanjiToPractiseNext) {
  // One results set of four questions (休, 森, 休, 森) with their scores, written where the progress
  // window reads results.
  auto log = std::make_unique<LessonState>();
  // Takes the next free set slot and counts it as used.
  const int s = log->LogSetCount++;
  log->LogTaskType[s] = 1;
  const char* prompts[] = {"休", "森", "休", "森"};
  const char* aids[] = {"やすむ", "もり", "やすむ", "もり"};
  const int scores[] = {1, 2, 1, 3};
  for (int j = 0; j < 4; ++j) {
    log->LogPrompt[s][j] = Ansi(prompts[j]);
    log->LogAid[s][j] = Ansi(aids[j]);
    log->LogScore[s][j] = scores[j];
  }
  log->LogQuestionCount[s] = 4;
  // The results go under 結果/; the registration written next goes under data/, where the sheet
  // looks up readings and segments.
  home.Write(U("結果/さくら_漢字読み書き_24-0301-0930.txt"), JoinFileText(ResultsFileLines(*log, Ansi("さくら"))));
  auto registration = std::make_unique<LessonState>();
  FillRegistration(*registration, {kKyuu, kMori});
  home.Write(U("data/さくら_漢字書字_休森_24-0301-0900.txt"), JoinFileText(RegistrationLines(*registration, Ansi("さくら"))));

  form->Edit9->setText(U("さくら"));
  // The progress window is opened as a child of the main window, so findChild finds it.
  form->ProgressButton->click();
  auto* window = form->findChild<progress::ProgressWindow*>();
  ASSERT_NE(window, nullptr);
  // The results are read in the background; the button waits for them.
  EXPECT_FALSE(window->SheetButton()->isEnabled());
  // Waits up to 20 seconds for the background reading to finish.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsReading(); }, 20000));
  EXPECT_TRUE(window->SheetButton()->isEnabled());
  // Without suggestions there would be no kanji to print.
  ASSERT_FALSE(window->Suggestions().empty());
  EXPECT_EQ(window->SheetButton()->text(), U("練習プリント"));
  tp.dialogs.printAnswers.push_back({true, QString()});

  window->SheetButton()->click();

  ASSERT_EQ(tp.dialogs.offeredPdfFiles, std::vector<QString>{Offered("さくら")});
  EXPECT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors.front().toStdString();
  ASSERT_TRUE(QFile::exists(Offered("さくら")));
  if (!HavePoppler()) return;
  const QString text = PdfText(Offered("さくら"));
  // Every suggested kanji gets its own stroke-order heading.
  for (const progress::PracticeSuggestion& suggestion : window->Suggestions())
    EXPECT_TRUE(text.contains(QStringLiteral("「%1」の筆順").arg(suggestion.kanji))) << suggestion.kanji.toStdString();
  EXPECT_TRUE(text.contains(U("もり")));
  // 「はやし」 appears only in the registration under data/, not in the results, so the segment words
  // came from there.
  EXPECT_TRUE(text.contains(U("「はやし」")));
}

}  // namespace
