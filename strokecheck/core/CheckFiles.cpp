/*
 * Reads stroke trace files into point lists and writes a StrokeCheck verdict as hand-built JSON
 * text. ToJson writes the fields in a fixed order: the stroke counts, one object per written
 * stroke, the missing, extra and split lists, the form judgement with its findings, and last the
 * messages from FindingsInWords. The helpers in the unnamed namespace build JSON fragments from
 * number lists, enum values and strings. Only strings go through QJsonDocument for their quoting;
 * everything else is joined in as text.
 */
#include "strokecheck/core/CheckFiles.h"

#include "handwrite/core/StrokeTrace.h"
#include "strokecheck/core/Findings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace strokecheck {

// The file's strokes go through StrokesOf, so empty strokes are dropped here as well.
std::vector<Polyline> ReadTraceFile(const QString& path) { return StrokesOf(TraceStrokes(*ReadStrokeTraceFile(path, 1))); }

std::vector<Polyline> StrokesOf(const std::vector<std::vector<QPoint>>& traceStrokes) {
  std::vector<Polyline> strokes;
  for (const std::vector<QPoint>& points : traceStrokes) {
    // A stroke of no points (a count of 0 in the file) is no stroke.
    if (points.empty()) continue;
    Polyline stroke;
    // Integer trace coordinates become doubles, and the points keep their order.
    for (const QPoint& p : points) stroke.push_back({double(p.x()), double(p.y())});
    strokes.push_back(stroke);
  }
  return strokes;
}

namespace {

// An empty vector gives "[]"; for example {2, 5} gives "[2, 5]".
QByteArray NumberList(const std::vector<int>& numbers) {
  QByteArray out = "[";
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i) out += ", ";
    out += QByteArray::number(numbers[i]);
  }
  return out + "]";
}

// The name written into a finding's "kind" field. The names are plain literals, so they need no
// quoting.
const char* KindName(FormKind kind) {
  switch (kind) {
    case FormKind::Length: return "length";
    case FormKind::End: return "end";
    case FormKind::Contact: return "contact";
    case FormKind::StrokePlace: return "stroke_place";
    case FormKind::PartPlace: return "part_place";
    case FormKind::PartSize: return "part_size";
    case FormKind::PartMirrored: return "part_mirrored";
    case FormKind::LooksLike: return "looks_like";
  }
  return "";
}

// The names written into the "model" and "written" fields of a form finding.
const char* StateName(FormState state) {
  switch (state) {
    case FormState::Longer: return "longer";
    case FormState::NotLonger: return "not_longer";
    case FormState::SticksOut: return "sticks_out";
    case FormState::StopsAt: return "stops";
    case FormState::Crosses: return "crosses";
    case FormState::Touches: return "touches";
    case FormState::Apart: return "apart";
    case FormState::Placed: return "placed";
    case FormState::Moved: return "moved";
    case FormState::Sized: return "sized";
    case FormState::Larger: return "larger";
    case FormState::Smaller: return "smaller";
    case FormState::AsModel: return "as_model";
    case FormState::Mirrored: return "mirrored";
    case FormState::ModelKanji: return "model_kanji";
    case FormState::OtherKanji: return "other_kanji";
  }
  return "";
}

// Declared here so that FormFindingJson, above its definition, can use it.
QByteArray Quoted(const QString& text);

// Optional fields appear only where they apply: "end" for End findings, "part" and "word" when
// part is positive, and "kanji" for LooksLike findings.
QByteArray FormFindingJson(const FormFinding& f) {
  QByteArray out = "{\"kind\": \"" + QByteArray(KindName(f.kind)) + "\", \"strokes\": " + NumberList(f.strokes);
  if (f.kind == FormKind::End) out += QByteArray(", \"end\": \"") + (f.atStart ? "start" : "end") + "\"";
  if (f.part > 0) out += ", \"part\": " + QByteArray::number(f.part) + ", \"word\": " + Quoted(f.partWord);
  if (f.kind == FormKind::LooksLike) out += ", \"kanji\": " + Quoted(f.otherKanji);
  // Mean squared distances are small: two places would show none of them.
  const bool squares = f.kind == FormKind::LooksLike || f.byLookAlike;
  // For example 0.00123 prints as 0.00 with two places and as 0.0012 with four.
  const int places = squares ? 4 : 2;
  if (f.byLookAlike) out += ", \"by\": \"look_alike\"";
  out += QByteArray(", \"model\": \"") + StateName(f.model) + "\", \"written\": \"" + StateName(f.written) +
         "\", \"model_measure\": " + QByteArray::number(f.modelMeasure, 'f', places) +
         ", \"written_measure\": " + QByteArray::number(f.writtenMeasure, 'f', places) + "}";
  return out;
}

// Messages and kanji are non-ASCII and may hold quotes or backslashes, so the quoting is left to
// QJsonDocument.
QByteArray Quoted(const QString& text) {
  // A one-element array gives the string in JSON's quoting; the brackets
  // are cut off again.
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  // For example the text a"b gives ["a\"b"], and cutting one byte from each end leaves "a\"b" with
  // its quotes.
  return array.mid(1, array.size() - 2);
}

}  // namespace

// The groups are separated by ",\n", so every group starts on a line of its own, and the text ends
// with a line break.
QByteArray ToJson(const StrokeCheck& check) {
  QByteArray out;
  out += "{\"model_strokes\": " + QByteArray::number(check.modelStrokeCount) +
         ", \"written_strokes\": " + QByteArray::number(check.writtenStrokeCount) + ",\n";
  out += " \"written\": [";
  for (size_t i = 0; i < check.written.size(); ++i) {
    const WrittenStroke& w = check.written[i];
    if (i) out += ", ";
    // Each flag becomes a word: "wrong" or "ok" for order, "reversed" or "ok" for direction, and
    // "off" or "ok" for shape. The distance is printed with two places.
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
    // Each split is written as [model stroke, [written strokes]].
    out += "[" + QByteArray::number(check.split[i].modelStroke) + ", " +
           NumberList(check.split[i].writtenStrokes) + "]";
  }
  out += "],\n";
  out += QByteArray(" \"form_judged\": ") + (check.formJudged ? "true" : "false") + ", \"form\": [";
  for (size_t i = 0; i < check.form.size(); ++i) {
    if (i) out += ", ";
    out += FormFindingJson(check.form[i]);
  }
  out += "],\n";
  out += " \"messages\": [";
  // The messages are the same lines the teacher sees, quoted one by one.
  const QStringList messages = FindingsInWords(check);
  for (int i = 0; i < messages.size(); ++i) {
    if (i) out += ", ";
    out += Quoted(messages[i]);
  }
  out += "]}\n";
  return out;
}

}  // namespace strokecheck
