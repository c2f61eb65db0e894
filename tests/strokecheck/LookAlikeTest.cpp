// Look-alikes: a finished writing of another kanji of the same strokes is
// that kanji (the shipped traces of 土 and 士, 未 and 末, 人 and 入), and
// nothing else is: the kanji itself a little off, its strokes swapped, a
// writing in progress. The list beside the traces: what LookAlikesOf takes
// from it and leaves out, and the shipped list against the rule.
#include "platform/Errors.h"
#include "platform/StringList.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/LookAlikeList.h"
#include "strokecheck/core/StrokeCheck.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace strokecheck;

namespace {

QString Kanji(const char* utf8) { return QString::fromUtf8(utf8); }

// Reads a shipped model trace from the source tree's traces folder by kanji name.
std::vector<Polyline> ShippedStrokes(const QString& kanji) {
  return ReadTraceFile(SourcePath(QStringLiteral("traces/") + kanji + QStringLiteral(".txt")));
}

// Pairs the shipped strokes with the model files' box width, so a model written as-is can stand as
// a written trace.
Writing ShippedTrace(const char* kanji) { return {ShippedStrokes(Kanji(kanji)), kModelFileBoxWidth}; }

// Loads the look-alikes from the list beside the shipped traces. The rest of FormOptions keeps its
// defaults.
FormOptions WithLookAlikesOf(const char* kanji) {
  FormOptions form;
  form.lookAlikes = LookAlikesOf(SourcePath(QStringLiteral("traces")), Kanji(kanji));
  return form;
}

// Null when the check holds no LooksLike finding. Otherwise it points into check.form, so it is
// valid only as long as check is.
const FormFinding* LooksLikeFinding(const StrokeCheck& check) {
  const auto found = std::find_if(check.form.begin(), check.form.end(),
                                  [](const FormFinding& f) { return f.kind == FormKind::LooksLike; });
  return found == check.form.end() ? nullptr : &*found;
}

// The findings as one line of text, used only in failure messages.
std::string Words(const StrokeCheck& check) { return FindingsInWords(check).join(QLatin1Char(' ')).toStdString(); }

// Each stroke moved by its own small amount, in the trace's units.
Writing Moved(Writing w, int by) {
  // Works on a copy, so the caller's writing is unchanged. With by = 60, strokes 0, 1 and 2 move
  // by (60, -30), (-60, 30) and (60, -30), so neighbouring strokes move apart.
  for (size_t s = 0; s < w.strokes.size(); ++s) {
    const double dx = (s % 2 ? -1 : 1) * by, dy = (s % 3 == 1 ? 1 : -1) * by * 0.5;
    for (Point& p : w.strokes[s]) p = {p.x + dx, p.y + dy};
  }
  return w;
}

}  // namespace

TEST(LookAlikes, AFinishedWritingOfTheOtherKanjiIsThatKanji) {
  struct Case {
    const char* model;
    const char* written;
    std::vector<int> strokes;  // those that stand as the other kanji's
  };
  // Each pair is tried both ways round, except 人 for 入.
  const Case cases[] = {
      {"土", "士", {1, 3}}, {"士", "土", {1, 3}}, {"未", "末", {1, 2}}, {"末", "未", {1, 2}}, {"人", "入", {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.written) + " for " + c.model);
    const StrokeCheck check = CheckWriting(ShippedTrace(c.model), ShippedTrace(c.written), Stage::Complete,
                                           WithLookAlikesOf(c.model));
    const FormFinding* finding = LooksLikeFinding(check);
    ASSERT_NE(finding, nullptr) << Words(check);
    EXPECT_EQ(finding->otherKanji, Kanji(c.written));
    EXPECT_EQ(finding->strokes, c.strokes);
    EXPECT_EQ(finding->model, FormState::ModelKanji);
    EXPECT_EQ(finding->written, FormState::OtherKanji);
    // The measure for the model kanji must exceed the one for the written kanji, as the finding
    // calls the model state ModelKanji.
    EXPECT_GT(finding->modelMeasure, finding->writtenMeasure);
    // Compares addresses, so the look-alike finding must be the very first element of check.form.
    EXPECT_EQ(&check.form.front(), finding) << "said first";
    // Its strokes are all there, in order, each the way round and of the
    // kind of the model stroke of its number.
    EXPECT_FALSE(check.CountDiffers());
    EXPECT_TRUE(check.missing.empty() && check.extra.empty() && check.split.empty());
    for (const WrittenStroke& w : check.written) {
      // Each written stroke stands for exactly the model stroke of its own number.
      EXPECT_EQ(w.modelStrokes, std::vector<int>{w.number});
      EXPECT_FALSE(w.wrongOrder || w.reversed || w.shapeOff) << "stroke " << w.number;
    }
    // The words lead with the look-alike finding's own sentence.
    EXPECT_EQ(FindingsInWords(check).front(), FormFindingInWords(*finding));
  }
}

