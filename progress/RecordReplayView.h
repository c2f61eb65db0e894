#pragma once
// A small window that replays one handwriting record from 結果: the strokes
// are drawn again point by point at a steady pace, and "もう一度" starts over.
// Beside the replay stands the stroke check of the record against the
// kanji's model trace, when that trace can be read. It only reads files.
#include "strokecheck/core/StrokeCheck.h"

#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace progress {

class RecordCanvas;

class RecordReplayView : public QWidget {
  Q_OBJECT
 public:
  // Reads the record; throws the platform's file errors when it cannot.
  // A model trace that is missing or unreadable leaves the check out.
  RecordReplayView(const QString& recordPath, const QString& modelTracePath, const QString& title,
                   QWidget* parent = nullptr);

  int StrokeCount() const { return int(strokes_.size()); }
  int PointsDrawn() const { return drawn_; }
  int PointTotal() const;
  bool Replaying() const { return timer_.isActive(); }
  // Draws the rest at once (the tests and a teacher in a hurry).
  void FinishReplay();
  void StartReplay();

  bool HasStrokeCheck() const { return hasStrokeCheck_; }
  const strokecheck::StrokeCheck& Check() const { return check_; }
  QStringList StrokeCheckFindings() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DrawNextPoint();
  QWidget* MakeStrokeCheckColumn(const QString& modelTracePath);

  std::vector<strokecheck::Polyline> record_;  // as written, in box pixels
  std::vector<std::vector<QPointF>> strokes_;
  int drawn_ = 0;
  QTimer timer_;
  RecordCanvas* canvas_;
  QPushButton* againButton_;
  bool hasStrokeCheck_ = false;
  strokecheck::StrokeCheck check_;
  QListWidget* findingsList_ = nullptr;
};

// Opens the replay of a record for the teacher, with its stroke check
// against the model trace at modelTracePath (empty: none).
void ShowRecordReplay(const QString& recordPath, const QString& modelTracePath, const QString& title,
                      QWidget* parent);

}  // namespace progress
