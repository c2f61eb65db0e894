#pragma once
// The main window over fake dialogs and pauses, with the model paint box
// at a chosen size, and small traces built in the test.
#include "app/TForm1.h"
#include "handwrite/core/StrokeTrace.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QColor>
#include <QPoint>
#include <gtest/gtest.h>
#include <initializer_list>

// A stroke trace in the layout the drawings take, built stroke by stroke.
struct Trace : StrokeTrace {
  Trace& Stroke(std::initializer_list<QPoint> points) {
    const int s = strokeCount++;
    for (const QPoint& p : points) {
      x[s][pointCount[s]] = p.x();
      y[s][pointCount[s]] = p.y();
      ++pointCount[s];
    }
    return *this;
  }
  // A straight stroke from `from` in `count` steps of `step`.
  Trace& Line(QPoint from, QPoint step, int count) {
    const int s = strokeCount++;
    for (int j = 0; j <= count; ++j) {
      x[s][j] = from.x() + j * step.x();
      y[s][j] = from.y() + j * step.y();
    }
    pointCount[s] = count + 1;
    return *this;
  }
};

class ModelWindow : public ::testing::Test {
 protected:
  TestPlatform tp;
  TempHome home;
  TForm1 form{tp.platform};

  // The model paint box at w × h while the window stays hidden (its width
  // and height are what the drawings measure by).
  void SizeModelBox(int w, int h) {
    form.PN->setGeometry(0, 0, w, h);
    form.PB->setGeometry(0, 0, w, h);
  }
  // The window shown with the model panel at w × h, its image made, and the
  // repaint that showing it asks for run.
  void ShowModelBox(int w, int h) {
    form.show();
    QApplication::processEvents();
    form.PN->setGeometry(10, 10, w, h);
    form.PN->show();
    QApplication::processEvents();
    ASSERT_EQ(form.PB->width(), w);
    ASSERT_EQ(form.PB->Image().width(), w);
  }
  std::vector<int>& Sleeps() { return tp.pacer.sleeps; }
};

inline QRgb Rgb(TColor color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

inline QRgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

// Pauses of one stroke: 400 before it, then those given.
inline std::vector<int> Pauses(std::initializer_list<std::initializer_list<int>> strokes) {
  std::vector<int> out;
  for (auto stroke : strokes) {
    out.push_back(400);
    out.insert(out.end(), stroke.begin(), stroke.end());
  }
  return out;
}
