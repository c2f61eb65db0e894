// The registration files, the catalogue and the dictionary saved again by
// another editor as UTF-8 without a byte-order mark and with LF line ends
// (Windows Notepad's default): each reads as its CP932 original does.
#include "app/TForm1.h"
#include "platform/StringList.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The name ends with six kanji and a yy-mmdd-hhnn stamp.
const QString kSample = QStringLiteral("data/さくら_漢字書字_休森花校学雨_25-0401-0930.txt");

// What a registration load shows and stores.
struct Registration {
  QString name;
  std::vector<AnsiString> kanji, readings, words;
  std::vector<int> counts, ends;
  std::vector<QString> list;
  QString shownReading;
  int loaded = 0;
  bool operator==(const Registration&) const = default;
};

// Segment ends and words are flattened across all kanji; the per-kanji counts keep the split, so
// two registrations compare equal only if every field and segment matches.
Registration RegistrationOf(const TForm1& form) {
  // The six vectors are filled below; only the name, the shown reading and the loaded flag are
  // taken here.
  Registration r{form.Edit9->text(), {}, {}, {}, {}, {}, {}, form.Edit2->text(), form.RegistrationLoaded};
  for (int k = 0; k < form.SelectedCount; ++k) {
    r.kanji.push_back(form.SelectedKanji[k]);
    r.readings.push_back(form.RegReading[k]);
    r.counts.push_back(form.RegSegCount[k]);
    for (int s = 0; s < form.RegSegCount[k]; ++s) {
      r.ends.push_back(form.RegSegEnd[k][s]);
      r.words.push_back(form.RegSegWord[k][s]);
    }
  }
  for (int i = 0; i < form.ListBox2->count(); ++i) r.list.push_back(form.ListBox2->item(i)->text());
  return r;
}

// Each test gets a fresh platform, home and form. Members are initialised in declaration order, so
// the start-up files are copied into the home before the form's start-up reads them.
class Utf8Registration : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    QApplication::processEvents();
    form.CheckBox1->click();  // opens the registration panel
  }
  // 登録情報の読込 pressed and the file chosen, as the teacher does.
  Registration Load(const QString& relative) {
    // The queued path answers the file dialog that BitBtn9's click opens.
    tp.dialogs.files.push_back(home.Path(relative));
    form.BitBtn9->click();
    return RegistrationOf(form);
  }

  TestPlatform tp;
  TempHome home;
  // The comma expression runs the copy during member initialisation, between home and form.
  bool startupFiles = (home.CopyStartupFiles(), true);
  TForm1 form{tp.platform};
};

TEST_F(Utf8Registration, TheShippedSampleSavedByNotepadLoadsAsTheOriginal) {
  const QByteArray original = SourceBytes(kSample);
  ASSERT_FALSE(original.isEmpty());
  home.Write(QStringLiteral("data/cp932.txt"), original);
  home.Write(QStringLiteral("data/notepad.txt"), AsNotepadUtf8(original));
  // Confirms that the conversion really changed the bytes, so the comparison below is not trivial.
  ASSERT_NE(home.Read(QStringLiteral("data/notepad.txt")), original);

  const Registration fromCp932 = Load(QStringLiteral("data/cp932.txt"));
  form.Edit9->clear();
  const Registration fromUtf8 = Load(QStringLiteral("data/notepad.txt"));

  // errors[0] is only evaluated when the check fails.
  ASSERT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
  EXPECT_EQ(fromUtf8, fromCp932);
  EXPECT_EQ(fromUtf8.name, QStringLiteral("さくら"));
  EXPECT_EQ(fromUtf8.list.size(), 6u);
  EXPECT_EQ(fromUtf8.loaded, 1);
}

