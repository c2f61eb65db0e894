// The form the strokes make: hand-made 土 and 士 (the same strokes, the
// bars' lengths the other way round), the measures the relations stand on,
// the real traces of 休 with its parts swapped, the words and the JSON.
#include "platform/StringList.h"
#include "registration/core/Dictionary.h"
#include "strokecheck/core/CheckFiles.h"
#include "strokecheck/core/Findings.h"
#include "strokecheck/core/FormCheck.h"
#include "strokecheck/core/FormRelations.h"
#include "strokecheck/core/KanjiSegments.h"
#include "strokecheck/core/StrokeCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "HandMadeStrokes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace strokecheck;
using strokecheck::test::AsAChildWrites;
using strokecheck::test::Line;

namespace {

// 土 in a square 100 wide: a short top bar, the post through it down to the
// long bottom bar. 士 has the long bar on top.
Writing Tsuchi() { return {{Line({32, 40}, {68, 40}), Line({50, 15}, {50, 82}), Line({15, 82}, {85, 82})}, 100}; }
Writing Samurai() { return {{Line({15, 40}, {85, 40}), Line({50, 15}, {50, 82}), Line({32, 82}, {68, 82})}, 100}; }

bool HasFinding(const StrokeCheck& c, FormKind kind, std::vector<int> strokes) {
  return std::any_of(c.form.begin(), c.form.end(),
                     [&](const FormFinding& f) { return f.kind == kind && f.strokes == strokes; });
}

}  // namespace

