#include "app/Controls.h"

#include <QGridLayout>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(caption, parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 0, 4, 0);
  grid->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    grid->addWidget(item, i / columns, i % columns);
    connect(item, &QRadioButton::clicked, this, &TRadioGroup::Click);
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
