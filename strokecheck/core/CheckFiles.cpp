#include "strokecheck/core/CheckFiles.h"

#include "handwrite/core/StrokeTrace.h"
#include "strokecheck/core/Findings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace strokecheck {

std::vector<Polyline> ReadTraceFile(const QString& path) { return StrokesOf(TraceStrokes(*ReadStrokeTraceFile(path, 1))); }

std::vector<Polyline> StrokesOf(const std::vector<std::vector<QPoint>>& traceStrokes) {
  std::vector<Polyline> strokes;
  for (const std::vector<QPoint>& points : traceStrokes) {
    // A stroke of no points (a count of 0 in the file) is no stroke.
    if (points.empty()) continue;
    Polyline stroke;
    for (const QPoint& p : points) stroke.push_back({double(p.x()), double(p.y())});
    strokes.push_back(stroke);
  }
  return strokes;
}

namespace {

QByteArray NumberList(const std::vector<int>& numbers) {
  QByteArray out = "[";
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i) out += ", ";
    out += QByteArray::number(numbers[i]);
  }
  return out + "]";
}

QByteArray Quoted(const QString& text) {
  // A one-element array gives the string in JSON's quoting; the brackets
  // are cut off again.
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

}  // namespace

QByteArray ToJson(const StrokeCheck& check) {
  QByteArray out;
  out += "{\"model_strokes\": " + QByteArray::number(check.modelStrokeCount) +
         ", \"written_strokes\": " + QByteArray::number(check.writtenStrokeCount) + ",\n";
  out += " \"written\": [";
  for (size_t i = 0; i < check.written.size(); ++i) {
    const WrittenStroke& w = check.written[i];
    if (i) out += ", ";
    out += "{\"number\": " + QByteArray::number(w.number) + ", \"model\": " + NumberList(w.modelStrokes) +
           ", \"order\": \"" + (w.wrongOrder ? "wrong" : "ok") + "\", \"direction\": \"" +
           (w.reversed ? "reversed" : "ok") + "\", \"shape\": \"" + (w.shapeOff ? "off" : "ok") +
           "\", \"distance\": " + QByteArray::number(w.distance, 'f', 2) + "}";
  }
  out += "],\n";
  out += " \"missing\": " + NumberList(check.missing) + ", \"extra\": " + NumberList(check.extra) +
         ", \"split\": [";
  for (size_t i = 0; i < check.split.size(); ++i) {
    if (i) out += ", ";
    out += "[" + QByteArray::number(check.split[i].modelStroke) + ", " +
           NumberList(check.split[i].writtenStrokes) + "]";
  }
  out += "],\n";
  out += " \"messages\": [";
  const QStringList messages = FindingsInWords(check);
  for (int i = 0; i < messages.size(); ++i) {
    if (i) out += ", ";
    out += Quoted(messages[i]);
  }
  out += "]}\n";
  return out;
}

}  // namespace strokecheck
