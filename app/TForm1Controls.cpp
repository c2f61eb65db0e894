// The designed controls of the main window: captions, colours, pixel
// fonts, places and sizes, and which event of each runs which handler.
#include "app/TForm1.h"
#include "platform/Guard.h"
#include "platform/UiFont.h"

namespace {

// With a negative width the control sizes itself to its content (adjustSize) and only moves, so a
// font set beforehand counts; otherwise the rectangle is set at once. Returns the control, so a
// call can build, place and assign in one line.
template <class T>
T* Place(T* control, int left, int top, int width = -1, int height = -1) {
  if (width < 0) {
    control->adjustSize();
    control->move(left, top);
  } else {
    control->setGeometry(left, top, width, height);
  }
  return control;
}

// A font of 0 keeps the window's font; any other value is a pixel size. The size is always given,
// so a button never sizes to its caption.
TButton* Button(QWidget* parent, const char* caption, int l, int t, int w, int h, int font = 0) {
  auto* b = new TButton(QString::fromUtf8(caption), parent);
  if (font) b->setFont(PixelFont(font));
  return Place(b, l, t, w, h);
}

// The font is set before Place calls adjustSize, so the label fits its caption at that font.
TLabel* Label(QWidget* parent, const char* caption, int l, int t, int font = 0) {
  auto* label = new TLabel(QString::fromUtf8(caption), parent);
  if (font) label->setFont(PixelFont(font));
  return Place(label, l, t);
}

// Lowers the font of a button until its caption fits its width.
void ShrinkToFit(QPushButton* button) {
  // Steps the pixel size down by one until the caption fits the width less 4 pixels, stopping at 8
  // even if it still overflows; Button11, 106 wide, must fit 102 pixels.
  QFont font = button->font();
  while (font.pixelSize() > 8 &&
         QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - 4) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  button->setFont(font);
  // Without the style's padding, the caption gets the width the loop measured against.
  button->setStyleSheet(QStringLiteral("padding: 0px;"));
}

// An editable combo holding 1 to 6 whose text starts as "-", which is no item; NoInsert keeps
// typed text out of the list.
TComboBox* Combo(QWidget* parent, int l, int t, int w, int h, int font = 0) {
  auto* combo = new TComboBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  if (font) combo->setFont(PixelFont(font));
  for (int i = 1; i <= 6; ++i) combo->addItem(QString::number(i));
  combo->setEditText(QStringLiteral("-"));
  return Place(combo, l, t, w, h);
}

TEdit* Edit(QWidget* parent, int l, int t, int w, int h, int font = 0) {
  auto* edit = new TEdit(parent);
  if (font) edit->setFont(PixelFont(font));
  return Place(edit, l, t, w, h);
}

TPanel* Panel(QWidget* parent, int l, int t, int w, int h) {
  auto* panel = new TPanel(parent);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  return Place(panel, l, t, w, h);
}

}  // namespace

