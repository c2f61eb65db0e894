/*
 * Writes and reads registration files: a name line, a kanji-count line, then five lines per kanji
 * (kanji, reading, segment count, ends as comma text, words as comma text). ParseRegistration
 * reads everything into a RegistrationRead through RegistrationReader, whose errors name the file
 * and the line. RefuseEmptyRegistration and StoreRegistration are separate steps, so a caller can
 * refuse or store only after a complete parse. KanjiWithoutReading, RegistrationFilePath and
 * RegistrationLines serve the writing side.
 */
#include "registration/core/RegistrationFile.h"

#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/Folders.h"

#include <algorithm>

std::vector<AnsiString> KanjiWithoutReading(const LessonState& state) {
  std::vector<AnsiString> kanji;
  for (int k = 0; k < state.SelectedCount; ++k)
    if (state.RegReading[k].empty() && std::find(kanji.begin(), kanji.end(), state.SelectedKanji[k]) == kanji.end())
      kanji.push_back(state.SelectedKanji[k]);
  return kanji;
}

AnsiString RegistrationFileName(const LessonState& state, const AnsiString& name, const AnsiString& stamp) {
  // For example, name A, kanji X and Y, and stamp S give "A_漢字書字_XY_S.txt".
  AnsiString fileName = name + Ansi("_漢字書字_");
  for (int k = 0; k < state.SelectedCount; ++k) fileName += state.SelectedKanji[k];
  return fileName + "_" + stamp + ".txt";
}

QString RegistrationFilePath(const LessonState& state, const AnsiString& name, const AnsiString& stamp) {
  const QString path = FileInFolder("data", RegistrationFileName(state, name, stamp), {{"児名", name}}, FileUse::Write);
  // Every kanji is passed to RefuseUnsafePiece under the 漢字 label, apart from the name, which
  // FileInFolder receives under 児名.
  for (int k = 0; k < state.SelectedCount; ++k) RefuseUnsafePiece({"漢字", state.SelectedKanji[k]}, FileUse::Write);
  return path;
}

