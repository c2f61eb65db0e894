// Start-up, the handedness layout and the window-level switches.
#include "app/TForm1.h"

#include "app/AddedControls.h"
#include "app/core/HelpMemo.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

TForm1::TForm1(Platform& platform, QWidget* parent) : QWidget(parent), platform_(platform) {
  CreateControls();
  ConnectHandlers();
  // An error in a start-up step is reported and ends start-up there; the
  // window opens all the same.
  Guarded([this] { FormCreate(); });
  NameForAccessibility();
  PlaceAddedControls(*this);
}

void TForm1::FormCreate() {
  setWindowState(windowState() | Qt::WindowMaximized);
  auto* fill = new QVBoxLayout(PN);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(PB);
  ModelBase = 260;
  WriteBox = new THandwriteBox(this);
  // The box is made after the replay panel; on a small screen it reaches
  // under the panel, whose buttons must stay on top.
  Panel4->raise();
  WriteBox->setEnabled(false);
  WriteBox->hide();
  PN->hide();
  for (int i = 0; i < kGrades; ++i) {
    auto* list = new TListBox(Panel1);
    GradeList[i] = list;
    QFont font = list->font();
    font.setPointSize(12);
    list->setFont(font);
    list->setGeometry(i * 68 + 20, 30, 50, 80);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->show();
  }
  TComboBox* const ends[kEditorRows] = {ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7};
  TEdit* const words[kEditorRows] = {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8};
  TLabel* const numbers[kEditorRows] = {Label4, Label5, Label7, Label8, Label9, Label10};
  for (int i = 0; i < kEditorRows; ++i) {
    SegEndCombo[i] = ends[i];
    SegWordEdit[i] = words[i];
    SegLabel[i] = numbers[i];
  }
  Button7Click();
  Button10Click();
  BitBtn2->resize(550, BitBtn2->height());
  PromptWidth = BitBtn2->width();
  BitBtn2->resize(BitBtn2->width(), 70);
  BitBtn3->resize(550, 70);
  const int windowWidth = frameGeometry().width();
  BitBtn2->move(windowWidth / 2 - BitBtn2->width() / 2 + 50, 70);
  BitBtn3->move(windowWidth / 2 - BitBtn3->width() / 2 + 50, 220);
  RegistrationLoaded = 0;
  LogSetCount = 0;
  // One document build for the whole help: a line at a time laid the
  // hidden memo out again after every line.
  QStringList help;
  for (const char* line : kHelpMemo) help << QString::fromUtf8(line);
  Memo1->setPlainText(help.join(QLatin1Char('\n')));
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Guarded([this] { FormResize(); });
}

void TForm1::FormResize() {
  if (!WriteBox) return;  // start-up has not reached the box yet
  const int H = frameGeometry().height();
  const int W = frameGeometry().width();
  const int s = H / 2;
  const int top = (H - s) / 2;
  PN->setGeometry(PN->x(), top, s, s);
  WriteBox->setGeometry(WriteBox->x(), top, s, s);
  if (RadioGroup1->ItemIndex() == 0) {
    PN->move(W / 2 - s - 20, top);
    WriteBox->move(W / 2 + 20, top);
  }
  if (RadioGroup1->ItemIndex() == 1) {
    PN->move(W / 2 + 20, top);
    WriteBox->move(W / 2 - s - 20, top);
  }
  PN->hide();
  WriteBox->hide();
  PlaceAddedControls(*this);  // the controls beyond the design follow the squares
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Kept sets that no results file holds: the teacher decides first.
  if (Keeper && !Keeper->MayClose()) {
    event->ignore();
    return;
  }
  // A drawing in progress runs nested in the event loop; stopped, it ends
  // after its current stroke and lets the program end.
  Tag = 1;
  QWidget::closeEvent(event);
}

void TForm1::Button1Click() {
  Tag = 1;
  close();
}

void TForm1::CheckBox2Click() { Memo1->setVisible(CheckBox2->isChecked()); }

void TForm1::CheckBox3Click() { Panel4->setVisible(CheckBox3->isChecked()); }

void TForm1::CheckBox4Click() { Panel2->setVisible(!CheckBox4->isChecked()); }
