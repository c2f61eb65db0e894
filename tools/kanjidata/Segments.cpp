#include "Segments.h"

#include "Kana.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>

NameTable NameTable::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  NameTable table;
  int lineNumber = 0;
  for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    ++lineNumber;
    const QString line = raw.section(QLatin1Char('#'), 0, 0).trimmed();
    if (line.isEmpty()) continue;
    const QStringList parts = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    if (parts.size() != 2 || !IsKanaWord(parts[1].trimmed()))
      throw std::runtime_error(QStringLiteral("%1:%2: want key<TAB>kana name").arg(path).arg(lineNumber).toStdString());
    if (table.Find(parts[0].trimmed()))
      throw std::runtime_error(QStringLiteral("%1:%2: key given twice").arg(path).arg(lineNumber).toStdString());
    table.Add(parts[0].trimmed(), parts[1].trimmed());
  }
  table.used_.clear();
  return table;
}

void NameTable::Add(const QString& key, const QString& name) { names_[key] = name; }

const QString* NameTable::Find(const QString& key) const {
  const auto it = names_.find(key);
  if (it == names_.end()) return nullptr;
  used_.insert(key);
  return &it->second;
}

std::vector<QString> NameTable::UnusedKeys() const {
  std::vector<QString> unused;
  for (const auto& [key, name] : names_)
    if (!used_.count(key)) unused.push_back(key);
  return unused;
}

QString StrokeShapeWord(const QString& type) {
  // The first stroke type named; "a", "b", ... mark variant endings.
  const QChar c = type.isEmpty() ? QChar() : type[0];
  switch (c.unicode()) {
    case u'㇐': return QStringLiteral("よこ");
    case u'㇑': return QStringLiteral("たて");
    case u'㇒':
    case u'㇓': return QStringLiteral("ノ");
    case u'㇏': return QStringLiteral("はらい");
    case u'㇔': return QStringLiteral("てん");
    case u'㇀':
    case u'㇁':
    case u'㇂': return QStringLiteral("はね");
    case u'㇚':
    case u'㇙': return QStringLiteral("たてはね");
    case u'㇖': return QStringLiteral("よこはね");
    case u'㇟':
    case u'㇃': return QStringLiteral("まがり");
    case u'㇛':
    case u'㇜': return QStringLiteral("く");
    default: return QStringLiteral("おれ");  // the turning strokes ㇕ ㇆ ㇇ ㇗ ㇄ ㇈ ㇉ ㇋ ...
  }
}

int TargetSegments(int strokes) {
  if (strokes <= 3) return 1;
  return std::clamp((strokes + 2) / 3, 2, 6);
}

