// The controls beyond the design (書字チェック, 練習プリント, 成績の推移) at
// window sizes from the design's client area to a large screen, for both
// hands, with every panel a teacher can show shown: none lies over the
// model panel, the handwriting box or another control, and a press at any
// of its points reaches it.
#include "app/TForm1.h"
#include "app/core/AddedControlsPlace.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(AddedControlsRow, StandsUnderTheSquaresFromTheirLeftOrTheLimit) {
  const std::vector<QSize> sizes{{105, 17}, {105, 28}, {89, 25}};
  struct Case {
    QRect squares;
    int leftLimit;
    int firstLeft;
  } cases[] = {
      {QRect(315, 138, 594, 277), 250, 315},   // 1225 × 554: the squares' left
      {QRect(108, 256, 1064, 512), 250, 250},  // 1280 × 1024: the squares reach the left column
      {QRect(-128, 360, 1480, 720), 250, 250}, // taller than wide: the squares leave the window
  };
  for (const Case& c : cases) {
    const std::vector<QRect> row = app::AddedControlsRow(c.squares, c.leftLimit, sizes);
    ASSERT_EQ(row.size(), sizes.size());
    EXPECT_EQ(row[0].left(), c.firstLeft);
    for (size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(row[i].size(), sizes[i]);
      // The row is 28 high (the highest control), its controls centred on it
      // to the pixel.
      const int rowTop = c.squares.bottom() + 1 + app::kAddedControlsGap;
      EXPECT_NEAR(2 * row[i].top() + row[i].height(), 2 * rowTop + 28, 1);
      if (i > 0) EXPECT_EQ(row[i].left(), row[i - 1].right() + 1 + app::kAddedControlsGap);
    }
  }
}

struct SizeCase {
  int width, height, hand;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << (c.hand == 0 ? " right hand" : " left hand");
}

class AddedControls : public ::testing::TestWithParam<SizeCase> {
 protected:
  TestPlatform tp;
  TempHome home;
  bool startupFiles = (home.CopyStartupFiles(), true);
  TForm1 form{tp.platform};
};

// Everything a teacher can have on screen at once in a writing lesson.
void ShowEverything(TForm1& form) {
  form.CheckBox1->setChecked(true);  // the registration panel
  form.CheckBox2->setChecked(true);  // the help memo
  form.CheckBox3->setChecked(true);  // the replay panel
  form.PN->show();
  form.WriteBox->show();
  form.BitBtn2->show();
  form.BitBtn3->show();
}

TEST_P(AddedControls, CoverNothingAndTakeTheirPresses) {
  const SizeCase c = GetParam();
  // A window of that outer size, not maximized on the test's small screen.
  form.setWindowState(Qt::WindowNoState);
  form.show();
  const QSize frame = form.frameGeometry().size() - form.size();
  form.setGeometry(0, 0, c.width - frame.width(), c.height - frame.height());
  form.RadioGroup1->Item(c.hand)->click();  // runs FormResize
  ShowEverything(form);
  QCoreApplication::processEvents();
  ASSERT_EQ(form.frameGeometry().size(), QSize(c.width, c.height));
  // Under a window manager the client area is a title bar shorter.
  const QRect room = form.rect().adjusted(0, 0, 0, -30);
  QAbstractButton* const added[] = {form.StrokeCheckBox, form.SheetButton, form.ProgressButton};
  for (QAbstractButton* control : added) {
    const std::string name = control->text().toStdString();
    EXPECT_TRUE(room.contains(control->geometry())) << name << " " << control->x() << "," << control->y() << " " << control->width() << "x" << control->height() << " in " << room.width() << "x" << room.height();
    for (QObject* child : form.children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (!widget || widget == control || widget->isWindow() || widget->isHidden()) continue;
      EXPECT_FALSE(widget->geometry().intersects(control->geometry()))
          << name << " meets " << widget->metaObject()->className() << " "
          << widget->objectName().toStdString() << " at " << widget->x() << "," << widget->y() << " "
          << widget->width() << "x" << widget->height();
    }
    // A press through the window at its corners and middle reaches it.
    const QRect inside = control->rect().adjusted(1, 1, -1, -1);
    for (const QPoint at : {inside.topLeft(), inside.bottomRight(), inside.center()}) {
      const QPoint inForm = control->mapTo(&form, at);
      EXPECT_EQ(form.childAt(inForm), control) << name << " at " << inForm.x() << "," << inForm.y();
    }
    QSignalSpy pressed(control, &QAbstractButton::pressed);
    const QPoint centre = control->mapTo(&form, control->rect().center());
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(pressed.count(), 1) << name;
    // Let go outside it: the press only, not the control's work.
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, QPoint(2, form.height() - 2));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AddedControls,
                         ::testing::Values(SizeCase{1225, 554, 0}, SizeCase{1225, 554, 1},
                                           SizeCase{1280, 800, 0}, SizeCase{1280, 1024, 1},
                                           SizeCase{1366, 768, 0}, SizeCase{1366, 768, 1},
                                           SizeCase{1920, 1080, 0}, SizeCase{1920, 1080, 1},
                                           SizeCase{2560, 1440, 0}, SizeCase{2560, 1440, 1}));

}  // namespace
