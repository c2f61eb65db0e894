#pragma once
// Which kanji look alike (LookAlikes.h), kept in the traces folder beside
// the model traces: LookAlikes.txt, a line for each kanji that has any,
// the kanji, a comma and its look-alikes, e.g. 「土,士子工才」 (CP932, CR LF,
// as the program's other files). kanjilookalikes writes it from the model
// traces; the check reads the line of the kanji it judges.
#include "strokecheck/core/LookAlikes.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class TStringList;

namespace strokecheck {

inline constexpr char kLookAlikeFileName[] = "LookAlikes.txt";

// The look-alikes of `kanji` among `models` (each kanji's strokes, in
// widths of its square), in the map's order.
QStringList LookAlikesAmong(const std::map<QString, std::vector<Polyline>>& models, const QString& kanji);

// The file's lines for every kanji of `models` that has look-alikes.
QStringList LookAlikeLines(const std::map<QString, std::vector<Polyline>>& models);

// The kanji the list's lines give as look-alikes of `kanji`, in their
// order, each once, from the kanji's first line (none when it has no
// line). A listed kanji that is not one ideograph (nor `kanji` itself) is
// left out.
QStringList ListedLookAlikes(const TStringList& lines, const QString& kanji);

// The look-alikes the list gives for `kanji` (none when there is no list,
// or it has no line for it: ListedLookAlikes), with their model traces
// from the same folder. A listed kanji with no trace there is left out.
// Raises EPlatformError when the list or a listed trace cannot be read.
std::vector<LookAlike> LookAlikesOf(const QString& tracesFolder, const QString& kanji);

}  // namespace strokecheck
