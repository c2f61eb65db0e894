// The data the program ships in traces/ and data/, loaded as the program
// loads it at start-up.
#include "app/TForm1.h"
#include "platform/Convert.h"
#include "platform/Folders.h"
#include "platform/StringList.h"
#include "registration/core/Editor.h"
#include "registration/core/RegistrationFile.h"
#include "support/FakePlatform.h"
#include "support/ModelTraceLayout.h"
#include "support/TempHome.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// A fixture shared by the whole suite: the form is built once over the fake platform inside a
// temporary home, and the dictionary file is also kept as raw lines so that tests can compare the
// parsed entries with the text they came from.
class ShippedData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tp_ = new TestPlatform;
    home_ = new TempHome(true);
    // Building the form is the start-up being tested, and later tests only read what it stored;
    // nothing here changes it between tests.
    form_ = new TForm1(tp_->platform);
    dictionaryLines_ = new TStringList;
    // ProgramPath is joined straight to the file name, so the returned folder must already end in
    // a separator.
    dictionaryLines_->LoadFromFile(ProgramPath("traces") + QStringLiteral("KDic.txt"));
  }
  static void TearDownTestSuite() {
    // Deleted in reverse order of creation, so the form is gone before the home and the platform
    // it was built on.
    delete dictionaryLines_;
    delete form_;
    delete home_;
    delete tp_;
  }

  // The stroke count that entry e's second line states ("6画,キュウ,...").
  static int StatedStrokes(int e) {
    const AnsiString count = SplitCommaText((*dictionaryLines_)[4 * e + 1]).at(0);
    const AnsiString unit = Ansi("画");
    // The unit is checked before it is cut off, so "6画" yields StrToInt("6") = 6.
    EXPECT_EQ(count.substr(count.size() - unit.size()), unit);
    return StrToInt(count.substr(0, count.size() - unit.size()));
  }

  // Collects the items of the grade lists in grade order, then row order, and converts each shown
  // text back to AnsiString so it can be looked up with DictEntryOf.
  static std::vector<AnsiString> CatalogueKanji() {
    std::vector<AnsiString> all;
    for (TListBox* list : form_->GradeList)
      for (int i = 0; i < list->count(); ++i) all.push_back(ToAnsi(list->item(i)->text()));
    return all;
  }

  static TestPlatform* tp_;
  static TempHome* home_;
  static TForm1* form_;
  static TStringList* dictionaryLines_;
};

TestPlatform* ShippedData::tp_ = nullptr;
TempHome* ShippedData::home_ = nullptr;
TForm1* ShippedData::form_ = nullptr;
TStringList* ShippedData::dictionaryLines_ = nullptr;

TEST_F(ShippedData, StartUpFillsTheSixGradeListsAndTheDictionary) {
  // The text after << is only evaluated when the check fails, so front() is only read from a
  // non-empty list.
  EXPECT_TRUE(tp_->dialogs.errors.empty()) << tp_->dialogs.errors.front().toStdString();
  // 80+160+200+202+193+191 = 1026, the same number as the dictionary count below.
  const int expected[kGrades] = {80, 160, 200, 202, 193, 191};
  for (int g = 0; g < kGrades; ++g) {
    EXPECT_EQ(form_->GradeList[g]->count(), expected[g]) << "grade " << g + 1;
    EXPECT_EQ(form_->GradeCount[g], expected[g]) << "grade " << g + 1;
  }
  EXPECT_EQ(form_->DictCount, 1026);
  const std::vector<AnsiString> all = CatalogueKanji();
  // A set of 1026 distinct kanji means that no kanji appears in two grade lists.
  EXPECT_EQ(std::set<AnsiString>(all.begin(), all.end()).size(), 1026u);
}

