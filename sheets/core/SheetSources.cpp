/*
 * Turns a registration in memory, a registration file's lines and the segment dictionary into
 * lists of RegisteredKanji, and attaches model traces to them. LookUpKanji searches the child's
 * registrations first, then any child's, then the dictionary. ChooseKanji picks named kanji out of
 * one list. WithModel reads each kanji's trace through ModelTracePath, which refuses an unsafe
 * kanji name before any path is built.
 */
#include "sheets/core/SheetSources.h"

#include "platform/Folders.h"
#include "registration/core/RegistrationFile.h"
#include "sheets/core/ModelStrokes.h"

#include <QDir>
#include <algorithm>
#include <memory>
#include <optional>

namespace sheets {

std::vector<RegisteredKanji> RegisteredKanjiOf(const LessonState& state) {
  std::vector<RegisteredKanji> kanji;
  // Counts from the state are clamped to 0 .. kMaxKanji, and segment counts to 0 .. kMaxSegments,
  // so the loops stay inside the state's arrays.
  const int count = std::clamp(state.SelectedCount, 0, kMaxKanji);
  for (int k = 0; k < count; ++k) {
    RegisteredKanji entry{FromAnsi(state.SelectedKanji[k]), FromAnsi(state.RegReading[k]), {}};
    for (int s = 0; s < std::clamp(state.RegSegCount[k], 0, kMaxSegments); ++s)
      entry.segments.push_back({state.RegSegEnd[k][s], FromAnsi(state.RegSegWord[k][s])});
    kanji.push_back(entry);
  }
  return kanji;
}

RegistrationContent ReadRegistrationContent(const TStringList& lines) {
  auto state = std::make_unique<LessonState>();  // about 600 KB
  // The child's name is taken from the first line as it stands; everything else comes from
  // ReadRegistration filling the state.
  const QString name = FromAnsi(lines[0]);
  ReadRegistration(*state, lines);
  return {name, RegisteredKanjiOf(*state)};
}

namespace {

bool IsHiragana(QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x3096; }
bool IsKatakana(QChar c) { return c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6; }

QString WithoutMarks(QString reading) {
  reading.remove(u'.');
  reading.remove(u'-');
  return reading.trimmed();
}

}  // namespace

QString ReadingFromDictionaryLine(const QString& line) {
  const QStringList fields = line.split(u',');
  QString on;
  for (const QString& field : fields) {
    const QString reading = WithoutMarks(field);
    if (reading.isEmpty()) continue;
    // A hiragana field is a kun reading and is returned at once, even after an on reading:
    // "6画,キュウ,やす.む" gives やすむ. The count field "6画" starts with neither script and is passed over.
    if (IsHiragana(reading[0])) return reading;
    if (on.isEmpty() && IsKatakana(reading[0])) on = reading;
  }
  // Each katakana lies 0x60 above its hiragana, so キュウ becomes きゅう; characters outside the
  // katakana range are left as they are.
  for (QChar& c : on)
    if (IsKatakana(c)) c = QChar(c.unicode() - 0x60);
  return on;
}

QString ModelTracePath(const QString& tracesFolder, const QString& kanji) {
  // The refusal comes before the path is built, so an unsafe kanji name never reaches the file
  // system.
  RefuseUnsafePiece({"漢字", ToAnsi(kanji)}, FileUse::Read);
  return QDir(tracesFolder).filePath(kanji + QStringLiteral(".txt"));
}

SheetKanji WithModel(const RegisteredKanji& kanji, const QString& tracesFolder) {
  return {kanji.kanji, kanji.reading, kanji.segments, ReadModelStrokes(ModelTracePath(tracesFolder, kanji.kanji))};
}

std::vector<RegisteredKanji> ChooseKanji(const std::vector<RegisteredKanji>& all, const QStringList& wanted,
                                         QStringList& missing) {
  std::vector<RegisteredKanji> chosen;
  for (const QString& want : wanted) {
    // The first match in all is taken, and a kanji named twice in wanted is chosen twice.
    const auto found = std::find_if(all.begin(), all.end(), [&](const RegisteredKanji& k) { return k.kanji == want; });
    if (found == all.end())
      missing << want;
    else
      chosen.push_back(*found);
  }
  return chosen;
}

}  // namespace sheets

namespace sheets {
namespace {

// Returns a pointer into newestFirst, valid only while that vector lives; LookUpKanji copies the
// entry at once. A null child searches every registration.
const RegisteredKanji* InRegistrations(const QString& kanji, const std::vector<RegistrationContent>& newestFirst,
                                       const QString* child) {
  for (const RegistrationContent& registration : newestFirst) {
    if (child && registration.childName != *child) continue;
    for (const RegisteredKanji& k : registration.kanji)
      if (k.kanji == kanji) return &k;
  }
  return nullptr;
}

std::optional<RegisteredKanji> InDictionary(const QString& kanji, const TStringList& dictionary) {
  // Entries are four lines each; a trailing entry of fewer than four lines is never read.
  for (int line = 0; line + 3 < dictionary.Count(); line += 4) {
    const std::vector<AnsiString> head = SplitCommaText(dictionary[line]);
    if (head.empty() || FromAnsi(head.front()) != kanji) continue;
    RegisteredKanji entry{kanji, ReadingFromDictionaryLine(FromAnsi(dictionary[line + 1])), {}};
    const std::vector<AnsiString> ends = SplitCommaText(dictionary[line + 2]);
    const std::vector<AnsiString> words = SplitCommaText(dictionary[line + 3]);
    // Segment ends start at the second field. Reading stops at the first field that is not a whole
    // number, or after kMaxSegments ends; an end with no word gets an empty one.
    for (size_t f = 1; f < ends.size() && int(f) <= kMaxSegments; ++f) {
      bool whole = false;
      const int end = FromAnsi(ends[f]).toInt(&whole);
      if (!whole) break;
      entry.segments.push_back({end, f < words.size() ? FromAnsi(words[f]) : QString()});
    }
    return entry;
  }
  return std::nullopt;
}

}  // namespace

std::vector<RegisteredKanji> LookUpKanji(const QStringList& kanji, const QString& child,
                                         const std::vector<RegistrationContent>& newestFirst,
                                         const TStringList& dictionary, QStringList& missing) {
  std::vector<RegisteredKanji> found;
  for (const QString& k : kanji) {
    const RegisteredKanji* registered = InRegistrations(k, newestFirst, &child);
    if (!registered) registered = InRegistrations(k, newestFirst, nullptr);
    if (registered) {
      found.push_back(*registered);
    } else if (const std::optional<RegisteredKanji> entry = InDictionary(k, dictionary)) {
      found.push_back(*entry);
    } else {
      missing << k;
    }
  }
  return found;
}

}  // namespace sheets
