/*
 * Reads the segment dictionary four lines at a time into parallel LessonState arrays. Capacity is
 * checked per entry and segment fields per line, each before anything from it is stored. DictCount
 * is written only once, after the last entry.
 */
#include "registration/core/Dictionary.h"

#include "platform/Convert.h"
#include "platform/Errors.h"

namespace {

// Lines are numbered from 1 in messages, as a text editor shows them.
void CheckSegmentFields(const TStringList& fields, int lineIndex) {
  // The first field is the label, so the segment count is the field count minus one.
  if (fields.Count() - 1 > kMaxSegments)
    throw ECapacityError(QStringLiteral("区分辞書の %1 行目に区分が %2 個あります。1 つの漢字の区分は %3 個までです。")
                             .arg(lineIndex + 1)
                             .arg(fields.Count() - 1)
                             .arg(kMaxSegments));
}

}  // namespace

void LoadDictionary(LessonState& state, const TStringList& lines) {
  TStringList fields;
  int entry = 0;
  int line = 0;
  while (line < lines.Count()) {
    // Checked before an entry's lines are read, so the message names the first line that was not
    // taken.
    if (entry >= kDictCapacity)
      throw ECapacityError(QStringLiteral("区分辞書の %1 行目から先は読めません。辞書に入る漢字は %2 字までです。")
                               .arg(line + 1)
                               .arg(kDictCapacity));
    // The entry's second line, line + 1, is never read.
    fields.SetCommaText(lines[line]);
    state.DictKanji[entry] = fields[0];

    fields.SetCommaText(lines[line + 2]);
    // line + 2 is 0-based; the check adds one, so the message uses the editor's numbering.
    CheckSegmentFields(fields, line + 2);
    // An empty ends line has no fields, which gives zero segments rather than -1.
    state.DictSegCount[entry] = fields.Count() > 0 ? fields.Count() - 1 : 0;
    for (int f = 1; f < fields.Count(); ++f) state.DictSegEnd[entry][f - 1] = StrToInt(fields[f]);

    fields.SetCommaText(lines[line + 3]);
    CheckSegmentFields(fields, line + 3);
    for (int f = 1; f < fields.Count(); ++f) state.DictSegWord[entry][f - 1] = fields[f];

    ++entry;
    line += 4;
  }
  state.DictCount = entry;
}
