// What one pen move costs in the handwriting box, beside the floor: a bare
// QPainter::drawLine into an image of the same size.
#include "handwrite/THandwriteBox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kSide = 384;

// A slow circle of small steps, the kind of path a child's pen makes.
QPoint PathPoint(int64_t i) {
  const double a = double(i % 720) * M_PI / 360.0;
  return QPoint(192 + int(120 * std::cos(a)), 192 + int(120 * std::sin(a)));
}

struct Box {
  Box() {
    box = new THandwriteBox(&host);
    host.resize(kSide, kSide);
    box->setGeometry(0, 0, kSide, kSide);
    host.show();
    QCoreApplication::processEvents();
    box->PaintBoxMouseDown(Qt::LeftButton, Qt::LeftButton, 192, 192);
  }
  QWidget host;
  THandwriteBox* box;
};

// A move delivered as a real Qt mouse event to the paint box.
void BM_PenMoveEvent(benchmark::State& state) {
  Box b;
  int64_t i = 0;
  for (auto _ : state) {
    const QPoint p = PathPoint(i++);
    QMouseEvent move(QEvent::MouseMove, p, p, Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(b.box->PaintBox, &move);
    if (b.box->PointCount[0] >= kMaxPoints) b.box->PointCount[0] = 1;
  }
  QCoreApplication::processEvents();
}
BENCHMARK(BM_PenMoveEvent)->Unit(benchmark::kMicrosecond);

// The box's handler called directly.
void BM_PenMoveHandler(benchmark::State& state) {
  Box b;
  int64_t i = 0;
  for (auto _ : state) {
    const QPoint p = PathPoint(i++);
    b.box->PaintBoxMouseMove(Qt::NoButton, Qt::LeftButton, p.x(), p.y());
    if (b.box->PointCount[0] >= kMaxPoints) b.box->PointCount[0] = 1;
  }
  QCoreApplication::processEvents();
}
BENCHMARK(BM_PenMoveHandler)->Unit(benchmark::kMicrosecond);

// The floor: one line of the same pen into an image of the same size, with
// the painter kept open (the cheapest a line can be) ...
void BM_BareDrawLine(benchmark::State& state) {
  QImage image(kSide + 1, kSide + 1, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPoint last = PathPoint(0);
  int64_t i = 1;
  for (auto _ : state) {
    const QPoint p = PathPoint(i++);
    painter.drawLine(last, p);
    last = p;
  }
}
BENCHMARK(BM_BareDrawLine)->Unit(benchmark::kMicrosecond);

// ... and with a painter opened for the line, as a canvas call does.
void BM_BareDrawLineOwnPainter(benchmark::State& state) {
  QImage image(kSide + 1, kSide + 1, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPoint last = PathPoint(0);
  int64_t i = 1;
  for (auto _ : state) {
    const QPoint p = PathPoint(i++);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(last, p);
    last = p;
  }
}
BENCHMARK(BM_BareDrawLineOwnPainter)->Unit(benchmark::kMicrosecond);

}  // namespace
