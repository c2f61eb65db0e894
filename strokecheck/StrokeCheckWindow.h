#pragma once
// The 書字チェック window: the check of the writing now in the handwriting
// box against the loaded model, for the teacher. Non-modal, so it can sit
// on a second screen; it remembers its place (a portable home keeps it in
// the home's kanjilesson.ini, an installed one in the teacher's settings).
//
//   お手本           the model, stroke numbers at each start
//   書いた字         the model in light grey, the child's strokes over it,
//                    numbered in writing order and coloured by verdict
//   loaded record    for a record loaded with 反応読込, the kanji of its
//                    file name, whose model it is checked against
//   which judgement  the writing so far (at each pen-up, until it has as
//                    many strokes as the model) or the finished writing
//                    (then, and at はじめ！, 書字記録 and 反応読込)
//   findings list    the most important first
//   書き順だけ／書き順と形  whether the form the strokes make is judged too
//                    (the default), remembered like the window's place
//   書き順の再生     plays the child's strokes beside the model's, stroke
//                    for stroke, so the order can be watched again
#include "strokecheck/core/StrokeCheck.h"

#include <QTimer>
#include <QWidget>
#include <map>

class TForm1;
class QComboBox;
class QListWidget;
class QPushButton;
class QLabel;

namespace strokecheck {

// One drawing of the window: the model and, optionally, a writing fitted
// onto it. During a replay only the strokes up to a point are drawn.
class StrokeCheckView : public QWidget {
  Q_OBJECT
 public:
  enum class Content { ModelOnly, WritingOverModel };
  StrokeCheckView(Content content, QWidget* parent);

  void Display(const std::vector<Polyline>& modelStrokes, const std::vector<Polyline>& writtenStrokes,
            const StrokeCheck& check);
  // Draw strokes before `stroke` whole and `share` (0 to 1) of `stroke`;
  // a negative stroke draws everything.
  void SetProgress(int stroke, double share);

  // The colour a written stroke is drawn in for its verdict.
  static QColor VerdictColour(const WrittenStroke& verdict, const StrokeCheck& check);
  // The colours' meanings, as rich text for a label under the drawing.
  static QString LegendText();
  // The colour of the marks on the strokes a form finding concerns.
  static QColor FormColour();
  // The written strokes (0-based) standing for model strokes a form
  // finding concerns: the ones marked.
  static std::vector<int> FormMarked(const StrokeCheck& check);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Content content_;
  std::vector<Polyline> model_;    // in widths of the model's square
  std::vector<Polyline> written_;  // fitted onto the model
  StrokeCheck check_;
  int progressStroke_ = -1;
  double progressShare_ = 1;
};

class StrokeCheckWindow : public QWidget {
  Q_OBJECT
 public:
  // The window watches `form`'s handwriting box and its loaded model.
  explicit StrokeCheckWindow(TForm1& form);
  ~StrokeCheckWindow() override;

  // Checks the box's strokes against the model and shows the result: the
  // writing so far, or (Stage::Complete) the writing as finished.
  void Refresh(Stage stage = Stage::InProgress);
  const StrokeCheck& Check() const { return check_; }
  QStringList Findings() const;
  // Which judgement is shown, as the window says it.
  QString StageText() const;
  // Which kanji a handwriting record loaded with 反応読込 is checked
  // against (the one its file name gives); empty for any other writing.
  QString SubjectText() const;

  // Before it is shown: the place the teacher last gave it, or the first
  // place (strokecheck/core/WindowPlace.h).
  void PlaceBeforeShowing();
  static constexpr QSize kWantedSize{900, 420};

  // Whether the form the strokes make is judged (書き順と形), or order,
  // direction and count only (書き順だけ). Remembered.
  bool JudgesForm() const;
  void SetJudgesForm(bool judged);

  // The replay: one step per timer tick; tests step it themselves.
  void StartReplay();
  bool Replaying() const { return replayTimer_.isActive(); }
  void ReplayStep();
  // Ticks given to each stroke of the replay, and the tick in ms.
  static constexpr int kReplayTicksPerStroke = 25;
  static constexpr int kReplayTickMs = 20;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The look-alikes of `kanji` (LookAlikeList.h), read from the traces
  // folder the first time they are asked for; none when the list or a
  // trace it names cannot be read.
  const std::vector<LookAlike>& LookAlikesFor(const QString& kanji);

  TForm1& form_;
  // The box's first stroke of the writing checked: 再度書いて！ whitens the
  // display but the box keeps the earlier strokes.
  int firstStroke_ = 0;
  // After はじめ！ the finished writing's verdict stays until the child's
  // first stroke of the next one.
  bool holdFinished_ = false;
  StrokeCheck check_;
  std::map<QString, std::vector<LookAlike>> lookAlikes_;  // by kanji, as read
  Stage lastStage_ = Stage::InProgress;  // of the last refresh, for a change of what is judged
  QComboBox* judges_;
  QLabel* stage_;
  QLabel* subject_;  // which kanji a loaded handwriting record is checked against
  StrokeCheckView* modelView_;
  StrokeCheckView* writingView_;
  QListWidget* findingsList_;
  QLabel* legend_;
  QPushButton* replayButton_;
  QTimer replayTimer_;
  int replayTick_ = 0;
};

// Shows or hides the window for `form`, making it on first use. The
// handler of the main window's 書字チェック box.
void ShowStrokeCheck(TForm1& form, bool shown);

}  // namespace strokecheck