TEST(LookAlikes, TheKanjiItselfSwappedOrUnfinishedIsNoOtherKanji) {
  struct Case {
    const char* name;
    const char* model;
    Writing written;
    Stage stage;
  };
  const Writing tsuchi = ShippedTrace("土"), samurai = ShippedTrace("士"), hachi = ShippedTrace("八");
  // 士 without its last stroke; samuraiFirst below drops one more, leaving only the first stroke.
  Writing samuraiSoFar = samurai;
  samuraiSoFar.strokes.pop_back();
  Writing samuraiFirst = samuraiSoFar;
  samuraiFirst.strokes.pop_back();
  // Moved 60 and 120 in model units, 土 must still not be read as another kanji. Neither must a
  // writing in progress, even one that is 士's start.
  const Case cases[] = {
      {"土 itself", "土", tsuchi, Stage::Complete},
      {"土, each stroke a little moved", "土", Moved(tsuchi, 60), Stage::Complete},
      {"土, each stroke moved more", "土", Moved(tsuchi, 120), Stage::Complete},
      {"士 itself", "士", samurai, Stage::Complete},
      {"八 itself", "八", hachi, Stage::Complete},
      {"士's first stroke for 土, in progress", "土", samuraiFirst, Stage::InProgress},
      {"士's first two strokes for 土, in progress", "土", samuraiSoFar, Stage::InProgress},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = CheckWriting(ShippedTrace(c.model), c.written, c.stage, WithLookAlikesOf(c.model));
    EXPECT_EQ(LooksLikeFinding(check), nullptr) << Words(check);
  }
  // 八 with its two strokes the other way round in order: a swap, said as
  // one, though 人 and 入 are of its strokes.
  const FormOptions hachisLookAlikes = WithLookAlikesOf("八");
  // Guards the swap case: without a list for 八 it would pass trivially.
  ASSERT_FALSE(hachisLookAlikes.lookAlikes.empty());
  const Writing swapped{{hachi.strokes[1], hachi.strokes[0]}, kModelFileBoxWidth};
  const StrokeCheck check = CheckWriting(hachi, swapped, Stage::Complete, hachisLookAlikes);
  EXPECT_EQ(LooksLikeFinding(check), nullptr) << Words(check);
  ASSERT_EQ(check.written.size(), 2u);
  // A swap shows as two wrong-order strokes rather than as 人 or 入; the first written stroke is
  // model stroke 2.
  EXPECT_TRUE(check.written[0].wrongOrder && check.written[1].wrongOrder) << Words(check);
  EXPECT_EQ(check.written[0].modelStrokes, std::vector<int>{2});
}

TEST(LookAlikes, OnlyWhenTheFormIsJudged) {
  FormOptions orderOnly = WithLookAlikesOf("土");
  // With the form not judged, 士 written for 土 yields no form findings and counts as all good.
  orderOnly.judged = false;
  const StrokeCheck check = CheckWriting(ShippedTrace("土"), ShippedTrace("士"), Stage::Complete, orderOnly);
  EXPECT_TRUE(check.form.empty());
  EXPECT_TRUE(check.AllGood()) << Words(check);
}

// --- The list beside the traces --------------------------------------------------

