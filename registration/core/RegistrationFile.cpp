#include "registration/core/RegistrationFile.h"

#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/Folders.h"

bool AllReadingsSet(const LessonState& state) {
  for (int k = 0; k < state.SelectedCount; ++k)
    if (state.RegReading[k].empty()) return false;
  return true;
}

AnsiString RegistrationFileName(const LessonState& state, const AnsiString& name, const AnsiString& stamp) {
  AnsiString fileName = name + Ansi("_漢字書字_");
  for (int k = 0; k < state.SelectedCount; ++k) fileName += state.SelectedKanji[k];
  return fileName + "_" + stamp + ".txt";
}

QString RegistrationFilePath(const LessonState& state, const AnsiString& name, const AnsiString& stamp) {
  const QString path = FileInFolder("data", RegistrationFileName(state, name, stamp), {{"児名", name}}, FileUse::Write);
  for (int k = 0; k < state.SelectedCount; ++k) RefuseUnsafePiece({"漢字", state.SelectedKanji[k]}, FileUse::Write);
  return path;
}

std::vector<AnsiString> RegistrationLines(const LessonState& state, const AnsiString& name) {
  std::vector<AnsiString> lines{name, IntToStr(state.SelectedCount)};
  for (int k = 0; k < state.SelectedCount; ++k) {
    const int count = state.RegSegCount[k];
    std::vector<AnsiString> ends, words;
    for (int s = 0; s < count; ++s) {
      ends.push_back(IntToStr(state.RegSegEnd[k][s]));
      words.push_back(state.RegSegWord[k][s]);
    }
    lines.push_back(state.SelectedKanji[k]);
    lines.push_back(state.RegReading[k]);
    lines.push_back(IntToStr(count));
    lines.push_back(ToCommaText(ends));
    lines.push_back(ToCommaText(words));
  }
  return lines;
}

namespace {

// The count on line `index` (0-based), refused outside 0..limit.
int CountOnLine(const TStringList& lines, int index, const char* whatUtf8, int limit) {
  const int count = StrToInt(lines[index]);
  if (count < 0 || count > limit)
    throw ECapacityError(QStringLiteral("登録ファイルの %1 行目: %2 %3 は 0～%4 の範囲外です。")
                             .arg(index + 1)
                             .arg(QString::fromUtf8(whatUtf8))
                             .arg(count)
                             .arg(limit));
  return count;
}

}  // namespace

void ReadRegistration(LessonState& state, const TStringList& lines) {
  state.SelectedCount = CountOnLine(lines, 1, "漢字の数", kMaxKanji);
  for (int k = 0; k < state.SelectedCount; ++k) {
    const int first = 2 + 5 * k;
    state.SelectedKanji[k] = lines[first];
    state.RegReading[k] = lines[first + 1];
    const int count = CountOnLine(lines, first + 2, "区分の数", kMaxSegments);
    state.RegSegCount[k] = count;
    TStringList fields;
    fields.SetCommaText(lines[first + 3]);
    for (int s = 0; s < count; ++s) state.RegSegEnd[k][s] = StrToInt(fields[s]);
    if (count >= 1) state.RegStrokeTotal[k] = state.RegSegEnd[k][count - 1];
    fields.SetCommaText(lines[first + 4]);
    for (int s = 0; s < count; ++s) state.RegSegWord[k][s] = fields[s];
  }
}