TEST(FormRelations, EndReachMeasuresHowFarAnEndPassesAnotherStroke) {
  const Polyline bar = Line({0.2, 0.5}, {0.8, 0.5});
  struct Case {
    const char* name;
    Polyline line;
    bool atStart;
    std::optional<double> reach;
  };
  const Case cases[] = {
      {"passes it by 0.1", Line({0.5, 0.9}, {0.5, 0.4}), false, 0.1},
      {"its start passes it by 0.1", Line({0.5, 0.4}, {0.5, 0.9}), true, 0.1},
      {"stops 0.1 short, pointing at it", Line({0.5, 0.9}, {0.5, 0.6}), false, -0.1},
      {"points away from it", Line({0.5, 0.6}, {0.5, 0.9}), false, std::nullopt},
      {"crosses it far from the end", Line({0.5, 0.45}, {0.5, 0.95}), false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reach = EndReach(Resample(c.line, 24), c.atStart, Resample(bar, 24), 0.5);
    ASSERT_EQ(reach.has_value(), c.reach.has_value());
    if (reach) EXPECT_NEAR(*reach, *c.reach, 0.01);
  }
}

TEST(FormRelations, TheModelsClearRelationsOnly) {
  std::vector<Polyline> samples;
  for (const auto& s : InWidthsOfItsSquare(Tsuchi())) samples.push_back(Resample(s, 24));
  const auto relations = ClearRelations(samples);
  auto has = [&](FormKind kind, int first, int second, FormState state) {
    return std::any_of(relations.begin(), relations.end(), [&](const StrokeRelation& r) {
      return r.kind == kind && r.first == first && r.second == second && r.model == state;
    });
  };
  EXPECT_TRUE(has(FormKind::Length, 2, 0, FormState::Longer));      // the bottom bar is the longer
  EXPECT_TRUE(has(FormKind::End, 1, 2, FormState::Touches));        // the post ends on the bottom bar
  // Two bars of nearly one length make no length relation.
  std::vector<Polyline> even{Resample(Line({0.2, 0.3}, {0.8, 0.3}), 24), Resample(Line({0.18, 0.7}, {0.8, 0.7}), 24)};
  EXPECT_TRUE(std::none_of(ClearRelations(even).begin(), ClearRelations(even).end(),
                           [](const StrokeRelation& r) { return r.kind == FormKind::Length; }));
}

TEST(FormRelations, AShortEndMadeToStickOutIsFoundSoNotApart) {
  // A short post ending on a long bar, as in the model; written on past the
  // bar by more than its slack, its crossing lies further from its end than
  // half its length: it sticks out, it is not apart from the bar. A bent
  // stroke whose other arm crosses the bar is no end sticking out.
  const Polyline bar = Resample(Line({0.15, 0.7}, {0.85, 0.7}), 24);
  const std::vector<Polyline> model{Resample(Line({0.5, 0.55}, {0.5, 0.7}), 24), bar};
  const auto relations = ClearRelations(model);
  const auto touches = std::find_if(relations.begin(), relations.end(), [](const StrokeRelation& r) {
    return r.kind == FormKind::End && r.first == 0 && !r.atStart && r.model == FormState::Touches;
  });
  ASSERT_NE(touches, relations.end());
  struct Case {
    const char* name;
    Polyline post;
    std::optional<FormState> written;
  };
  Polyline bent = Line({0.3, 0.9}, {0.3, 0.6}, 12);
  for (Point p : Line({0.3, 0.6}, {0.6, 0.68}, 12)) bent.push_back(p);
  const Case cases[] = {
      {"as the model", Line({0.5, 0.55}, {0.5, 0.7}), std::nullopt},
      {"on past the bar by 0.25", Line({0.5, 0.55}, {0.5, 0.95}), FormState::SticksOut},
      {"stopping 0.2 short", Line({0.5, 0.35}, {0.5, 0.5}), FormState::Apart},
      {"bent, its first arm across the bar", bent, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto finding = JudgeRelation(*touches, Resample(c.post, 24), bar);
    ASSERT_EQ(finding.has_value(), c.written.has_value());
    if (finding) EXPECT_EQ(finding->written, *c.written);
  }
}

TEST(FormCheck, ACrossingUndoneIsSaidEvenOfAStrokeStandingElsewhere) {
  // 士's top bar cut back to the right of the post: written neatly, its
  // middle has moved beyond a neat writing's margin, and it no longer
  // crosses the post. Both are said.
  Writing cut = Samurai();
  cut.strokes[0] = Line({56, 40}, {85, 40});
  const StrokeCheck check = CheckWriting(Samurai(), cut);
  const std::string words = FindingsInWords(check).join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(HasFinding(check, FormKind::StrokePlace, {1})) << words;
  EXPECT_TRUE(HasFinding(check, FormKind::Contact, {1, 2})) << words;
  // A bar standing elsewhere says nothing of the lengths it no longer has.
  EXPECT_FALSE(HasFinding(check, FormKind::Length, {1, 3})) << words;
}

TEST(FormCheck, AnotherKanjiOfTheSameStrokesIsNotCalledCorrect) {
  const StrokeCheck check = CheckWriting(Tsuchi(), AsAChildWrites(Samurai(), {1, -1}, 1.05));
  EXPECT_TRUE(check.formJudged);
  EXPECT_TRUE(HasFinding(check, FormKind::Length, {3, 1}));
  EXPECT_FALSE(check.AllGood());
  const QStringList words = FindingsInWords(check);
  EXPECT_TRUE(words.contains(QStringLiteral("1画目が3画目より長くなっています"))) << words.join(' ').toStdString();
  EXPECT_FALSE(words.contains(AllGoodMessage(true)));
  // Order and direction are right all the same.
  for (const auto& w : check.written) EXPECT_FALSE(w.wrongOrder || w.reversed);
  // Judged for order only, it is good again, and the line says what was judged.
  const StrokeCheck orderOnly = CheckWriting(Tsuchi(), AsAChildWrites(Samurai(), {1, -1}, 1.05), Stage::Complete,
                                             FormOptions{false, {}});
  EXPECT_FALSE(orderOnly.formJudged);
  EXPECT_TRUE(orderOnly.form.empty());
  EXPECT_EQ(FindingsInWords(orderOnly), QStringList{AllGoodMessage(false)});
}

TEST(FormCheck, AChildsWritingOfTheKanjiItselfHasNoFormFinding) {
  struct Case {
    const char* name;
    Point move;
    double scale;
  };
  const Case cases[] = {{"as the model", {0, 0}, 1.0}, {"moved", {3, 2}, 1.0}, {"larger and smaller", {0, 0}, 1.12},
                        {"moved and scaled", {-2, 3}, 0.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StrokeCheck check = CheckWriting(Tsuchi(), AsAChildWrites(Tsuchi(), c.move, c.scale));
    EXPECT_TRUE(check.form.empty()) << FindingsInWords(check).join(' ').toStdString();
    EXPECT_EQ(FindingsInWords(check), QStringList{QStringLiteral("書き順・向き・画数・字形：よし")});
  }
}

TEST(FormCheck, AFindingComesAtThePenUpOfTheStrokeThatMakesIt) {
  // 土 with a dot after it, so that its third stroke is still in progress.
  Writing model = Tsuchi();
  model.strokes.push_back(Line({75, 20}, {80, 26}, 4));
  // The bars the other way round, the bottom one not so short that it
  // would be no stroke of the model at all.
  Writing samurai{{Line({20, 40}, {80, 40}), Line({50, 15}, {50, 82}), Line({28, 82}, {72, 82}), model.strokes.back()},
                  100};
  const Writing written = AsAChildWrites(samurai, {0, 0}, 1.0);
  auto soFar = [&](int count) {
    Writing cut = written;
    cut.strokes.resize(size_t(count));
    return CheckWriting(model, cut, Stage::InProgress);
  };
  EXPECT_TRUE(soFar(1).form.empty());
  EXPECT_TRUE(soFar(2).form.empty());  // the long top bar alone is no finding yet
  const StrokeCheck third = soFar(3);
  EXPECT_TRUE(third.InProgress());
  EXPECT_TRUE(HasFinding(third, FormKind::Length, {3, 1})) << FindingsInWords(third).join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(FindingsInWords(third).contains(QStringLiteral("1画目が3画目より長くなっています")));
}

TEST(FormCheck, APartWrittenWhereAnotherStandsIsNamedByItsWord) {
  const Writing model{ReadTraceFile(QStringLiteral(KANJI_SOURCE_DIR "/traces/休.txt")), kModelFileBoxWidth};
  ASSERT_EQ(model.strokes.size(), 6u);
  // き on the left, にんべん on the right.
  Writing swapped{model.strokes, kModelFileBoxWidth};
  for (size_t s = 0; s < 6; ++s)
    for (Point& p : swapped.strokes[s]) p.x += s < 2 ? 2000 : -1000;
  Segments segments{{2, 6}, {QStringLiteral("にんべん"), QStringLiteral("き")}};
  const StrokeCheck check = CheckWriting(model, swapped, Stage::Complete, FormOptions{true, segments});
  const QStringList words = FindingsInWords(check);
  EXPECT_TRUE(words.contains(QStringLiteral("「き」の位置がちがいます"))) << words.join(' ').toStdString();
  for (const auto& w : check.written) EXPECT_FALSE(w.wrongOrder || w.reversed);
  // Written in place, the parts say nothing.
  EXPECT_TRUE(CheckWriting(model, model, Stage::Complete, FormOptions{true, segments}).form.empty());
  // Segments that do not fit the model's strokes are no parts.
  const StrokeCheck tooMany = CheckWriting(model, swapped, Stage::Complete, FormOptions{true, {{2, 9}, {}}});
  EXPECT_TRUE(std::none_of(tooMany.form.begin(), tooMany.form.end(),
                           [](const FormFinding& f) { return f.part > 0; }));
}

TEST(FormFindings, EachKindInWords) {
  struct Case {
    FormFinding finding;
    const char* words;
  };
  auto finding = [](FormKind kind, std::vector<int> strokes, FormState model, FormState written, bool atStart = false,
                    int part = 0, const char* word = "") {
    FormFinding f;
    f.kind = kind;
    f.strokes = std::move(strokes);
    f.model = model;
    f.written = written;
    f.atStart = atStart;
    f.part = part;
    f.partWord = QString::fromUtf8(word);
    return f;
  };
  auto looksLike = [&](std::vector<int> strokes, const char* kanji) {
    FormFinding f = finding(FormKind::LooksLike, std::move(strokes), FormState::ModelKanji, FormState::OtherKanji);
    f.otherKanji = QString::fromUtf8(kanji);
    return f;
  };
  const Case cases[] = {
      {finding(FormKind::Length, {3, 1}, FormState::Longer, FormState::NotLonger), "1画目が3画目より長くなっています"},
      {finding(FormKind::End, {2, 1}, FormState::SticksOut, FormState::StopsAt, true),
       "2画目の始めが1画目からつき出ていません"},
      {finding(FormKind::End, {3, 2}, FormState::Touches, FormState::SticksOut), "3画目の終わりが2画目からつき出ています"},
      {finding(FormKind::Contact, {2, 1}, FormState::Crosses, FormState::Apart), "2画目と1画目が交わっていません"},
      {finding(FormKind::Contact, {2, 1}, FormState::Touches, FormState::Apart), "2画目が1画目についていません"},
      {finding(FormKind::Contact, {1, 2}, FormState::Apart, FormState::Touches), "1画目が2画目についています"},
      {finding(FormKind::StrokePlace, {4}, FormState::Placed, FormState::Moved), "4画目の位置がちがいます"},
      {finding(FormKind::PartPlace, {3, 4, 5, 6}, FormState::Placed, FormState::Moved, false, 2, "き"),
       "「き」の位置がちがいます"},
      {finding(FormKind::PartPlace, {1, 2}, FormState::Placed, FormState::Moved, false, 1), "1つ目の部分の位置がちがいます"},
      {finding(FormKind::PartSize, {1, 2}, FormState::Sized, FormState::Larger, false, 1, "にんべん"),
       "「にんべん」が大きすぎます"},
      {finding(FormKind::PartMirrored, {1, 2}, FormState::AsModel, FormState::Mirrored, false, 1, "にんべん"),
       "「にんべん」の左右が逆です"},
      {looksLike({1, 3}, "士"), "「士」に見える字形です（1画目・3画目）"},
      {looksLike({2}, "末"), "「末」に見える字形です（2画目）"},
      {looksLike({}, "入"), "「入」に見える字形です"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormFindingInWords(c.finding), QString::fromUtf8(c.words));
}

TEST(FormFindings, TheJsonListsThemWithTheirFields) {
  const QJsonObject json = QJsonDocument::fromJson(ToJson(CheckWriting(Tsuchi(), AsAChildWrites(Samurai(), {}, 1))))
                               .object();
  EXPECT_TRUE(json.value(QStringLiteral("form_judged")).toBool());
  const QJsonArray form = json.value(QStringLiteral("form")).toArray();
  ASSERT_FALSE(form.isEmpty());
  const QJsonObject first = form.first().toObject();
  EXPECT_EQ(first.value(QStringLiteral("kind")).toString(), QStringLiteral("length"));
  EXPECT_EQ(first.value(QStringLiteral("strokes")).toArray(), (QJsonArray{3, 1}));
  EXPECT_EQ(first.value(QStringLiteral("model")).toString(), QStringLiteral("longer"));
  EXPECT_EQ(first.value(QStringLiteral("written")).toString(), QStringLiteral("not_longer"));
  EXPECT_GT(first.value(QStringLiteral("model_measure")).toDouble(), 1.5);
  EXPECT_LT(first.value(QStringLiteral("written_measure")).toDouble(), 1.0);
  EXPECT_FALSE(first.contains(QStringLiteral("kanji")));  // a look-alike's field only
}

TEST(FormFindings, TheJsonOfALookAlikeNamesTheOtherKanji) {
  auto trace = [](const char* kanji) {
    return Writing{ReadTraceFile(QStringLiteral(KANJI_SOURCE_DIR "/traces/") + QString::fromUtf8(kanji) +
                                 QStringLiteral(".txt")),
                   kModelFileBoxWidth};
  };
  FormOptions form;
  form.lookAlikes.push_back({QStringLiteral("士"), InWidthsOfItsSquare(trace("士"))});
  const QByteArray text = ToJson(CheckWriting(trace("土"), trace("士"), Stage::Complete, form));
  const QJsonObject json = QJsonDocument::fromJson(text).object();
  const QJsonArray found = json.value(QStringLiteral("form")).toArray();
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  const QJsonObject first = found.first().toObject();
  EXPECT_EQ(first.value(QStringLiteral("kind")).toString(), QStringLiteral("looks_like"));
  EXPECT_EQ(first.value(QStringLiteral("kanji")).toString(), QStringLiteral("士"));
  EXPECT_EQ(first.value(QStringLiteral("strokes")).toArray(), (QJsonArray{1, 3}));
  EXPECT_EQ(first.value(QStringLiteral("model")).toString(), QStringLiteral("model_kanji"));
  EXPECT_EQ(first.value(QStringLiteral("written")).toString(), QStringLiteral("other_kanji"));
  EXPECT_FALSE(first.contains(QStringLiteral("part")));
  // Mean squared distances, small: given to four places, the model's shows.
  const double model = first.value(QStringLiteral("model_measure")).toDouble();
  const double written = first.value(QStringLiteral("written_measure")).toDouble();
  EXPECT_GT(model, 0.0005) << text.toStdString();
  EXPECT_LT(model, 0.05);
  EXPECT_LT(written, model);
  EXPECT_EQ(json.value(QStringLiteral("messages")).toArray().first().toString(),
            QStringLiteral("「士」に見える字形です（1画目・3画目）"));
}

TEST(KanjiSegments, TheRegistrationsBeforeTheDictionarys) {
  auto state = std::make_unique<LessonState>();
  TStringList lines;
  for (const char* line : {"休", "6画,キュウ", "区切り,2,6", "ことば,にんべん,き"}) lines.Add(Ansi(line));
  LoadDictionary(*state, lines);
  Segments fromDictionary = SegmentsOf(*state, QStringLiteral("休"));
  EXPECT_EQ(fromDictionary.ends, (std::vector<int>{2, 6}));
  EXPECT_EQ(fromDictionary.words, (QStringList{QStringLiteral("にんべん"), QStringLiteral("き")}));
  state->SelectedKanji[0] = Ansi("森");
  state->SelectedKanji[1] = Ansi("休");
  state->SelectedCount = 2;
  state->RegSegCount[1] = 1;
  state->RegSegEnd[1][0] = 6;
  state->RegSegWord[1][0] = Ansi("やすむ");
  const Segments registered = SegmentsOf(*state, QStringLiteral("休"));
  EXPECT_EQ(registered.ends, std::vector<int>{6});
  EXPECT_EQ(registered.words, QStringList{QStringLiteral("やすむ")});
  EXPECT_TRUE(SegmentsOf(*state, QStringLiteral("森")).Empty());  // registered without segments, not in the dictionary
  EXPECT_TRUE(SegmentsOf(*state, QString()).Empty());
}

TEST(FormCheck, ALooseWritingIsJudgedWithWiderMarginsThanANeatOne) {
  struct Case {
    const char* name;
    std::vector<double> distances;
    double looseness;
  };
  const double least = limits::kLeastLooseness;
  const Case cases[] = {
      {"too few strokes to tell", {0.001, 0.001}, 1.0},
      {"neat", {0.001, 0.002, 0.001, 0.003}, least},
      {"as children write", {0.03, 0.05, 0.04, 0.02}, 1.0},
      {"in between", std::vector<double>(4, 0.5 * limits::kChildDistance), 0.5},
      // A stroke or two far from the model (the form that differs) leave a
      // neat writing neat.
      {"neat, two strokes of another form", {0.001, 0.2, 0.001, 0.001, 0.3, 0.001, 0.001, 0.001}, least},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Looseness(c.distances), c.looseness, 1e-9);
  }
  // The same 士 for 土, written neatly and as loosely as children write: the
  // neat one is judged more closely.
  EXPECT_LT(CheckWriting(Tsuchi(), AsAChildWrites(Samurai(), {}, 1)).formLooseness, 1.0);
}

TEST(FormCheck, TheShippedTracesOfKanjiOfTheSameStrokesAreToldApart) {
  // One kanji's model trace written, unchanged, for another's: the fit onto
  // strokes that differ leaves even the strokes alike a little off, which
  // must still count as a neat writing, judged closely.
  struct Case {
    const char* model;
    const char* written;
    FormKind kind;
    std::vector<int> strokes;
  };
  const Case cases[] = {
      {"士", "土", FormKind::Length, {1, 3}},  // bars of 1.31 to 1 in the model
      {"土", "士", FormKind::Length, {3, 1}},
      {"末", "未", FormKind::Length, {1, 2}},
      {"未", "末", FormKind::Length, {2, 1}},
  };
  auto trace = [](const char* kanji) {
    return Writing{ReadTraceFile(QStringLiteral(KANJI_SOURCE_DIR "/traces/") + QString::fromUtf8(kanji) +
                                 QStringLiteral(".txt")),
                   kModelFileBoxWidth};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.written) + " for " + c.model);
    const Writing model = trace(c.model);
    const StrokeCheck check = CheckWriting(model, trace(c.written));
    EXPECT_TRUE(HasFinding(check, c.kind, c.strokes)) << FindingsInWords(check).join(QLatin1Char(' ')).toStdString();
    for (const auto& w : check.written) EXPECT_FALSE(w.wrongOrder || w.reversed);
    // The model written for itself says nothing of its form.
    EXPECT_TRUE(CheckWriting(model, model).form.empty());
  }
}

TEST(FormCheck, ABarWrittenMuchTooShortIsThatBarAtItsPenUpNotAStray) {
  // A model trace written up to a bar, that bar at a share of its length
  // about its middle, every stroke a little moved and scaled as a child
  // writes: at its pen-up the short bar is that bar, not a stray line. The
  // same short line turned across the bar is a stray.
  struct Case {
    const char* kanji;
    int bar;  // 1-based, the newest stroke
    double move, scale;
    bool across;
    double share = 0.3;  // of the bar's length
  };
  const Case cases[] = {
      {"三", 2, 2, 0.9, false}, {"王", 3, 4, 0.9, false}, {"士", 2, 4, 0.9, false},
      {"三", 2, 2, 0.9, true},  {"王", 3, 4, 0.9, true},  {"士", 2, 4, 0.9, true},
      // A scrap a seventh of the bar: still the bar where it lies along it.
      {"王", 3, 4, 0.9, false, 0.14}, {"士", 2, 4, 0.9, false, 0.14}, {"士", 2, 4, 0.9, true, 0.14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kanji) + " bar " + std::to_string(c.bar) + (c.across ? " across" : "") + " share " +
                 std::to_string(c.share));
    const Writing model{ReadTraceFile(QStringLiteral(KANJI_SOURCE_DIR "/traces/") + QString::fromUtf8(c.kanji) +
                                      QStringLiteral(".txt")),
                        kModelFileBoxWidth};
    // In a square 100 wide, as AsAChildWrites takes it.
    Writing written{{}, 100};
    for (int s = 0; s < c.bar; ++s) {
      Polyline stroke = model.strokes[size_t(s)];
      for (Point& p : stroke) p = (100.0 / kModelFileBoxWidth) * p;
      written.strokes.push_back(stroke);
    }
    Polyline& bar = written.strokes.back();
    const Point middle = 0.5 * (bar.front() + bar.back());
    for (Point& p : bar) {
      const Point d = c.share * (p - middle);
      p = middle + (c.across ? Point{-d.y, d.x} : d);
    }
    const StrokeCheck check = CheckWriting(model, AsAChildWrites(written, {c.move, c.move / 2}, c.scale), Stage::InProgress);
    EXPECT_EQ(check.extra, c.across ? std::vector<int>{c.bar} : std::vector<int>{})
        << FindingsInWords(check).join(QLatin1Char(' ')).toStdString();
  }
}