namespace {

enum class RunKind {
  Component,     // a whole component, or the first run of a split one
  Continuation,  // a later run of a split component
  Loose,         // strokes that belong to no component at this level
};

struct Run {
  RunKind kind = RunKind::Loose;
  std::vector<int> strokes;               // consecutive stroke numbers
  const VgNode* piece = nullptr;          // the group holding a component run
  std::vector<const VgNode*> looseNodes;  // the strokes of a loose run
  int stretch = -1;                       // loose: which stretch of loose strokes
};

// A component group or a stroke at one level of a drawing. Groups that
// only give a position are looked through; strokes found inside such a
// group keep it as their container, so that they form a stretch of their
// own (金: the two strokes on top, the six below).
struct Item {
  const VgNode* node;
  int container;  // -1: directly at this level
};

void Flatten(const VgNode& group, std::vector<Item>& items, int container, int& containers) {
  for (const VgNode& child : group.children) {
    if (!child.isStroke && child.element.isEmpty())
      Flatten(child, items, container >= 0 ? container : containers++, containers);
    else
      items.push_back({&child, container});
  }
}

// Strokes of the same direction written one after another (three
// horizontals, four dots) belong together.
bool RepeatsShape(const VgNode& a, const VgNode& b) {
  const QChar ca = a.type.isEmpty() ? QChar() : a.type[0];
  const QChar cb = b.type.isEmpty() ? QChar() : b.type[0];
  return ca == cb && (ca == u'㇐' || ca == u'㇑' || ca == u'㇔');
}

// The runs of one level: each component's maximal runs of consecutive
// strokes, and the loose strokes cut into chunks of single strokes or
// repeated shapes, numbered by the stretch of loose strokes they are in.
std::vector<Run> RunsOf(const VgNode& group, int& stretches) {
  std::vector<Item> items;
  int containers = 0;
  Flatten(group, items, -1, containers);
  struct Owner {
    const VgNode* item;
    QString key;
  };
  std::map<int, Owner> owners;
  for (size_t i = 0; i < items.size(); ++i) {
    const VgNode* item = items[i].node;
    QString key;
    if (item->isStroke)
      key = QStringLiteral("loose:%1").arg(items[i].container);
    else if (!item->part.isEmpty())
      key = QStringLiteral("part:%1|%2").arg(item->element, item->number);
    else
      key = QStringLiteral("item:%1").arg(i);
    for (int s : item->Strokes()) owners[s] = {item, key};
  }

  std::vector<Run> runs;
  std::vector<QString> runKeys;
  std::set<QString> seen;
  for (const auto& [stroke, owner] : owners) {
    const bool continues = !runs.empty() && runKeys.back() == owner.key && runs.back().strokes.back() == stroke - 1;
    const bool loose = owner.item->isStroke;
    if (continues && (!loose || RepeatsShape(*runs.back().looseNodes.back(), *owner.item))) {
      runs.back().strokes.push_back(stroke);
      if (loose) runs.back().looseNodes.push_back(owner.item);
      continue;
    }
    Run run;
    run.strokes = {stroke};
    if (loose) {
      run.kind = RunKind::Loose;
      run.looseNodes = {owner.item};
      if (!continues) ++stretches;
      run.stretch = stretches;
    } else {
      const bool first = !seen.count(owner.key) && (owner.item->part.isEmpty() || owner.item->part == u"1");
      run.kind = first ? RunKind::Component : RunKind::Continuation;
      run.piece = owner.item;
    }
    seen.insert(owner.key);
    runs.push_back(run);
    runKeys.push_back(owner.key);
  }
  return runs;
}

// Joins runs i and i + 1 into one.
void MergeRuns(std::vector<Run>& runs, size_t i) {
  Run& a = runs[i];
  const Run& b = runs[i + 1];
  a.strokes.insert(a.strokes.end(), b.strokes.begin(), b.strokes.end());
  a.looseNodes.insert(a.looseNodes.end(), b.looseNodes.begin(), b.looseNodes.end());
  if (a.kind != b.kind || a.piece != b.piece) {
    // A merge across kinds is named by its strokes' shapes (see below).
    a.kind = RunKind::Loose;
    a.piece = nullptr;
  }
  runs.erase(runs.begin() + std::ptrdiff_t(i) + 1);
}

// Merges the adjacent pair of the fewest strokes that `allowed` accepts,
// until at most `target` runs are left or no pair is allowed.
template <typename Allowed>
void MergeDown(std::vector<Run>& runs, size_t target, Allowed allowed) {
  while (runs.size() > target) {
    size_t best = runs.size();
    size_t bestSize = 0;
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
      if (!allowed(runs[i], runs[i + 1])) continue;
      const size_t size = runs[i].strokes.size() + runs[i + 1].strokes.size();
      if (best == runs.size() || size < bestSize) {
        best = i;
        bestSize = size;
      }
    }
    if (best == runs.size()) return;
    MergeRuns(runs, best);
  }
}

