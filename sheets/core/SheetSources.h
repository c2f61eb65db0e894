#pragma once
// Where a sheet's kanji come from: a registration (the loaded one, or a
// registration file), with the model trace of each kanji from the traces
// folder; and, for a kanji no registration of the child holds, the
// segment dictionary.
#include "app/core/LessonState.h"
#include "platform/StringList.h"
#include "sheets/core/SheetData.h"

#include <QStringList>

namespace sheets {

// A kanji as a registration holds it, without its model.
struct RegisteredKanji {
  QString kanji;
  QString reading;
  std::vector<Segment> segments;
};

// The kanji of a registration in memory, in registration order.
std::vector<RegisteredKanji> RegisteredKanjiOf(const LessonState& state);

struct RegistrationContent {
  QString childName;
  std::vector<RegisteredKanji> kanji;
};

// A registration file's lines, read by the program's own rules; raises the
// platform's errors (EListError, EConvertError, ECapacityError) for a file
// that is not a registration.
RegistrationContent ReadRegistrationContent(const TStringList& lines);

// The reading a sheet shows for a kanji known only from the dictionary,
// from the entry's second line ("6画,キュウ,やす.む,やす.まる"): the first
// kun reading in hiragana without its okurigana mark and hyphens
// (やすむ), else the first on reading turned into hiragana (きゅう).
QString ReadingFromDictionaryLine(const QString& line);

// The model trace of `kanji` in `tracesFolder`. The kanji comes from a
// file: one that could move the path is refused with EFOpenError.
QString ModelTracePath(const QString& tracesFolder, const QString& kanji);

// The kanji with its model trace read (the platform's errors name the
// trace that is missing or broken).
SheetKanji WithModel(const RegisteredKanji& kanji, const QString& tracesFolder);

// The kanji of `all` named in `wanted`, in the order of `wanted`; a kanji
// that is not there is listed in `missing`.
std::vector<RegisteredKanji> ChooseKanji(const std::vector<RegisteredKanji>& all, const QStringList& wanted,
                                         QStringList& missing);

}  // namespace sheets

namespace sheets {

// For the kanji to practise that the progress view names: each kanji as
// the newest registration of `child` that holds it has it, else as the
// newest registration of any child has it, else as the dictionary has it
// (its segments and words, and the reading of ReadingFromDictionaryLine).
// `newestFirst` are the registrations found, newest first; `dictionary`
// the lines of the segment dictionary (four lines an entry). A kanji found
// nowhere is listed in `missing`.
std::vector<RegisteredKanji> LookUpKanji(const QStringList& kanji, const QString& child,
                                         const std::vector<RegistrationContent>& newestFirst,
                                         const TStringList& dictionary, QStringList& missing);

}  // namespace sheets
