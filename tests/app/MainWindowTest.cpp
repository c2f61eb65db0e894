// The main window: the designed controls, start-up, the handedness layout
// and the window-level switches.
#include "app/TForm1.h"
#include "app/core/HelpMemo.h"
#include "platform/UiFont.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fields are built in declaration order, so the temporary home receives its start-up files before
// TForm1's constructor runs against it; putting form above home or startupFiles would start the
// window in an empty home, as the StartUp test below does on purpose.
class MainWindow : public ::testing::Test {
 protected:
  TestPlatform tp;
  TempHome home;
  // The comma expression calls CopyStartupFiles only for its effect and stores true, which lets
  // the copy happen between building home and building form.
  bool startupFiles = (home.CopyStartupFiles(), true);
  TForm1 form{tp.platform};
};

TEST_F(MainWindow, StartsWithTheDesignedStateAndControls) {
  // The streamed message calls front() only when the expectation fails, that is when the list is
  // not empty, so it never reads an empty list.
  EXPECT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors.front().toStdString();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form.ModelBase, 260);
  EXPECT_EQ(form.PromptWidth, 550);
  EXPECT_EQ(form.RegistrationLoaded, 0);
  EXPECT_EQ(form.LogSetCount, 0);
  EXPECT_EQ(form.QuestionCount, 0);
  EXPECT_EQ(form.TaskType, 0);
  EXPECT_EQ(form.Tag, 0);
  ASSERT_NE(form.WriteBox, nullptr);
  EXPECT_FALSE(form.WriteBox->isEnabled());
  EXPECT_TRUE(form.WriteBox->isHidden());
  EXPECT_TRUE(form.PN->isHidden());
  EXPECT_TRUE(form.Memo1->isHidden());
  EXPECT_TRUE(form.Panel1->isHidden());
  EXPECT_TRUE(form.Panel4->isHidden());
  EXPECT_TRUE(form.BitBtn2->isHidden());
  EXPECT_TRUE(form.BitBtn3->isHidden());
  EXPECT_FALSE(form.Panel2->isHidden());
  EXPECT_FALSE(form.Panel3->isHidden());
  EXPECT_TRUE(form.Button2->isHidden() && form.Button7->isHidden() && form.Button10->isHidden());
  EXPECT_EQ(form.OpenDialog1.Filter, QStringLiteral("txt|*.txt"));
  EXPECT_EQ(form.RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(form.ComboBox8->currentText(), QStringLiteral("2"));
  EXPECT_TRUE(form.RadioButton2->isChecked());
  EXPECT_EQ(form.Button11->text(), QStringLiteral("リスト指定のクリア　"));
  EXPECT_EQ(form.RadioButton3->text(), QStringLiteral("応答補助　なし"));
  EXPECT_EQ(form.Label16->text(), QStringLiteral("＊問中＊問です"));
  EXPECT_EQ(form.Label17->text(), QStringLiteral("＊問正答です"));
  EXPECT_EQ(form.BitBtn2->text(), QStringLiteral("-"));
  // Design pixel geometry and font sizes are compared exactly, so any change to the designed
  // layout must change these numbers too.
  EXPECT_EQ(form.Button1->geometry(), QRect(8, 8, 113, 45));
  EXPECT_EQ(form.Panel1->geometry(), QRect(243, 8, 946, 142));
  EXPECT_EQ(form.Panel4->geometry(), QRect(1040, 185, 121, 112));
  EXPECT_EQ(form.Button1->font().pixelSize(), 19);
  EXPECT_EQ(form.BitBtn2->font().pixelSize(), 29);
}

TEST_F(MainWindow, EditorArraysNameTheRowControlsInOrder) {
  // The three arrays give the designed row controls in order; index i of each form array must be
  // the same object for every one of the kEditorRows rows.
  TComboBox* const ends[] = {form.ComboBox2, form.ComboBox3, form.ComboBox4,
                             form.ComboBox5, form.ComboBox6, form.ComboBox7};
  TEdit* const words[] = {form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7, form.Edit8};
  TLabel* const numbers[] = {form.Label4, form.Label5, form.Label7,
                             form.Label8, form.Label9, form.Label10};
  for (int i = 0; i < kEditorRows; ++i) {
    EXPECT_EQ(form.SegEndCombo[i], ends[i]);
    EXPECT_EQ(form.SegWordEdit[i], words[i]);
    EXPECT_EQ(form.SegLabel[i], numbers[i]);
    // Row labels read "1" to "6": row i shows i + 1.
    EXPECT_EQ(numbers[i]->text(), QString::number(i + 1));
  }
}