TEST(LookAlikeList, WhatIsTakenFromTheListAndWhatIsLeftOut) {
  struct Case {
    const char* name;
    // No lines means no list file is written at all.
    std::vector<const char*> lines;  // none: no list
    bool utf8;
    // "." gets 土's trace bytes, so "." is left out of the list by the rule, not for lack of a
    // trace.
    std::vector<const char*> traces;  // beside it, the shipped ones (. is 土's)
    std::vector<const char*> expected;
  };
  // Only the first line led by 土 counts. Kanji without a trace, non-ideographs, 土 itself and
  // repeats are left out, and the order stays as listed.
  const Case cases[] = {
      {"no list", {}, false, {"士", "工"}, {}},
      {"a line for another kanji only", {"士,土工"}, false, {"土", "工"}, {}},
      {"listed with a trace", {"人,入", "土,士工"}, false, {"士", "工"}, {"士", "工"}},
      {"a listed kanji with no trace", {"土,士子工"}, false, {"士", "工"}, {"士", "工"}},
      {"listed what is no ideograph, or the kanji itself", {"土,.士/土工"}, false, {".", "士", "工"}, {"士", "工"}},
      {"listed twice", {"土,士士工"}, false, {"士", "工"}, {"士", "工"}},
      {"the first line of the kanji only", {"土,士", "土,工"}, false, {"士", "工"}, {"士"}},
      {"a line of no look-alikes", {"土,"}, false, {"士"}, {}},
      {"a list saved again as UTF-8", {"人,入", "土,士工"}, true, {"士", "工"}, {"士", "工"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempHome home;
    if (!c.lines.empty()) {
      std::vector<AnsiString> lines;
      for (const char* line : c.lines) lines.push_back(Ansi(line));
      const QByteArray bytes = JoinFileText(lines);
      // The same lines, written either as joined or re-saved the Notepad UTF-8 way, must give the
      // same result.
      home.Write(QStringLiteral("traces/LookAlikes.txt"), c.utf8 ? AsNotepadUtf8(bytes) : bytes);
    }
    for (const char* kanji : c.traces)
      home.Write(QStringLiteral("traces/") + Kanji(kanji) + QStringLiteral(".txt"),
                 SourceBytes(QStringLiteral("traces/") + Kanji(std::string(kanji) == "." ? "土" : kanji) +
                             QStringLiteral(".txt")));
    const std::vector<LookAlike> found = LookAlikesOf(home.Path(QStringLiteral("traces")), Kanji("土"));
    QStringList names;
    for (const LookAlike& other : found) names << other.kanji;
    QStringList expected;
    for (const char* kanji : c.expected) expected << Kanji(kanji);
    // A QStringList comparison, so order matters as well as content.
    EXPECT_EQ(names, expected);
    // Each with its model trace, in widths of its square.
    for (const LookAlike& other : found)
      EXPECT_TRUE(other.strokes == InWidthsOfItsSquare({ShippedStrokes(other.kanji), kModelFileBoxWidth}))
          << other.kanji.toStdString();
  }
}

TEST(LookAlikeList, AListOrAListedTraceThatCannotBeReadRaises) {
  struct Case {
    const char* name;
    QByteArray list;
    QByteArray samuraisTrace;
  };
  const QByteArray samurai = SourceBytes(QStringLiteral("traces/士.txt"));
  // A broken listed trace, a trace cut to 40 bytes, and a UTF-8 list holding an emoji must all
  // raise EPlatformError.
  const Case cases[] = {
      {"a damaged listed trace", JoinFileText({Ansi("土,士")}), "not\r\na\r\ntrace\r\n"},
      {"a cut listed trace", JoinFileText({Ansi("土,士")}), samurai.left(40)},
      // UTF-8 with a character CP932 lacks.
      {"a list of a character it cannot hold", QStringLiteral("土,士\U0001F600\n").toUtf8(), samurai},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempHome home;
    home.Write(QStringLiteral("traces/LookAlikes.txt"), c.list);
    home.Write(QStringLiteral("traces/士.txt"), c.samuraisTrace);
    EXPECT_THROW(LookAlikesOf(home.Path(QStringLiteral("traces")), Kanji("土")), EPlatformError);
  }
  // A list that cannot be opened.
  TempHome home;
  // A folder named as the list, so opening the list fails.
  QDir(home.Path(QStringLiteral("traces"))).mkdir(QStringLiteral("LookAlikes.txt"));
  EXPECT_THROW(LookAlikesOf(home.Path(QStringLiteral("traces")), Kanji("土")), EPlatformError);
}

// The shipped list is what the rule makes of the shipped traces, for kanji
// with look-alikes and some without.
TEST(LookAlikeList, TheShippedListAgreesWithTheShippedTraces) {
  const QDir folder(SourcePath(QStringLiteral("traces")));
  std::map<QString, std::vector<Polyline>> models;
  for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
    const QString kanji = QFileInfo(name).completeBaseName();
    // Only names one character long become models, which skips LookAlikes.txt itself.
    if (kanji.size() == 1) models[kanji] = InWidthsOfItsSquare({ReadTraceFile(folder.filePath(name)), kModelFileBoxWidth});
  }
  // Guards against an empty or misplaced traces folder, which would make every comparison below
  // vacuous.
  ASSERT_GT(models.size(), 1000u);
  TStringList list;
  list.LoadFromFile(folder.filePath(QString::fromLatin1(kLookAlikeFileName)));
  const char* const withLookAlikes[] = {"土", "士", "工", "人", "入", "八", "刀", "力", "未", "末",
                                        "天", "夫", "失", "矢", "午", "牛", "田", "由", "友", "反",
                                        "史", "央", "太", "犬", "星", "昨", "圧", "左", "味", "果"};
  const char* const withNone[] = {"議", "一", "森", "働"};
  for (const char* kanji : withLookAlikes) {
    SCOPED_TRACE(kanji);
    const QStringList listed = ListedLookAlikes(list, Kanji(kanji));
    EXPECT_FALSE(listed.isEmpty());
    // The shipped list must hold exactly what LookAlikesAmong computes from all the models, in the
    // same order.
    EXPECT_EQ(listed, LookAlikesAmong(models, Kanji(kanji)));
  }
  for (const char* kanji : withNone) {
    SCOPED_TRACE(kanji);
    // For these kanji both the rule and the list must give nothing.
    EXPECT_TRUE(LookAlikesAmong(models, Kanji(kanji)).isEmpty());
    EXPECT_TRUE(ListedLookAlikes(list, Kanji(kanji)).isEmpty());
  }
}