// Coordinates are in the parent's pixels, so a panel's controls are placed within their panel.
// WriteBox and the grade lists are made later, by FormCreate, and are still null here.
void TForm1::CreateControls() {
  setWindowTitle(QStringLiteral("Form1"));
  setFont(PixelFont(11));
  setAutoFillBackground(true);
  // The design's client area; the window is shown maximized.
  resize(1225, 554);

  Button1 = Button(this, "もどる", 8, 8, 113, 45, 19);
  Label22 = Label(this, "-", 136, 8);
  CheckBox1 = Place(new TCheckBox(QStringLiteral("漢字設定"), this), 136, 28, 89, 25);
  CheckBox1->setFont(PixelFont(13));
  SetFontColor(CheckBox1, clBlue);
  BitBtn10 = Button(this, "はじめ！", 8, 59, 113, 48);
  BitBtn10->setFont(PixelFont(16, true));
  SetFontColor(BitBtn10, clBlue);
  // Two items in two columns make one row: 右 at index 0 and 左 at index 1, the index FormResize
  // reads to choose which square goes left.
  RadioGroup1 = new TRadioGroup(QStringLiteral("利き手"), {QStringLiteral("右"), QStringLiteral("左")}, 2, this);
  RadioGroup1->setGeometry(136, 59, 101, 36);
  // This sends Click through the toggled path, but ConnectHandlers has not run yet, so no handler
  // sees it.
  RadioGroup1->SetItemIndex(0);
  CheckBox4 = Place(new TCheckBox(QStringLiteral("消す"), this), 136, 104, 81, 17);

  Panel2 = Panel(this, 2, 111, 129, 364);
  Label15 = Label(Panel2, "反復回数", 8, 8);
  ComboBox8 = new TComboBox(Panel2);
  ComboBox8->setEditable(true);
  ComboBox8->setInsertPolicy(QComboBox::NoInsert);
  for (int i = 1; i <= 4; ++i) ComboBox8->addItem(QString::number(i));
  // Index 1 shows 2 as the starting repeat count.
  ComboBox8->setCurrentIndex(1);
  Place(ComboBox8, 64, 4, 57, 22);
  RadioButton1 = Place(new TRadioButton(QStringLiteral("応答補助（全表示）"), Panel2), 6, 32, 120, 18);
  RadioButton2 = Place(new TRadioButton(QStringLiteral("後２区消"), Panel2), 6, 52, 120, 18);
  RadioButton4 = Place(new TRadioButton(QStringLiteral("後1区消"), Panel2), 6, 72, 120, 18);
  RadioButton3 = Place(new TRadioButton(QStringLiteral("応答補助　なし"), Panel2), 6, 92, 120, 18);
  // The four radio buttons share Panel2, so Qt's auto-exclusivity keeps just one of them checked.
  RadioButton2->setChecked(true);
  BitBtn4 = Button(Panel2, "漢字⇒⇒読み", 6, 118, 117, 32);
  BitBtn5 = Button(Panel2, "漢字⇒区ことば", 6, 154, 117, 32);
  BitBtn6 = Button(Panel2, "読み⇒区ことば", 6, 190, 117, 32);
  BitBtn7 = Button(Panel2, "区ことば⇒書字", 6, 226, 117, 32);
  BitBtn8 = Button(Panel2, "読み⇒書字", 6, 262, 117, 32);
  Button15 = Button(Panel2, "モデルをよく見て！", 6, 300, 117, 28);
  Button8 = Button(Panel2, "再度書いて！", 6, 332, 117, 28);

  CheckBox2 = Place(new TCheckBox(QStringLiteral("操作説明"), this), 150, 133, 65, 17);
  Memo1 = Place(new TMemo(this), 136, 156, 217, 248);
  Memo1->setFont(PixelFont(15));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->hide();

  Panel1 = Panel(this, 243, 8, 946, 142);
  Panel1->setFont(PixelFont(15));
  Panel1->hide();
  Button11 = Button(Panel1, "リスト指定のクリア　", 15, 6, 106, 18, 12);
  // Ten full-width characters do not fit 106 pixels at 12: shrink to fit.
  ShrinkToFit(Button11);
  Label12 = Label(Panel1, "1年～6年漢字", 156, 6);
  Label13 = Label(Panel1, "確定漢字：", 382, 3);
  Label14 = Label(Panel1, "直接", 421, 27, 11);
  Label18 = Label(Panel1, "入力", 422, 43, 11);
  Edit1 = Edit(Panel1, 448, 23, 97, 31, 19);
  BitBtn1 = Button(Panel1, "設定⇒", 447, 60, 65, 23, 16);
  SetFontColor(BitBtn1, clBlue);
  ListBox2 = Place(new TListBox(Panel1), 519, 60, 49, 65);
  ListBox2->setFont(PixelFont(16));
  ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
  Button13 = Button(Panel1, "確定", 448, 86, 65, 24);
  Label1 = Label(Panel1, "区分の数", 554, 8);
  ComboBox1 = Combo(Panel1, 616, 6, 49, 24, 13);
  Label2 = Label(Panel1, "読み", 671, 7);
  Edit2 = Edit(Panel1, 702, 5, 177, 26);
  Label3 = Label(Panel1, "各区分のEND 画No", 645, 31, 13);
  // These six become SegEndCombo[0] to [5], in this order, in FormCreate.
  ComboBox2 = Combo(Panel1, 586, 50, 49, 24, 13);
  ComboBox3 = Combo(Panel1, 641, 50, 49, 24, 13);
  ComboBox4 = Combo(Panel1, 697, 49, 49, 24, 13);
  ComboBox5 = Combo(Panel1, 752, 50, 49, 24, 13);
  ComboBox6 = Combo(Panel1, 806, 50, 49, 24, 13);
  ComboBox7 = Combo(Panel1, 861, 49, 49, 24, 13);
  Label4 = Label(Panel1, "1", 574, 80);
  Label5 = Label(Panel1, "2", 684, 80);
  Label7 = Label(Panel1, "3", 812, 80);
  Label8 = Label(Panel1, "4", 574, 107);
  Label9 = Label(Panel1, "5", 684, 107);
  Label10 = Label(Panel1, "6", 813, 108);
  Edit3 = Edit(Panel1, 588, 80, 92, 26);
  Edit4 = Edit(Panel1, 698, 79, 103, 26);
  Edit5 = Edit(Panel1, 824, 79, 93, 26);
  Edit6 = Edit(Panel1, 588, 106, 92, 26);
  Edit7 = Edit(Panel1, 698, 105, 103, 26);
  Edit8 = Edit(Panel1, 824, 104, 93, 26);
  Label6 = Label(Panel1, "児名", 229, 115);
  Edit9 = Edit(Panel1, 264, 110, 177, 26);
  Button12 = Button(Panel1, "一括記録", 447, 116, 66, 20, 12);
  // Smaller than the panel's font, so it ends before the load button.
  Label19 = Label(Panel1, "読込に基づき指導", 8, 116, 12);
  BitBtn9 = Button(Panel1, "登録情報の読込", 122, 112, 105, 25, 15);
  // Seven characters of 15 pixels fill the button exactly; the Windows
  // style's frame would cut the last one.
  ShrinkToFit(BitBtn9);
  SetFontColor(BitBtn9, clBlue);
  Label11 = Label(Panel1, "", 382, 20);

  // The white model square; FormCreate lays PB out to fill it, and FormResize gives it its size
  // and place.
  PN = new TPanel(this);
  PN->setAutoFillBackground(true);
  QPalette white = PN->palette();
  white.setColor(QPalette::Window, Qt::white);
  PN->setPalette(white);
  PB = new TPaintBox(PN);

  // Both start hidden; FormCreate later sizes them and centres them on the window.
  BitBtn2 = new TBitBtn(QStringLiteral("-"), this);
  // What the child reads: the textbook typeface, at the design's size.
  BitBtn2->setFont(TextbookPixelFont(29, true));
  SetFontColor(BitBtn2, clNavy);
  BitBtn2->setGeometry(360, 70, 550, 70);
  BitBtn2->hide();
  BitBtn3 = new TBitBtn(QStringLiteral("-"), this);
  BitBtn3->setFont(TextbookPixelFont(29));
  SetFontColor(BitBtn3, clBlack);
  BitBtn3->setGeometry(360, 220, 550, 70);
  BitBtn3->hide();

  CheckBox3 = Place(new TCheckBox(QStringLiteral("書字の再生"), this), 1052, 162, 109, 17);
  Panel4 = Panel(this, 1040, 185, 121, 112);
  Panel4->hide();
  Button3 = Button(Panel4, "反応再生", 4, 4, 113, 45);
  Button6 = Button(Panel4, "反応読込", 3, 55, 113, 45);
  // The controls beyond the design keep their sizes; their places follow
  // the squares (app/AddedControls.h).
  StrokeCheckBox = Place(new TCheckBox(QStringLiteral("書字チェック"), this), 0, 0, 105, 17);
  SheetButton = Button(this, "練習プリント", 0, 0, 105, 28, 13);

  Label21 = Label(this, "課題セットごとに記録", 136, 461);
  SetFontColor(Label21, clBlue);
  Button14 = Button(this, "結果の記録", 136, 480, 89, 33, 13);
  ProgressButton = Button(this, "成績の推移", 0, 0, 89, 25, 13);

  Panel3 = Panel(this, 1, 483, 129, 147);
  Label20 = Label(Panel3, "結果の記録", 8, 3);
  Label16 = Label(Panel3, "＊問中＊問です", 8, 19);
  BitBtn11 = Button(Panel3, "正答", 6, 35, 56, 28);
  BitBtn13 = Button(Panel3, "WA", 66, 35, 56, 28);
  BitBtn12 = Button(Panel3, "NR", 6, 67, 56, 28);
  Button9 = Button(Panel3, "書字記録", 66, 67, 56, 28);
  Label17 = Label(Panel3, "＊問正答です", 8, 101);

  // Hidden, but their handlers are used: FormCreate calls Button7Click and Button10Click directly.
  Button2 = Button(this, "モデル読込・表示", 902, 162, 113, 42);
  Button2->hide();
  Button7 = Button(this, "漢字読込", 150, 408, 57, 25);
  Button7->hide();
  Button10 = Button(this, "区分辞書の読み", 448, 156, 97, 33);
  Button10->hide();

  OpenDialog1.Filter = QStringLiteral("txt|*.txt");
}