// Cuts `sizes` (stroke counts of consecutive chunks) into `parts` groups
// as even as can be: the least sum of squared group sizes. Returns the
// number of chunks in each group.
std::vector<size_t> EvenCut(const std::vector<size_t>& sizes, size_t parts) {
  const size_t n = sizes.size();
  constexpr size_t kNone = size_t(-1);
  // cost[g][j]: best cost of the first j chunks in g groups; from[g][j]:
  // where the last of those groups starts.
  std::vector<std::vector<size_t>> cost(parts + 1, std::vector<size_t>(n + 1, kNone));
  std::vector<std::vector<size_t>> from(parts + 1, std::vector<size_t>(n + 1, 0));
  cost[0][0] = 0;
  for (size_t g = 1; g <= parts; ++g)
    for (size_t j = g; j <= n; ++j)
      for (size_t i = g - 1, size = 0; i < j; ++i) {
        size = 0;
        for (size_t k = i; k < j; ++k) size += sizes[k];
        if (cost[g - 1][i] == kNone) continue;
        const size_t c = cost[g - 1][i] + size * size;
        if (cost[g][j] == kNone || c < cost[g][j]) {
          cost[g][j] = c;
          from[g][j] = i;
        }
      }
  std::vector<size_t> groups(parts);
  for (size_t g = parts, j = n; g > 0; --g) {
    groups[g - 1] = j - from[g][j];
    j = from[g][j];
  }
  return groups;
}

// Groups the loose chunks of each stretch into natural runs so that the
// level has about `target` runs: every stretch at least one run, the runs
// left over given one at a time to the stretch with the most strokes per
// run, each stretch then cut as evenly as its chunks allow.
void GroupLoose(std::vector<Run>& runs, size_t target) {
  struct Stretch {
    size_t first = 0, chunks = 0, strokes = 0, parts = 1;
  };
  std::vector<Stretch> stretches;
  size_t components = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].kind != RunKind::Loose) {
      ++components;
      continue;
    }
    if (i == 0 || runs[i - 1].kind != RunKind::Loose || runs[i - 1].stretch != runs[i].stretch)
      stretches.push_back({i, 0, 0, 1});
    ++stretches.back().chunks;
    stretches.back().strokes += runs[i].strokes.size();
  }
  size_t spare = target > components + stretches.size() ? target - components - stretches.size() : 0;
  while (spare > 0) {
    Stretch* best = nullptr;
    for (Stretch& s : stretches)
      if (s.parts < s.chunks && (!best || s.strokes * best->parts > best->strokes * s.parts)) best = &s;
    if (!best) break;
    ++best->parts;
    --spare;
  }
  // From the last stretch back, so that earlier run indices stay valid.
  for (auto s = stretches.rbegin(); s != stretches.rend(); ++s) {
    std::vector<size_t> sizes;
    for (size_t i = 0; i < s->chunks; ++i) sizes.push_back(runs[s->first + i].strokes.size());
    size_t at = s->first;
    for (size_t group : EvenCut(sizes, s->parts)) {
      for (size_t k = 1; k < group; ++k) MergeRuns(runs, at);
      ++at;
    }
  }
}

// The strokes of `node`, by number.
void CollectStrokes(const VgNode& node, std::map<int, const VgNode*>& strokes) {
  if (node.isStroke) {
    strokes[node.stroke] = &node;
    return;
  }
  for (const VgNode& child : node.children) CollectStrokes(child, strokes);
}

// The outermost named group under `node` (not `node` itself) whose strokes
// are exactly `strokes`.
const VgNode* GroupWithStrokes(const VgNode& node, const std::vector<int>& strokes) {
  for (const VgNode& child : node.children) {
    if (child.isStroke) continue;
    if (!child.element.isEmpty() && child.Strokes() == strokes) return &child;
    if (const VgNode* inner = GroupWithStrokes(child, strokes)) return inner;
  }
  return nullptr;
}

}  // namespace