std::vector<AnsiString> RegistrationLines(const LessonState& state, const AnsiString& name) {
  // Two kanji give 2 + 5 × 2 = 12 lines.
  std::vector<AnsiString> lines{name, IntToStr(state.SelectedCount)};
  for (int k = 0; k < state.SelectedCount; ++k) {
    const int count = state.RegSegCount[k];
    std::vector<AnsiString> ends, words;
    // Exactly count ends and count words are written, which is what Fields requires when the file
    // is read back.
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

// Reads a registration's lines, numbering them from 1 as the teacher sees
// them, and words each fault with the file and the line.
class RegistrationReader {
 public:
  RegistrationReader(const TStringList& lines, const QString& path) : lines_(lines), path_(path) {}

  // Line `number` (from 1).
  const AnsiString& Line(int number) const {
    // A line past the end fails; an empty file gets its own wording.
    if (number > lines_.Count())
      Fail(number, lines_.Count() == 0 ? QStringLiteral("この行がありません（空のファイルです）。")
                                       : QStringLiteral("この行がありません（ファイルが途中で切れています）。"));
    // The 1-based number is converted to the list's 0-based index.
    return lines_[number - 1];
  }

  // The count on line `number`, refused outside 0..limit.
  int Count(int number, const char* whatUtf8, int limit) const {
    const AnsiString& text = Line(number);
    const QString what = QString::fromUtf8(whatUtf8);
    int count = 0;
    try {
      count = StrToInt(text);
    } catch (const EConvertError&) {
      // Fail never returns, so a count that failed conversion is never range-checked or returned.
      Fail(number, QStringLiteral("'%1' は%2ではありません。").arg(FromAnsi(text), what));
    }
    // Negative counts are refused as well as ones above the limit.
    if (count < 0 || count > limit)
      Fail(number, QStringLiteral("%1 %2 は 0～%3 の範囲外です。").arg(what).arg(count).arg(limit));
    return count;
  }

  // The first `count` fields of the comma text on line `number`.
  std::vector<AnsiString> Fields(int number, int count, const char* whatUtf8) const {
    std::vector<AnsiString> fields = SplitCommaText(Line(number));
    if (int(fields.size()) < count)
      Fail(number, QStringLiteral("%1が %2 個しかありません（区分の数は %3）。")
                       .arg(QString::fromUtf8(whatUtf8))
                       .arg(fields.size())
                       .arg(count));
    // Fields beyond count are dropped silently; too few fail above.
    fields.resize(size_t(count));
    return fields;
  }

  [[noreturn]] void Fail(int number, const QString& what) const { throw ERegistrationFileError(Where(path_, number) + what); }

  static QString Where(const QString& path, int number) {
    // Without a path, the message gives only the line number.
    if (path.isEmpty()) return QStringLiteral("登録ファイルの %1 行目: ").arg(number);
    return QStringLiteral("登録ファイル %1 の %2 行目: ").arg(ShownFileName(path)).arg(number);
  }

 private:
  // These are references, so a reader must not outlive the lines or the path it was made from.
  const TStringList& lines_;
  const QString& path_;
};

constexpr int kCountLine = 2;

}  // namespace

RegistrationRead ParseRegistration(const TStringList& lines, const QString& path) {
  const RegistrationReader file(lines, path);
  RegistrationRead read;
  read.name = file.Line(1);
  read.count = file.Count(kCountLine, "漢字の数", kMaxKanji);
  for (int k = 0; k < read.count; ++k) {
    const int first = kCountLine + 1 + 5 * k;  // the kanji's line
    read.kanji[k] = file.Line(first);
    read.reading[k] = file.Line(first + 1);
    const int count = file.Count(first + 2, "区分の数", kMaxSegments);
    read.segCount[k] = count;
    const std::vector<AnsiString> ends = file.Fields(first + 3, count, "END 画No");
    for (int s = 0; s < count; ++s) {
      try {
        read.segEnd[k][s] = StrToInt(ends[size_t(s)]);
      } catch (const EConvertError&) {
        // The error names the ends line and the field's position counted from 1.
        file.Fail(first + 3, QStringLiteral("%1 番目の END 画No '%2' は数ではありません。")
                                 .arg(s + 1)
                                 .arg(FromAnsi(ends[size_t(s)])));
      }
    }
    const std::vector<AnsiString> words = file.Fields(first + 4, count, "区分のことば");
    for (int s = 0; s < count; ++s) read.segWord[k][s] = words[size_t(s)];
  }
  return read;
}

void RefuseEmptyRegistration(const RegistrationRead& read, const QString& path) {
  if (read.count == 0)
    throw ERegistrationFileError(RegistrationReader::Where(path, kCountLine) +
                                 QStringLiteral("漢字の数が 0 です。読み込む漢字がありません。"));
}

void StoreRegistration(LessonState& state, const RegistrationRead& read) {
  // Only the first read.count positions are overwritten; later ones keep what they held.
  state.SelectedCount = read.count;
  for (int k = 0; k < read.count; ++k) {
    state.SelectedKanji[k] = read.kanji[k];
    state.RegReading[k] = read.reading[k];
    const int count = read.segCount[k];
    state.RegSegCount[k] = count;
    for (int s = 0; s < count; ++s) {
      state.RegSegEnd[k][s] = read.segEnd[k][s];
      state.RegSegWord[k][s] = read.segWord[k][s];
    }
    // The stroke total is the last segment's end; zero segments leave the earlier total.
    if (count >= 1) state.RegStrokeTotal[k] = read.segEnd[k][count - 1];
  }
}

void ReadRegistration(LessonState& state, const TStringList& lines, const QString& path) {
  // The empty check is not applied here, so a count of 0 stores SelectedCount 0.
  StoreRegistration(state, ParseRegistration(lines, path));
}
