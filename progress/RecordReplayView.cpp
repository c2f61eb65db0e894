#include "progress/RecordReplayView.h"

#include "app/core/LessonState.h"
#include "handwrite/core/StrokeTrace.h"
#include "platform/StringList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace progress {

// Shows the strokes drawn so far, scaled to keep their place in the box
// they were written in.
class RecordCanvas : public QWidget {
 public:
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
    const qreal scale = side / (extent_ * 1.05);
    painter.setPen(QPen(Qt::black, std::max<qreal>(3, side / 60), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    int left = drawn_;
    for (const auto& stroke : strokes_) {
      if (left <= 0) break;
      QPolygonF line;
      for (size_t i = 0; i < stroke.size() && left > 0; ++i, --left) line << stroke[i] * scale;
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

std::vector<std::vector<QPointF>> ReadRecord(const QString& path) {
  struct Trace {
    int x[kMaxStrokes][kMaxPoints];
    int y[kMaxStrokes][kMaxPoints];
    int strokeCount = 0;
    int pointCount[kMaxStrokes] = {};
  };
  auto trace = std::make_unique<Trace>();
  TStringList lines;
  lines.LoadFromFile(path);
  ReadStrokeTrace(lines, path, trace->x, trace->y, trace->strokeCount, trace->pointCount, 1);
  std::vector<std::vector<QPointF>> strokes(size_t(trace->strokeCount));
  for (int s = 0; s < trace->strokeCount; ++s)
    for (int j = 0; j < trace->pointCount[s]; ++j) strokes[size_t(s)].emplace_back(trace->x[s][j], trace->y[s][j]);
  return strokes;
}

}  // namespace

RecordReplayView::RecordReplayView(const QString& recordPath, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), strokes_(ReadRecord(recordPath)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  canvas_ = new RecordCanvas(strokes_, drawn_, this);
  canvas_->setAccessibleName(QStringLiteral("書字の再生"));
  againButton_ = new QPushButton(QStringLiteral("もう一度"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(title, this));
  layout->addWidget(canvas_, 1);
  layout->addWidget(againButton_);
  resize(380, 440);
  timer_.setInterval(12);
  connect(&timer_, &QTimer::timeout, this, &RecordReplayView::DrawNextPoint);
  connect(againButton_, &QPushButton::clicked, this, &RecordReplayView::StartReplay);
  StartReplay();
}

int RecordReplayView::PointTotal() const {
  int total = 0;
  for (const auto& stroke : strokes_) total += int(stroke.size());
  return total;
}

void RecordReplayView::StartReplay() {
  drawn_ = 0;
  canvas_->update();
  if (PointTotal() > 0) timer_.start();
}

void RecordReplayView::FinishReplay() {
  timer_.stop();
  drawn_ = PointTotal();
  canvas_->update();
}

void RecordReplayView::DrawNextPoint() {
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

void ShowRecordReplay(const QString& recordPath, const QString& title, QWidget* parent) {
  auto* view = new RecordReplayView(recordPath, title, parent);
  view->show();
  // The stroke check of this record is to be opened here once it exists.
}

}  // namespace progress
