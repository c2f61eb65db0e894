#pragma once
// The window's controls in the design's terms, on Qt widgets, and the few
// conversions between control text and CP932 lesson text.
#include "platform/Ansi.h"
#include "platform/Colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using TButton = QPushButton;
using TBitBtn = QPushButton;  // a button whose caption colour can change
using TLabel = QLabel;
using TCheckBox = QCheckBox;
using TRadioButton = QRadioButton;
using TEdit = QLineEdit;
using TComboBox = QComboBox;  // editable
using TListBox = QListWidget;
using TPanel = QFrame;
using TMemo = QPlainTextEdit;

// A framed group of radio buttons in columns, with the chosen item's index.
// Click is sent for every click of an item and for every change of the
// chosen item, however it is made.
class TRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);
  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return items_.at(index); }

 signals:
  void Click();

 private:
  QList<QRadioButton*> items_;
};

// The design's open-file dialog: its settings, shown through the dialog seam.
struct TOpenDialog {
  QString InitialDir;
  QString Filter;
  QString FileName;
};

// Caption and text as CP932, converted at the control's edge.
AnsiString CaptionOf(const QAbstractButton* button);
void SetCaption(QAbstractButton* button, const AnsiString& caption);
AnsiString TextOf(const QLineEdit* edit);
AnsiString TextOf(const QComboBox* combo);
void SetText(QLineEdit* edit, const AnsiString& text);
void SetText(QComboBox* combo, const AnsiString& text);
// The colour of a button's caption.
void SetFontColor(QWidget* control, TColor color);
TColor FontColorOf(const QWidget* control);