TEST_F(MainWindow, GradeListsStandInARowAndAllowSeveralSelected) {
  for (int g = 0; g < kGrades; ++g) {
    ASSERT_NE(form.GradeList[g], nullptr);
    EXPECT_EQ(form.GradeList[g]->parentWidget(), form.Panel1);
    // Lists step 68 px, a width of 50 plus an 18 px gap: g = 0 sits at x 20, g = 5 at 20 + 340 =
    // 360.
    EXPECT_EQ(form.GradeList[g]->geometry(), QRect(20 + 68 * g, 30, 50, 80)) << g;
    EXPECT_EQ(form.GradeList[g]->selectionMode(), QAbstractItemView::ExtendedSelection);
  }
}

TEST_F(MainWindow, PromptButtonsAreCentredFiftyRightOfTheMiddle) {
  // The window's outer width at creation: the design client width of 1225
  // plus whatever frame the platform adds.
  const int outer = form.frameGeometry().width();
  // The frame can only add to the 1225 px client width; a smaller outer width would make the
  // centring formula meaningless.
  ASSERT_GE(outer, 1225);
  // Half the 550 px button is taken from the middle, then 50 is added: with no frame, 1225 / 2 =
  // 612, 612 - 275 + 50 = 387, so the button spans 387 to 937 and its centre, 662, lies 50 right
  // of 612.
  const int left = outer / 2 - 275 + 50;
  EXPECT_EQ(form.BitBtn2->geometry(), QRect(left, 70, 550, 70));
  EXPECT_EQ(form.BitBtn3->geometry(), QRect(left, 220, 550, 70));
}

// Ink of a caption drawn black on white in `font`: the count of dark pixels.
int DarkPixels(const QFont& font, const QString& caption) {
  QImage image(240, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, caption);
  painter.end();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

TEST_F(MainWindow, BoldCaptionsAreTheRegularFaceEmboldened) {
  // The casts give the braced list a single element type, so the loop iterates a
  // std::initializer_list<QPushButton*>.
  for (QPushButton* button : {static_cast<QPushButton*>(form.BitBtn10), static_cast<QPushButton*>(form.BitBtn2)}) {
    const QFontInfo shown(button->font());
    // The prompt button must show the textbook face; BitBtn10 keeps the UI face.
    EXPECT_EQ(shown.family(), button == form.BitBtn2 ? TextbookFontFamily() : JapaneseFontFamily());
    EXPECT_TRUE(shown.bold());
#ifndef Q_OS_WIN
    // The one face every other control uses: the bold font file stays closed.
    // (Windows opens its UI fonts' bold faces itself.)
    EXPECT_EQ(shown.styleName(), QStringLiteral("Regular"));
#endif
    QFont regular = button->font();
    regular.setBold(false);
    // Bold must lay down more than six fifths of the regular ink: with 1000 dark pixels regular,
    // bold needs over 1200. Multiplying before dividing keeps the integer bound exact.
    EXPECT_GT(DarkPixels(button->font(), QStringLiteral("はじめ！")),
              DarkPixels(regular, QStringLiteral("はじめ！")) * 6 / 5)
        << "the caption must look bold";
  }
}

// What the child reads on the prompt and answer buttons is in the textbook
// typeface, at the design's sizes.
TEST_F(MainWindow, PromptAndAnswerButtonsUseTheTextbookFace) {
#ifdef Q_OS_LINUX
  // Only where the font is installed must the textbook family be that name; elsewhere this check
  // is skipped.
  if (QFontDatabase::families().contains(QStringLiteral("Klee One")))
    EXPECT_EQ(TextbookFontFamily(), QStringLiteral("Klee One"));
#endif
  for (QPushButton* button : {static_cast<QPushButton*>(form.BitBtn2), static_cast<QPushButton*>(form.BitBtn3)}) {
    const QFontInfo shown(button->font());
    EXPECT_EQ(shown.family(), TextbookFontFamily());
    EXPECT_EQ(shown.pixelSize(), 29);
  }
  // Of the two 29 px textbook buttons, only the prompt is bold.
  EXPECT_TRUE(form.BitBtn2->font().bold());
  EXPECT_FALSE(form.BitBtn3->font().bold());
  // Every other control keeps the UI font.
  EXPECT_EQ(QFontInfo(form.Button1->font()).family(), JapaneseFontFamily());
}

TEST_F(MainWindow, HelpMemoHoldsItsFifteenLinesByteForByte) {
  // QString::split keeps empty parts, so a trailing newline would add a sixteenth, empty element
  // and fail the size check.
  const QStringList lines = form.Memo1->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), kHelpMemoLines);
  for (int i = 0; i < kHelpMemoLines; ++i) EXPECT_EQ(ToAnsi(lines[i]), Ansi(kHelpMemo[i])) << i;
  EXPECT_EQ(ToAnsi(lines[6]).find("("), Ansi(kHelpMemo[6]).find("("));
  EXPECT_NE(Ansi(kHelpMemo[8]).find(Ansi("（")), AnsiString::npos);
}

