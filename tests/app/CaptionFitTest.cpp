// Every caption of the main window fits its control at the design's pixel
// size in the Japanese font the system gives the program (Noto Sans CJK JP
// on Linux; on Windows Yu Gothic UI, Meiryo UI or MS UI Gothic): no
// caption is cut off because a system's font runs wider or taller.
#include "app/TForm1.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

class Captions : public ::testing::Test {
 protected:
  TestPlatform tp;
  TempHome home;
  bool startupFiles = (home.CopyStartupFiles(), true);
  TForm1 form{tp.platform};
};

// The room a caption has: the control's width, less the box or circle in
// front of a check box's or radio button's caption.
int CaptionRoom(const QAbstractButton& button) {
  int room = button.width();
  if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
    const QStyle* style = button.style();
    room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
  }
  return room;
}

TEST_F(Captions, FitTheirControlsInTheSystemsJapaneseFont) {
  int checked = 0;
  for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
    const QString caption = button->text().remove('&');
    if (caption.trimmed().isEmpty()) continue;
    const QFontMetrics metrics(button->font());
    const QString name = button->objectName().isEmpty() ? caption : button->objectName();
    EXPECT_LE(metrics.horizontalAdvance(caption), CaptionRoom(*button))
        << name.toStdString() << " \"" << caption.toStdString() << "\" in " << QFontInfo(button->font()).family().toStdString();
    // The ink, not the line with its spacing (Noto's line is taller than
    // the design's smallest buttons; its characters are not).
    EXPECT_LE(metrics.tightBoundingRect(caption).height(), button->height()) << name.toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