TEST_F(Utf8Registration, ANameAndKanjiTypedInNotepadAreNotMojibake) {
  // The lines are the name, the kanji count, then for each kanji: the kanji, its reading, its
  // segment count, the comma-separated ends and the comma-separated words.
  home.Write(QStringLiteral("data/テスト.txt"), QByteArray("テスト\n1\n休\nやすむ\n2\n2,6\nにんべん,き\n"));
  const Registration r = Load(QStringLiteral("data/テスト.txt"));
  ASSERT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
  EXPECT_EQ(r.name, QStringLiteral("テスト"));
  EXPECT_EQ(r.kanji, std::vector<AnsiString>{Ansi("休")});
  EXPECT_EQ(r.words, (std::vector<AnsiString>{Ansi("にんべん"), Ansi("き")}));
  EXPECT_EQ(r.shownReading, QStringLiteral("やすむ"));
  // Written back in CP932, as every file the program writes.
  form.Button12Click();
  // The expected bytes are CP932 lines, not the UTF-8 that was read.
  EXPECT_EQ(home.Read(QStringLiteral("data/テスト_漢字書字_休_24-0305-1407.txt")),
            JoinFileText({Ansi("テスト"), "1", Ansi("休"), Ansi("やすむ"), "2", "2,6", Ansi("にんべん,き")}));
}

// The grade lists and the dictionary as start-up loads them.
struct StartUpData {
  std::vector<std::vector<QString>> grades;
  std::vector<int> gradeCounts;
  std::vector<AnsiString> dictKanji, dictWords;
  std::vector<int> dictEnds;
  std::vector<QString> errors;
  bool operator==(const StartUpData&) const = default;
};

// Runs start-up with only the catalogue and the dictionary written, either as shipped or
// converted, and flattens what it stored, errors included, so the two runs can be compared whole.
StartUpData StartUpWith(bool asUtf8) {
  TestPlatform tp;
  TempHome home;
  for (const char* name : {"traces/小学校漢字.csv", "traces/KDic.txt"}) {
    const QByteArray original = SourceBytes(QString::fromUtf8(name));
    home.Write(QString::fromUtf8(name), asUtf8 ? AsNotepadUtf8(original) : original);
  }
  TForm1 form{tp.platform};
  StartUpData data;
  for (int g = 0; g < kGrades; ++g) {
    data.grades.emplace_back();
    for (int i = 0; i < form.GradeList[g]->count(); ++i) data.grades.back().push_back(form.GradeList[g]->item(i)->text());
    data.gradeCounts.push_back(form.GradeCount[g]);
  }
  for (int e = 0; e < form.DictCount; ++e) {
    data.dictKanji.push_back(form.DictKanji[e]);
    for (int s = 0; s < form.DictSegCount[e]; ++s) {
      data.dictEnds.push_back(form.DictSegEnd[e][s]);
      data.dictWords.push_back(form.DictSegWord[e][s]);
    }
  }
  data.errors.assign(tp.dialogs.errors.begin(), tp.dialogs.errors.end());
  return data;
}

TEST(Utf8StartUpFiles, TheCatalogueAndTheDictionarySavedByNotepadLoadAsTheOriginals) {
  const StartUpData fromCp932 = StartUpWith(false);
  ASSERT_TRUE(fromCp932.errors.empty());
  ASSERT_EQ(fromCp932.dictKanji.size(), 1026u);
  // Equality covers the grade lists, counts, dictionary segments and errors together.
  EXPECT_EQ(StartUpWith(true), fromCp932);
}

TEST(Utf8StartUpFiles, ACatalogueWithACharacterTheProgramCannotHoldIsNamedAtStartUp) {
  TestPlatform tp;
  TempHome home;
  home.CopyStartupFiles();
  QByteArray catalogue = AsNotepadUtf8(SourceBytes(QStringLiteral("traces/小学校漢字.csv")));
  // Every 一 becomes 한, a character with no CP932 form.
  catalogue.replace(QByteArray("一"), QByteArray("한"));
  home.Write(QStringLiteral("traces/小学校漢字.csv"), catalogue);
  TForm1 form{tp.platform};
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  // The message names the file, the line and the character.
  EXPECT_EQ(tp.dialogs.errors[0],
            QStringLiteral("ファイル traces/小学校漢字.csv の 2 行目: 「한」はこのプログラムでは使えない文字です（シフトJIS にありません）。"));
  // After the error, neither the grade list nor the dictionary is filled.
  EXPECT_EQ(form.GradeList[0]->count(), 0);
  EXPECT_EQ(form.DictCount, 0);
}

}  // namespace