// Every connected handler runs through here, so the errors it raises are reported through the
// platform's dialogs.
void TForm1::Guarded(const std::function<void()>& handler) {
  RunGuarded(platform_.dialogs, handler);
}

// clicked comes from a user's press or click(), never from setChecked; the connection ends with
// the window.
void TForm1::OnClick(QAbstractButton* button, void (TForm1::*handler)()) {
  connect(button, &QAbstractButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

// toggled fires on every change of state, setChecked from code included, so code that changes such
// a box runs its handler too.
void TForm1::OnToggle(QAbstractButton* checkBox, void (TForm1::*handler)()) {
  connect(checkBox, &QAbstractButton::toggled, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

// Runs after FormCreate; the WriteBox and grade-list checks let the other names still be set when
// start-up stopped before making them.
void TForm1::NameForAccessibility() {
  const std::pair<QWidget*, const char*> named[] = {
      {Edit1, "直接入力"}, {Edit2, "読み"},         {Edit9, "児名"},     {ListBox2, "確定漢字"},
      {ComboBox1, "区分の数"}, {ComboBox8, "反復回数"}, {Memo1, "操作説明"},
      // The two drawing surfaces: the model and the child's writing.
      {PB, "お手本"}, {WriteBox ? WriteBox->PaintBox : nullptr, "書字"},
  };
  // The script's type command finds an edit by these names, so renaming one breaks any script that
  // types into it.
  for (const auto& [control, name] : named)
    if (control) control->setAccessibleName(QString::fromUtf8(name));
  // A label tied to its control names it too (the name a combo box has on
  // Linux's accessibility bus).
  Label1->setBuddy(ComboBox1);
  Label15->setBuddy(ComboBox8);
  Label2->setBuddy(Edit2);
  Label6->setBuddy(Edit9);
  // Grade list g is named g+1 followed by 年.
  for (int g = 0; g < kGrades; ++g)
    if (GradeList[g]) GradeList[g]->setAccessibleName(QStringLiteral("%1年").arg(g + 1));
  // Row i is named with i+1, so row 0's combo becomes 区分1のEND 画No, matching the number labels 1 to
  // 6.
  for (int i = 0; i < kEditorRows; ++i) {
    SegEndCombo[i]->setAccessibleName(QStringLiteral("区分%1のEND 画No").arg(i + 1));
    SegWordEdit[i]->setAccessibleName(QStringLiteral("区分%1のことば").arg(i + 1));
  }
}

// Runs before FormCreate, so the signals sent by FormCreate's own changes already reach their
// handlers.
void TForm1::ConnectHandlers() {
  OnClick(Button1, &TForm1::Button1Click);
  OnToggle(CheckBox1, &TForm1::CheckBox1Click);
  OnClick(BitBtn10, &TForm1::BitBtn10Click);
  // A change of handedness only lays out the squares again; FormResize decides which of PN and
  // WriteBox sits left of the centre.
  connect(RadioGroup1, &TRadioGroup::Click, this, [this] { Guarded([this] { FormResize(); }); });
  OnToggle(CheckBox4, &TForm1::CheckBox4Click);
  OnToggle(CheckBox2, &TForm1::CheckBox2Click);
  OnToggle(CheckBox3, &TForm1::CheckBox3Click);
  OnClick(Button14, &TForm1::Button14Click);
  OnClick(ProgressButton, &TForm1::ProgressButtonClick);
  OnClick(SheetButton, &TForm1::SheetButtonClick);
  OnClick(Button2, &TForm1::Button2Click);
  OnClick(Button7, &TForm1::Button7Click);
  OnClick(Button10, &TForm1::Button10Click);
  OnClick(Button3, &TForm1::Button3Click);
  OnClick(Button6, &TForm1::Button6Click);
  // Unlike the other check boxes, this one uses clicked, so checking it from code does not open
  // its window.
  OnClick(StrokeCheckBox, &TForm1::StrokeCheckBoxClick);
  OnClick(BitBtn4, &TForm1::BitBtn4Click);
  OnClick(BitBtn5, &TForm1::BitBtn5Click);
  OnClick(BitBtn6, &TForm1::BitBtn6Click);
  OnClick(BitBtn7, &TForm1::BitBtn7Click);
  OnClick(BitBtn8, &TForm1::BitBtn8Click);
  OnClick(Button15, &TForm1::Button15Click);
  OnClick(Button8, &TForm1::Button8Click);
  OnClick(BitBtn11, &TForm1::BitBtn11Click);
  OnClick(BitBtn12, &TForm1::BitBtn12Click);
  OnClick(BitBtn13, &TForm1::BitBtn13Click);
  OnClick(Button9, &TForm1::Button9Click);
  OnClick(Button11, &TForm1::Button11Click);
  OnClick(BitBtn1, &TForm1::BitBtn1Click);
  OnClick(Button13, &TForm1::Button13Click);
  OnClick(Button12, &TForm1::Button12Click);
  OnClick(BitBtn9, &TForm1::BitBtn9Click);
  // The rows follow the selected kanji however the selection moves (click,
  // arrow keys, Home/End, press and drag); a click on the kanji already
  // selected shows its stored rows again.
  connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] { Guarded([this] { ListBox2Click(); }); });
  // A click on the kanji already selected changes no selection, so it needs this signal; a click
  // on another kanji sends both signals and runs ListBox2Click twice.
  connect(ListBox2, &QListWidget::itemClicked, this, [this] { Guarded([this] { ListBox2Click(); }); });
  // Only the teacher's changes count, typed or chosen from the list.
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { Guarded([this] { ComboBox1Change(); }); });
  connect(ComboBox1, &QComboBox::activated, this, [this] { Guarded([this] { ComboBox1Change(); }); });
  // The paint handler goes through Guarded like every other handler.
  PB->OnPaint = [this] { Guarded([this] { PBPaint(); }); };
}