// One handedness case: the radio item to click and the expected left edges of the model square and
// the writing square.
struct HandCase {
  int item;
  int modelLeft, boxLeft;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << (c.item == 0 ? "right hand" : "left hand"); }

class Handedness : public MainWindow, public ::testing::WithParamInterface<HandCase> {};

// A window 1280 × 800 outside: squares of 400, top 200, 40 apart around
// x = 640.
TEST_P(Handedness, PlacesModelAndWritingSquares) {
  // Frame size is the outer size less the client size; asking for a client of 1280 less the frame
  // makes the outer window 1280 × 800, as the next assertion checks.
  const QSize frame = form.frameGeometry().size() - form.size();
  form.setGeometry(0, 0, 1280 - frame.width(), 800 - frame.height());
  ASSERT_EQ(form.frameGeometry().size(), QSize(1280, 800));
  form.PN->show();
  form.WriteBox->show();
  form.RadioGroup1->Item(GetParam().item)->click();  // runs FormResize
  // Squares of 400 placed 40 apart around 640: 640 - 20 - 400 = 220 and 640 + 20 = 660; item 0
  // puts the model left at 220 and the writing box at 660, item 1 swaps them.
  EXPECT_EQ(form.PN->geometry(), QRect(GetParam().modelLeft, 200, 400, 400));
  EXPECT_EQ(form.WriteBox->geometry(), QRect(GetParam().boxLeft, 200, 400, 400));
  // The layout also hides both squares, although they were shown just before the click.
  EXPECT_TRUE(form.PN->isHidden());
  EXPECT_TRUE(form.WriteBox->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Table, Handedness,
                         ::testing::Values(HandCase{0, 220, 660}, HandCase{1, 660, 220}));

// On a 1366 × 768 screen the writing square (right hand) reaches under the
// replay panel; every point of its buttons must still reach them.
TEST_F(MainWindow, ReplayButtonsStayAboveTheWritingBox) {
  const QSize frame = form.frameGeometry().size() - form.size();
  form.setGeometry(0, 0, 1366 - frame.width(), 768 - frame.height());
  form.show();
  form.WriteBox->show();
  // Ticking CheckBox3 shows Panel4, the replay panel.
  form.CheckBox3->click();
  // Without this overlap the point checks below would prove nothing about stacking.
  ASSERT_TRUE(form.WriteBox->geometry().intersects(form.Panel4->geometry()));
  for (QPushButton* button : {form.Button3, form.Button6}) {
    // Points near the left edge at mid height and near the bottom, and the centre: childAt must
    // return the button there, so the writing box must not lie on top of it.
    for (const QPoint inside : {QPoint(2, button->height() / 2), QPoint(2, button->height() - 3), button->rect().center()}) {
      const QPoint at = button->mapTo(&form, inside);
      EXPECT_EQ(form.childAt(at), button) << button->text().toStdString() << " at " << at.x() << "," << at.y();
    }
  }
}

TEST_F(MainWindow, SwitchesShowAndHideTheirPanels) {
  form.CheckBox2->click();
  EXPECT_FALSE(form.Memo1->isHidden());
  form.CheckBox2->click();
  EXPECT_TRUE(form.Memo1->isHidden());
  form.CheckBox3->click();
  EXPECT_FALSE(form.Panel4->isHidden());
  form.CheckBox4->click();
  // CheckBox4 works the other way round: ticked hides Panel2, unticked shows it again.
  EXPECT_TRUE(form.Panel2->isHidden());
  form.CheckBox4->click();
  EXPECT_FALSE(form.Panel2->isHidden());
}

QString AccessibleName(QWidget* control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  // A widget with no accessible interface yields an empty name, which fails the comparisons that
  // use it.
  return face ? face->text(QAccessible::Name) : QString();
}

TEST_F(MainWindow, EditsListsComboBoxesAndDrawingSurfacesHaveAccessibleNames) {
  const std::pair<QWidget*, const char*> named[] = {
      {form.Edit1, "直接入力"},       {form.Edit2, "読み"},           {form.Edit9, "児名"},
      {form.ListBox2, "確定漢字"},     {form.ComboBox1, "区分の数"},     {form.ComboBox8, "反復回数"},
      {form.Memo1, "操作説明"},       {form.PB, "お手本"},            {form.WriteBox->PaintBox, "書字"},
      {form.GradeList[0], "1年"},     {form.GradeList[5], "6年"},      {form.Edit3, "区分1のことば"},
      {form.Edit8, "区分6のことば"},   {form.ComboBox2, "区分1のEND 画No"}, {form.ComboBox7, "区分6のEND 画No"},
  };
  for (const auto& [control, name] : named) {
    EXPECT_EQ(control->accessibleName(), QString::fromUtf8(name)) << name;
    // On Linux a combo box tells its value as its name and is named by the
    // label it is tied to.
    if (!qobject_cast<QComboBox*>(control)) EXPECT_EQ(AccessibleName(control), QString::fromUtf8(name)) << name;
  }
  for (const auto& [control, label] : {std::pair<QWidget*, QLabel*>{form.ComboBox1, form.Label1},
                                       {form.ComboBox8, form.Label15}, {form.Edit2, form.Label2},
                                       {form.Edit9, form.Label6}}) {
    // Each of these controls must have exactly one Label relation, and it must point at the QLabel
    // paired with it here.
    const auto relations = QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    ASSERT_EQ(relations.size(), 1) << label->text().toStdString();
    EXPECT_EQ(relations[0].first->object(), label);
  }
  // None is left out; an editable combo box's own edit is part of the box.
  int checked = 0;
  for (QWidget* w : form.findChildren<QWidget*>()) {
    // Children of a combo box, such as its inner edit, are skipped so they are neither counted nor
    // required to carry a name.
    if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<TPaintBox*>(w)) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className() << " at " << w->x() << "," << w->y();
      ++checked;
    }
  }
  // The sum is 27; adding or removing an edit, list, combo box or drawing surface must change this
  // total.
  EXPECT_EQ(checked, 3 + 6 + 1 + 6 + 1 + 7 + 1 + 2);  // edits, rows, list, grades, memo, combos, count, surfaces
}