bool Segmenter::NameOf(const VgNode& group, Segment& segment) const {
  const QString& e = group.element;
  const QString& o = group.original;
  const QString at = group.position.isEmpty() ? QString() : QStringLiteral("@") + group.position;
  segment.component = (o.isEmpty() ? e : QStringLiteral("%1(%2)").arg(e, o)) + at;
  QStringList keys;
  if (!o.isEmpty()) {
    if (!at.isEmpty()) keys << QStringLiteral("%1(%2)%3").arg(e, o, at);
    keys << QStringLiteral("%1(%2)").arg(e, o);
  }
  if (!at.isEmpty()) keys << e + at;
  keys << e;
  if (!o.isEmpty()) {
    if (!at.isEmpty()) keys << o + at;
    keys << o;
  }
  for (const QString& key : keys) {
    if (const QString* name = names_.Find(key)) {
      segment.word = *name;
      segment.source = WordSource::Table;
      return true;
    }
  }
  // The kanji of the first two grades are named the way the youngest
  // children read them alone, by their first kun-reading (見 みる); other
  // components by their sound, the first on-reading (晴 = ひへん + せい).
  // The kanji's radical on the left is a "...へん".
  for (const QString& character : {e, o}) {
    const auto it = kanjidic_.find(character);
    if (character.isEmpty() || it == kanjidic_.end()) continue;
    const KanjiInfo& info = it->second;
    QString kun;
    for (const QString& reading : info.kun)
      if (!reading.startsWith(QLatin1Char('-')) && !reading.endsWith(QLatin1Char('-')) &&
          ToHiragana(reading) == reading) {
        kun = KunWord(reading);
        break;
      }
    const QString on = info.on.isEmpty() ? QString() : ToHiragana(KunWord(info.on.first()));
    const bool early = info.grade == 1 || info.grade == 2;
    QString word = early ? (kun.isEmpty() ? on : kun) : (on.isEmpty() ? kun : on);
    if (word.isEmpty()) continue;
    if (group.radical == u"general" && group.position == u"left") word += QStringLiteral("へん");
    segment.word = word;
    segment.source = WordSource::Reading;
    return true;
  }
  return false;
}

std::vector<Segment> Segmenter::Split(const VgNode& root) const {
  const int strokeCount = int(root.Strokes().size());
  const size_t target = size_t(TargetSegments(strokeCount));

  // Components of the top level; a kanji that is one component at its top
  // is divided along the groups inside it.
  int stretches = 0;
  std::vector<Run> runs = RunsOf(root, stretches);
  // A kanji of three strokes or fewer is one segment: the kanji itself.
  if (strokeCount <= 3) MergeDown(runs, 1, [](const Run&, const Run&) { return true; });
  while (strokeCount >= 4 && runs.size() == 1 && runs[0].kind == RunKind::Component)
    runs = RunsOf(*runs[0].piece, stretches);

  // A component that has no name is replaced by its parts, while the kanji
  // keeps to six segments.
  for (size_t i = 0; i < runs.size(); ++i) {
    Segment probe;
    if (runs[i].kind != RunKind::Component || NameOf(*runs[i].piece, probe)) continue;
    int innerStretches = stretches;
    std::vector<Run> parts = RunsOf(*runs[i].piece, innerStretches);
    std::vector<int> covered;
    for (const Run& part : parts) covered.insert(covered.end(), part.strokes.begin(), part.strokes.end());
    if (parts.size() < 2 || covered != runs[i].strokes || runs.size() - 1 + parts.size() > 6) continue;
    stretches = innerStretches;
    runs.erase(runs.begin() + std::ptrdiff_t(i));
    runs.insert(runs.begin() + std::ptrdiff_t(i), parts.begin(), parts.end());
    --i;  // the first part may itself be nameless
  }

  // Loose strokes are grouped in natural runs; a kanji that still has more
  // than six segments has its smallest neighbours joined.
  GroupLoose(runs, target);
  MergeDown(runs, 6, [](const Run&, const Run&) { return true; });

  std::map<int, const VgNode*> strokeNodes;
  CollectStrokes(root, strokeNodes);
  auto shapeWord = [&](const std::vector<int>& strokes) {
    QString word;
    for (int s : strokes) word += StrokeShapeWord(strokeNodes.at(s)->type);
    return word;
  };

  std::vector<Segment> segments;
  for (const Run& run : runs) {
    Segment segment;
    segment.end = run.strokes.back();
    bool named = false;
    if (runs.size() == 1) {
      named = NameOf(root, segment);
    } else if (run.kind == RunKind::Component) {
      named = NameOf(*run.piece, segment);
    } else if (run.kind == RunKind::Continuation) {
      if (const VgNode* inner = GroupWithStrokes(*run.piece, run.strokes))
        named = NameOf(*inner, segment);
    }
    if (!named) {
      segment.word = shapeWord(run.strokes);
      segment.source = WordSource::Shape;
      segment.component.clear();
    }
    segments.push_back(segment);
  }
  return segments;
}
