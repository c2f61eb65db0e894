/*
 * Builds the replay window. The constructor reads the record into record_ and converts it to
 * QPointF strokes, which a RecordCanvas draws by reference. A 12 ms timer advances drawn_ by one
 * point per tick and repaints the canvas each time. When the model trace can be read, a column
 * beside the replay shows the stroke check's drawing and findings. StartReplay, DrawNextPoint and
 * FinishReplay only set drawn_ and the timer; the canvas reads drawn_ on each paint, so update()
 * is the only signal it needs.
 */
#include "progress/RecordReplayView.h"

#include "platform/Errors.h"
#include "strokecheck/StrokeCheckWindow.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/Findings.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace progress {

// Shows the strokes drawn so far, scaled to keep their place in the box
// they were written in.
class RecordCanvas : public QWidget {
 public:
  // Holds references to the view's strokes_ and drawn_, not copies. The canvas is a child of the
  // view and is destroyed with it, and it sees each new drawn_ on its next paint. extent_ is the
  // largest x or y of any point and starts at 1, so the scale never divides by zero.
  RecordCanvas(const std::vector<std::vector<QPointF>>& strokes, const int& drawn, QWidget* parent)
      : QWidget(parent), strokes_(strokes), drawn_(drawn) {
    setMinimumSize(300, 300);
    for (const auto& stroke : strokes_)
      for (const QPointF& point : stroke) extent_ = std::max({extent_, point.x(), point.y()});
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) - 2;
    painter.fillRect(QRectF(0, 0, side, side), Qt::white);
    painter.setPen(QPen(QColor(192, 192, 192), 1));
    painter.drawRect(QRectF(0, 0, side, side));
    painter.drawLine(QPointF(side / 2, 0), QPointF(side / 2, side));
    painter.drawLine(QPointF(0, side / 2), QPointF(side, side / 2));
    // The 1.05 leaves a margin. With extent 200 and side 298, scale is 298/210 ≈ 1.42, so the
    // farthest point lands near 284, inside the box.
    const qreal scale = side / (extent_ * 1.05);
    painter.setPen(QPen(Qt::black, std::max<qreal>(3, side / 60), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // left counts the points still allowed across the strokes in order. With strokes of 3 and 4
    // points and drawn_ 5, the first stroke is drawn whole and the second up to its second point.
    int left = drawn_;
    for (const auto& stroke : strokes_) {
      if (left <= 0) break;
      QPolygonF line;
      for (size_t i = 0; i < stroke.size() && left > 0; ++i, --left) line << stroke[i] * scale;
      // A lone point makes a polyline with no segment, so it is also drawn as a dot to stay
      // visible.
      if (line.size() == 1) painter.drawPoint(line.front());
      painter.drawPolyline(line);
    }
  }

 private:
  const std::vector<std::vector<QPointF>>& strokes_;
  const int& drawn_;
  qreal extent_ = 1;
};

namespace {

std::vector<std::vector<QPointF>> PointsOf(const std::vector<strokecheck::Polyline>& strokes) {
  std::vector<std::vector<QPointF>> points(strokes.size());
  for (size_t s = 0; s < strokes.size(); ++s)
    for (const strokecheck::Point& p : strokes[s]) points[s].emplace_back(p.x, p.y);
  return points;
}

}  // namespace

RecordReplayView::RecordReplayView(const QString& recordPath, const QString& modelTracePath, const QString& title,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), record_(strokecheck::ReadTraceFile(recordPath)), strokes_(PointsOf(record_)) {
  // The view is created with new and not kept anywhere, so closing it, Escape included, is what
  // frees it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  canvas_ = new RecordCanvas(strokes_, drawn_, this);
  canvas_->setAccessibleName(QStringLiteral("書字の再生"));
  againButton_ = new QPushButton(QStringLiteral("もう一度"), this);
  auto* replayColumn = new QVBoxLayout;
  replayColumn->addWidget(new QLabel(title, this));
  replayColumn->addWidget(canvas_, 1);
  replayColumn->addWidget(againButton_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(replayColumn, 1);
  if (QWidget* checkColumn = MakeStrokeCheckColumn(modelTracePath)) {
    layout->addWidget(checkColumn, 1);
    resize(780, 460);
  } else {
    resize(380, 440);
  }
  timer_.setInterval(12);
  connect(&timer_, &QTimer::timeout, this, &RecordReplayView::DrawNextPoint);
  connect(againButton_, &QPushButton::clicked, this, &RecordReplayView::StartReplay);
  StartReplay();
}

QWidget* RecordReplayView::MakeStrokeCheckColumn(const QString& modelTracePath) {
  using namespace strokecheck;
  // Without a readable model trace the view is a replay alone: check_ stays default,
  // hasStrokeCheck_ stays false and findingsList_ stays null.
  if (modelTracePath.isEmpty() || !QFileInfo::exists(modelTracePath)) return nullptr;
  Writing model{{}, kModelFileBoxWidth};
  try {
    model.strokes = ReadTraceFile(modelTracePath);
  } catch (const EPlatformError&) {
    return nullptr;  // a damaged model: the replay alone
  }
  // A record does not keep the width of the box it was written in (the box
  // follows the main window's size), so the check fits the writing by its
  // own extent, as kanjicheck does without --box-width.
  check_ = CheckWriting(model, Writing{record_, 0});
  hasStrokeCheck_ = true;

  auto* column = new QWidget(this);
  auto* title = new QLabel(QStringLiteral("書字チェック（お手本と比べて）"), column);
  auto* writingView = new StrokeCheckView(StrokeCheckView::Content::WritingOverModel, column);
  writingView->setAccessibleName(QStringLiteral("書いた字"));
  writingView->Display(InWidthsOfItsSquare(model), record_, check_);
  auto* legend = new QLabel(StrokeCheckView::LegendText(), column);
  legend->setTextFormat(Qt::RichText);
  legend->setWordWrap(true);
  findingsList_ = new QListWidget(column);
  findingsList_->setAccessibleName(QStringLiteral("チェックの結果"));
  findingsList_->setFocusPolicy(Qt::NoFocus);
  findingsList_->addItems(FindingsInWords(check_));
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(title);
  layout->addWidget(writingView, 3);
  layout->addWidget(legend);
  layout->addWidget(findingsList_, 1);
  return column;
}

QStringList RecordReplayView::StrokeCheckFindings() const {
  QStringList lines;
  // findingsList_ is null when there is no check column, so the result is then an empty list.
  for (int i = 0; findingsList_ && i < findingsList_->count(); ++i) lines << findingsList_->item(i)->text();
  return lines;
}

int RecordReplayView::PointTotal() const {
  int total = 0;
  for (const auto& stroke : strokes_) total += int(stroke.size());
  return total;
}

void RecordReplayView::StartReplay() {
  drawn_ = 0;
  canvas_->update();
  // An empty record leaves the timer off, so Replaying() is false at once and nothing ticks.
  if (PointTotal() > 0) timer_.start();
}

void RecordReplayView::FinishReplay() {
  timer_.stop();
  drawn_ = PointTotal();
  canvas_->update();
}

void RecordReplayView::DrawNextPoint() {
  // One point per tick; the timer stops on the tick that reaches the total.
  if (++drawn_ >= PointTotal()) timer_.stop();
  canvas_->update();
}

void RecordReplayView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ShowRecordReplay(const QString& recordPath, const QString& modelTracePath, const QString& title,
                      QWidget* parent) {
  auto* view = new RecordReplayView(recordPath, modelTracePath, title, parent);
  view->show();
}

}  // namespace progress
