#pragma once
// The main window: every control of the lesson screen, the lesson state
// (inherited as plain data) and one handler per control event. Handler
// definitions live in the folder of their subsystem:
//   app/          construction, FormCreate, FormResize, window switches
//   handwrite/    PrepareWriteBox
//   model/        model load, paced drawing, replay buttons
//   registration/ catalogue, dictionary, editor, registration files
//   lesson/       task buttons, start button, model and rewrite buttons
//   records/      scoring, writing records, results file
// and beyond the design:
//   strokecheck/  the 書字チェック window
//   progress/     the progress window
//   sheets/       practice sheets
//   recovery/     the keeper of the results (Keeper), given by app/main.cpp
#include "app/Controls.h"
#include "app/ResultsKeeping.h"
#include "app/core/LessonState.h"
#include "handwrite/THandwriteBox.h"
#include "platform/PaintSurface.h"
#include "platform/Random.h"
#include "platform/Seams.h"

#include <QWidget>
#include <functional>

class TForm1 : public QWidget, public LessonState {
  Q_OBJECT
 public:
  explicit TForm1(Platform& platform, QWidget* parent = nullptr);

  // --- Controls on the window ---
  TButton* Button1;       // もどる
  TLabel* Label22;        // progress "i /  n"
  TCheckBox* CheckBox1;   // 漢字設定
  TBitBtn* BitBtn10;      // はじめ！
  TRadioGroup* RadioGroup1;  // 利き手
  TCheckBox* CheckBox4;   // 消す
  TPanel* Panel2;         // lesson controls
  TCheckBox* CheckBox2;   // 操作説明
  TMemo* Memo1;           // help memo
  TPanel* Panel1;         // registration editor
  TPanel* PN;             // model panel
  TPaintBox* PB;          // model paint box, fills PN
  TBitBtn* BitBtn2;       // prompt
  TBitBtn* BitBtn3;       // answer aid
  TCheckBox* CheckBox3;   // 書字の再生
  TPanel* Panel4;         // response replay
  TCheckBox* StrokeCheckBox = nullptr;  // 書字チェック (strokecheck/)
  TLabel* Label21;        // 課題セットごとに記録
  TButton* Button14;      // 結果の記録
  TButton* ProgressButton;  // 成績の推移: the progress window (progress/)
  TButton* SheetButton;     // 練習プリント: practice sheets to print (sheets/)
  TPanel* Panel3;         // scoring
  TButton* Button2;       // hidden: model load-and-show
  TButton* Button7;       // hidden: catalogue load
  TButton* Button10;      // hidden: dictionary load
  TOpenDialog OpenDialog1;

  // Panel4
  TButton* Button3;  // 反応再生
  TButton* Button6;  // 反応読込
  // Panel2
  TLabel* Label15;   // 反復回数
  TComboBox* ComboBox8;
  TRadioButton* RadioButton1;  // 応答補助（全表示）
  TRadioButton* RadioButton2;  // 後２区消
  TRadioButton* RadioButton4;  // 後1区消
  TRadioButton* RadioButton3;  // 応答補助　なし
  TBitBtn* BitBtn4;  // 漢字⇒⇒読み
  TBitBtn* BitBtn5;  // 漢字⇒区ことば
  TBitBtn* BitBtn6;  // 読み⇒区ことば
  TBitBtn* BitBtn7;  // 区ことば⇒書字
  TBitBtn* BitBtn8;  // 読み⇒書字
  TButton* Button15;  // モデルをよく見て！
  TButton* Button8;   // 再度書いて！
  // Panel3
  TLabel* Label20;   // 結果の記録
  TLabel* Label16;   // ＊問中＊問です
  TBitBtn* BitBtn11;  // 正答
  TBitBtn* BitBtn12;  // NR
  TLabel* Label17;   // ＊問正答です
  TButton* Button9;  // 書字記録
  TBitBtn* BitBtn13;  // WA
  // Panel1
  TButton* Button11;  // リスト指定のクリア
  TLabel* Label12;
  TLabel* Label13;   // 確定漢字：
  TLabel* Label14;
  TLabel* Label18;
  TEdit* Edit1;      // kanji typed directly
  TBitBtn* BitBtn1;  // 設定⇒
  TListBox* ListBox2;
  TButton* Button13;  // 確定
  TLabel* Label1;
  TComboBox* ComboBox1;  // segment count
  TLabel* Label2;
  TEdit* Edit2;      // reading
  TLabel* Label3;
  TComboBox* ComboBox2;
  TComboBox* ComboBox3;
  TComboBox* ComboBox4;
  TComboBox* ComboBox5;
  TComboBox* ComboBox6;
  TComboBox* ComboBox7;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TEdit* Edit3;
  TEdit* Edit4;
  TEdit* Edit5;
  TEdit* Edit6;
  TEdit* Edit7;
  TEdit* Edit8;
  TLabel* Label6;
  TEdit* Edit9;      // the child's name
  TButton* Button12;  // 一括記録
  TLabel* Label19;
  TBitBtn* BitBtn9;  // 登録情報の読込
  TLabel* Label11;

