#pragma once
// A small window that replays one handwriting record from 結果: the strokes
// are drawn again point by point at a steady pace, and "もう一度" starts over.
// It only reads the record.
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

namespace progress {

class RecordCanvas;

class RecordReplayView : public QWidget {
  Q_OBJECT
 public:
  // Reads the record; throws the platform's file errors when it cannot.
  RecordReplayView(const QString& recordPath, const QString& title, QWidget* parent = nullptr);

  int StrokeCount() const { return int(strokes_.size()); }
  int PointsDrawn() const { return drawn_; }
  int PointTotal() const;
  bool Replaying() const { return timer_.isActive(); }
  // Draws the rest at once (the tests and a teacher in a hurry).
  void FinishReplay();
  void StartReplay();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DrawNextPoint();

  std::vector<std::vector<QPointF>> strokes_;
  int drawn_ = 0;
  QTimer timer_;
  RecordCanvas* canvas_;
  QPushButton* againButton_;
};

// Opens the replay of a record for the teacher; the stroke check of the
// record, once it exists, is shown beside it from here.
void ShowRecordReplay(const QString& recordPath, const QString& title, QWidget* parent);

}  // namespace progress
