#include "app/Controls.h"

#include <QGridLayout>
#include <QProxyStyle>

namespace {

// Draws the group's frame as a plain frame. The standard style draws it
// from an image, and the first image a program loads makes Qt load every
// image-format plugin it has, which cost the start-up a few milliseconds.
class PlainGroupFrame : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element == PE_FrameGroupBox ? PE_Frame : element, option, painter, widget);
  }
};

// A radio button that knows when a change of its state is part of a click
// (mouse, Space, arrow keys), which reports itself as a click anyway.
class GroupItem : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;
  bool InClick() const { return inClick_; }

 protected:
  void nextCheckState() override {
    inClick_ = true;
    QRadioButton::nextCheckState();
    inClick_ = false;
  }

 private:
  bool inClick_ = false;
};

}  // namespace

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(caption, parent) {
  auto* frameStyle = new PlainGroupFrame;
  frameStyle->setParent(this);
  setStyle(frameStyle);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 0, 4, 0);
  grid->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new GroupItem(items[i], this);
    grid->addWidget(item, i / columns, i % columns);
    // Every click counts, on the chosen item too; so does a change of the
    // chosen item made without a click (an accessibility tool's toggle).
    connect(item, &QRadioButton::clicked, this, &TRadioGroup::Click);
    connect(item, &QRadioButton::toggled, this, [this, item](bool checked) {
      if (checked && !item->InClick()) emit Click();
    });
    items_ << item;
  }
}

int TRadioGroup::ItemIndex() const {
  for (int i = 0; i < items_.size(); ++i)
    if (items_[i]->isChecked()) return i;
  return -1;
}

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < items_.size()) items_[index]->setChecked(true);
}

AnsiString CaptionOf(const QAbstractButton* button) { return ToAnsi(button->text()); }
void SetCaption(QAbstractButton* button, const AnsiString& caption) {
  button->setText(FromAnsi(caption));
}
AnsiString TextOf(const QLineEdit* edit) { return ToAnsi(edit->text()); }
AnsiString TextOf(const QComboBox* combo) { return ToAnsi(combo->currentText()); }
void SetText(QLineEdit* edit, const AnsiString& text) { edit->setText(FromAnsi(text)); }
void SetText(QComboBox* combo, const AnsiString& text) { combo->setEditText(FromAnsi(text)); }

void SetFontColor(QWidget* control, TColor color) {
  QPalette palette = control->palette();
  const QColor qcolor(RedOf(color), GreenOf(color), BlueOf(color));
  // A disabled control keeps the style's grey caption, so that a refused
  // press shows as refused.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::ButtonText, qcolor);
    palette.setColor(group, QPalette::WindowText, qcolor);
    palette.setColor(group, QPalette::Text, qcolor);
  }
  control->setPalette(palette);
}

TColor FontColorOf(const QWidget* control) {
  const QColor c = control->palette().color(QPalette::ButtonText);
  return RGBColor(c.red(), c.green(), c.blue());
}