  // --- Controls made at start-up and arrays of controls ---
  THandwriteBox* WriteBox = nullptr;
  TListBox* GradeList[kGrades] = {};
  TComboBox* SegEndCombo[kEditorRows] = {};
  TEdit* SegWordEdit[kEditorRows] = {};
  TLabel* SegLabel[kEditorRows] = {};

  // The stop request of the paced drawings: above 0 asks a drawing to end
  // after its current stroke.
  int Tag = 0;

  // --- Start-up and window (app/) ---
  void FormCreate();
  void FormResize();
  void Button1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();

  // --- Handwriting box (handwrite/) ---
  void PrepareWriteBox();

  // --- Model traces, drawing, replay (model/) ---
  void LoadModel(const AnsiString& kanji, int width);
  void ShowModel(int position);  // the model load-and-show
  void Button2Click();
  void PBPaint();
  void DrawStrokeRange(TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
                       int strokeCount, const int pointCount[], int first, int end);
  // The same picture as DrawStrokeRange at once: no pause, nothing else run
  // meanwhile, the stop request untouched. A repaint of the model uses it.
  void RedrawStrokeRange(TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
                         int strokeCount, const int pointCount[], int first, int end);
  void ReplayStrokes(TCanvas& canvas, const int x[][kMaxPoints], const int y[][kMaxPoints],
                     int strokeCount, const int pointCount[]);
  void Button3Click();
  void Button6Click();
  void StrokeCheckBoxClick();  // strokecheck/: shows the 書字チェック window
  // Paced drawings in progress. While it is above 0 the start, task, model,
  // score and writing record buttons are shown disabled and their presses
  // are refused.
  int DrawingDepth = 0;
  // Model range used by a repaint of the model: that of the position last
  // loaded (0 and 0 while none is loaded).
  int PaintModelFrom = 0;
  int PaintModelTo = 0;

  // --- Registration (registration/) ---
  void Button7Click();
  void Button10Click();
  void CheckBox1Click();
  void BitBtn1Click();
  void ListBox2Click();
  void ComboBox1Change();
  void Button11Click();
  void Button13Click();
  void Button12Click();
  void BitBtn9Click();

  // --- Lessons (lesson/) ---
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void SeedRandom();
  void ShuffleItems(int count);
  void BitBtn10Click();
  void Button15Click();
  void Button8Click();
  TRandom Random;

  // --- Records (records/) ---
  void BitBtn11Click();
  void BitBtn13Click();
  void BitBtn12Click();
  void Button9Click();
  void Button14Click();
  // Keeps kept sets from being lost or put under the wrong child: the
  // questions on closing and on a change of 児名, the recovery record
  // (recovery/). None in a window made without it (a test's): nothing is
  // kept or asked.
  IResultsKeeper* Keeper = nullptr;

  // --- Progress (progress/) ---
  void ProgressButtonClick();

  // --- Practice sheets (sheets/) ---
  void SheetButtonClick();

  Platform& platform() { return platform_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // However the window is closed (もどる, the title bar, Alt+F4), a drawing
  // in progress is asked to stop.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();      // app/TForm1Controls.cpp: the designed controls
  void ConnectHandlers();     // app/TForm1Controls.cpp: control events -> handlers
  // Runs a handler through the guard that reports the errors it raises.
  void Guarded(const std::function<void()>& handler);
  void OnClick(QAbstractButton* button, void (TForm1::*handler)());
  // A check box's click handler runs on every change of its state: a click,
  // the Space key, an accessibility tool's toggle.
  void OnToggle(QAbstractButton* checkBox, void (TForm1::*handler)());
  void NameForAccessibility();  // app/TForm1Controls.cpp

  Platform& platform_;
};