TEST_F(ShippedData, EveryCatalogueKanjiHasSegmentsEndingAtItsStrokeCount) {
  for (const AnsiString& kanji : CatalogueKanji()) {
    const QString shown = FromAnsi(kanji);
    const int e = DictEntryOf(*form_, kanji);
    ASSERT_GE(e, 0) << shown.toStdString();
    const int count = form_->DictSegCount[e];
    EXPECT_GE(count, 1) << shown.toStdString();
    EXPECT_LE(count, 6) << shown.toStdString();
    for (int s = 0; s < count; ++s) {
      // Ends must rise strictly from above zero; for example, 2 then 6 passes, while 0, or 6 then
      // 6, fails.
      EXPECT_GT(form_->DictSegEnd[e][s], s > 0 ? form_->DictSegEnd[e][s - 1] : 0) << shown.toStdString();
      EXPECT_NE(form_->DictSegWord[e][s], "") << shown.toStdString();
      EXPECT_EQ(form_->DictSegWord[e][s].find(':'), AnsiString::npos) << shown.toStdString();
    }
    // The EXPECTs above do not stop the loop, so this guards the count-1 index against a count of
    // zero.
    ASSERT_GE(count, 1);
    // The last segment end must equal the stroke count that the dictionary text states for the
    // same entry.
    EXPECT_EQ(form_->DictSegEnd[e][count - 1], StatedStrokes(e)) << shown.toStdString();
  }
}

TEST_F(ShippedData, EveryModelTraceIsReadableWithinTheModelSquare) {
  for (const AnsiString& kanji : CatalogueKanji()) {
    const std::string shown = FromAnsi(kanji).toStdString();
    SCOPED_TRACE(shown);
    const auto trace = CheckedModelTrace(ProgramPath("traces") + FromAnsi(kanji) + QStringLiteral(".txt"));
    const int e = DictEntryOf(*form_, kanji);
    ASSERT_GE(e, 0);
    ASSERT_GE(form_->DictSegCount[e], 1);
    // The model trace must have exactly as many strokes as the dictionary's last segment end.
    EXPECT_EQ(trace->strokeCount, form_->DictSegEnd[e][form_->DictSegCount[e] - 1]);
  }
}

TEST_F(ShippedData, TheSampleRegistrationIsWhatTheProgramRecordsWithDictionarySegments) {
  const QStringList samples = QDir(SourcePath(QStringLiteral("data"))).entryList({QStringLiteral("*.txt")});
  // Exactly one .txt file may sit in data/, because its name is checked against the generated one
  // below.
  ASSERT_EQ(samples.size(), 1);
  TStringList lines;
  lines.LoadFromFile(SourcePath(QStringLiteral("data/")) + samples[0]);
  auto registration = std::make_unique<LessonState>();
  ReadRegistration(*registration, lines);
  ASSERT_EQ(registration->SelectedCount, 6);
  // Recording what was read, with the file's first line passed back in, must reproduce the file
  // line for line.
  EXPECT_EQ(RegistrationLines(*registration, lines[0]), lines.Items());
  // The stamp is the last underscore field with ".txt" (four characters) chopped off; for example,
  // "..._25-0401-0930.txt" gives "25-0401-0930".
  const QString stamp = samples[0].section(QLatin1Char('_'), -1).chopped(4);  // yy-mmdd-hhnn
  EXPECT_EQ(FromAnsi(RegistrationFileName(*registration, lines[0], ToAnsi(stamp))), samples[0]);

  for (int i = 0; i < registration->SelectedCount; ++i) {
    const AnsiString& kanji = registration->SelectedKanji[i];
    const std::string shown = FromAnsi(kanji).toStdString();
    // Each sample kanji must be on the first grade's list.
    EXPECT_FALSE(form_->GradeList[0]->findItems(FromAnsi(kanji), Qt::MatchExactly).isEmpty()) << shown;
    EXPECT_NE(registration->RegReading[i], "") << shown;
    const int e = DictEntryOf(*form_, kanji);
    ASSERT_GE(e, 0) << shown;
    // Segment data is compared with the dictionary entry, so the sample stores the dictionary's
    // segments rather than its own.
    ASSERT_EQ(registration->RegSegCount[i], form_->DictSegCount[e]) << shown;
    for (int s = 0; s < form_->DictSegCount[e]; ++s) {
      EXPECT_EQ(registration->RegSegEnd[i][s], form_->DictSegEnd[e][s]) << shown;
      EXPECT_EQ(registration->RegSegWord[i][s], form_->DictSegWord[e][s]) << shown;
    }
  }
}

}  // namespace