// The ways a check box or radio button is worked other than by the mouse.
enum class Way { SpaceKey, AccessibleToggle, MouseClick };
// Every test that loops over kWays works the control in this order.
const Way kWays[] = {Way::SpaceKey, Way::AccessibleToggle, Way::MouseClick};

const char* WayName(Way way) {
  switch (way) {
    case Way::SpaceKey: return "Space";
    case Way::AccessibleToggle: return "accessibility toggle";
    case Way::MouseClick: return "mouse click";
  }
  // Reached only for a value outside the enum, so every path returns a string.
  return "";
}

void Work(QAbstractButton* button, Way way) {
  switch (way) {
    case Way::SpaceKey:
      QTest::keyClick(button, Qt::Key_Space);
      break;
    case Way::AccessibleToggle: {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
      // A failed ASSERT here returns from Work alone; the caller's checks that follow then fail on
      // the unchanged state.
      ASSERT_NE(face, nullptr);
      ASSERT_NE(face->actionInterface(), nullptr);
      ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
      face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
      break;
    }
    case Way::MouseClick:
      // The click lands 8 px from the left edge at mid height.
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
      break;
  }
}

struct SwitchCase {
  const char* name;
  // Member pointer naming which check box of the form the case drives.
  TCheckBox* TForm1::*box;
  // A plain function pointer, filled by captureless lambdas, so the panel is looked up in each
  // test's own form.
  QWidget* (*panel)(TForm1&);  // the control the box shows or hides
  bool shownWhenTicked;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class CheckBoxWays : public MainWindow, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CheckBoxWays, RunTheirHandlerHoweverTheyAreWorked) {
  const SwitchCase& c = GetParam();
  form.show();
  // Applies the member pointer to this test's form.
  TCheckBox* box = form.*c.box;
  QWidget* panel = c.panel(form);
  // Each way ticks and then unticks, so the box is unchecked again before the next way starts.
  for (Way way : kWays) {
    Work(box, way);
    ASSERT_TRUE(box->isChecked()) << WayName(way);
    EXPECT_EQ(panel->isHidden(), !c.shownWhenTicked) << WayName(way);
    Work(box, way);
    ASSERT_FALSE(box->isChecked()) << WayName(way);
    EXPECT_EQ(panel->isHidden(), c.shownWhenTicked) << WayName(way);
  }
  // No way of working any box may raise an error dialog.
  EXPECT_TRUE(tp.dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckBoxWays,
    ::testing::Values(SwitchCase{"kanji_settings", &TForm1::CheckBox1, [](TForm1& f) -> QWidget* { return f.Panel1; }, true},
                      SwitchCase{"help", &TForm1::CheckBox2, [](TForm1& f) -> QWidget* { return f.Memo1; }, true},
                      SwitchCase{"replay", &TForm1::CheckBox3, [](TForm1& f) -> QWidget* { return f.Panel4; }, true},
                      SwitchCase{"erase", &TForm1::CheckBox4, [](TForm1& f) -> QWidget* { return f.Panel2; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, HandednessRunsTheLayoutOnceHoweverAnItemIsChosen) {
  const QSize frame = form.frameGeometry().size() - form.size();
  form.setGeometry(0, 0, 1280 - frame.width(), 800 - frame.height());
  form.show();
  // Counts TRadioGroup::Click emissions; each choice must emit exactly one, whichever way the item
  // is worked.
  QSignalSpy layouts(form.RadioGroup1, &TRadioGroup::Click);
  for (Way way : kWays) {
    form.PN->show();
    // Item 1 puts the model at 660, as in the Handedness table.
    Work(form.RadioGroup1->Item(1), way);  // 左
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 1) << WayName(way);
    EXPECT_EQ(form.PN->geometry(), QRect(660, 200, 400, 400)) << WayName(way);
    EXPECT_TRUE(form.PN->isHidden()) << WayName(way);
    EXPECT_EQ(layouts.count(), 1) << WayName(way);
    // Cleared after every choice so each count covers a single choice.
    layouts.clear();
    form.PN->show();
    Work(form.RadioGroup1->Item(0), way);  // 右
    EXPECT_EQ(form.PN->geometry(), QRect(220, 200, 400, 400)) << WayName(way);
    EXPECT_TRUE(form.PN->isHidden()) << WayName(way);
    EXPECT_EQ(layouts.count(), 1) << WayName(way);
    layouts.clear();
  }
}

TEST_F(MainWindow, AidLevelButtonsAreChosenByKeyboardAndAccessibilityToo) {
  form.show();
  // RadioButton2 starts checked; Space on RadioButton3 must move the check to it, so the three act
  // as one exclusive group.
  QTest::keyClick(form.RadioButton3, Qt::Key_Space);
  EXPECT_TRUE(form.RadioButton3->isChecked());
  EXPECT_FALSE(form.RadioButton2->isChecked());
  Work(form.RadioButton1, Way::AccessibleToggle);
  EXPECT_TRUE(form.RadioButton1->isChecked());
  EXPECT_FALSE(form.RadioButton3->isChecked());
}

TEST_F(MainWindow, ReturnButtonAsksDrawingsToStopAndCloses) {
  form.show();
  // Return sets Tag to 1 and hides the window.
  form.Button1->click();
  EXPECT_EQ(form.Tag, 1);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace

namespace {

// A start-up whose catalogue is missing: the error is reported, the window
// still opens, and the steps after the catalogue load are not done.
TEST(StartUp, MissingCatalogueEndsStartUpAtThatStep) {
  // Without the fixture nothing is copied into the home, so the constructor meets no start-up
  // files.
  TestPlatform tp;
  TempHome home;  // no traces at all
  TForm1 form(tp.platform);
  // Exactly one error, and it names the missing catalogue file.
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_TRUE(tp.dialogs.errors[0].contains(QStringLiteral("小学校漢字.csv")));
  EXPECT_EQ(form.ModelBase, 260);   // done before the load
  ASSERT_NE(form.WriteBox, nullptr);
  EXPECT_NE(form.GradeList[5], nullptr);
  EXPECT_EQ(form.SegLabel[5], form.Label10);
  EXPECT_EQ(form.DictCount, 0);     // the dictionary load did not run
  // PromptWidth is 550 after a full start-up; 0 shows the steps after the load were skipped.
  EXPECT_EQ(form.PromptWidth, 0);   // nor did the later steps
  EXPECT_EQ(form.Memo1->toPlainText(), QString());
  form.show();
  // Lets pending events run so the shown state is settled before it is read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
