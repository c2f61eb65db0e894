// "一括記録" and "登録情報の読込": the file name and bytes, the round trip,
// the refusals, the load errors and the name pieces that may not move the path.
#include "EditorFixture.h"

#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/StringList.h"
#include "registration/core/RegistrationFile.h"

namespace {

// Converts a UTF-8 literal to the program's code page through Ansi, so it can be compared with the
// bytes of a written file.
QByteArray Cp932(const char* utf8) {
  const AnsiString text = Ansi(utf8);
  return QByteArray(text.data(), qsizetype(text.size()));
}

// Replaces the fixture's registration with 山 (one segment) and 川 (no segments), and sets the child
// name to はなこ.
class RegistrationFiles : public EditorFixture {
 protected:
  RegistrationFiles() {
    SetKanji(0, "山", "やま", {3}, {"やま"}, 3);
    SetKanji(1, "川", "かわ", {}, {}, 3);
    form.Edit9->setText(QStringLiteral("はなこ"));
  }

  // Loads a file through the open dialog, as the teacher would.
  void Load(const QString& path) {
    // The fake open dialog returns the queued path when the load handler opens it.
    tp.dialogs.files.push_back(path);
    form.BitBtn9Click();
  }
};

TEST_F(RegistrationFiles, RecordsNameCountAndFiveLinesPerKanji) {
  form.Button12Click();

  // The name is the child name, 漢字書字, the kanji joined, and the time from the test platform's
  // clock.
  const QString name = QStringLiteral("はなこ_漢字書字_山川_24-0305-1407.txt");
  ASSERT_EQ(home.Files(QStringLiteral("data")), QStringList{name});
  // Name and kanji count, then five lines per kanji: kanji, reading, segment count, ends and
  // words, each ending CRLF. 川 has no segments, so its ends and words lines are empty.
  EXPECT_EQ(home.Read(QStringLiteral("data/") + name),
            Cp932("はなこ\r\n2\r\n山\r\nやま\r\n1\r\n3\r\nやま\r\n川\r\nかわ\r\n0\r\n\r\n\r\n"));
  EXPECT_TRUE(Messages().empty());
  // Recording keeps the registration in memory.
  EXPECT_EQ(form.SelectedCount, 2);
}

TEST_F(RegistrationFiles, EmptyRegistrationHasTwoLinesAndNoKanjiInItsName) {
  form.SelectedCount = 0;
  form.Button12Click();
  const QString name = QStringLiteral("はなこ_漢字書字__24-0305-1407.txt");
  ASSERT_EQ(home.Files(QStringLiteral("data")), QStringList{name});
  EXPECT_EQ(home.Read(QStringLiteral("data/") + name), Cp932("はなこ\r\n0\r\n"));
}

// An empty single word is written as two quotes rather than as an empty line.
TEST_F(RegistrationFiles, OneEmptyWordIsWrittenAsTwoQuotes) {
  form.RegSegWord[0][0].clear();
  form.Button12Click();
  const QByteArray bytes = home.Read(QStringLiteral("data/はなこ_漢字書字_山川_24-0305-1407.txt"));
  EXPECT_TRUE(bytes.contains(Cp932("1\r\n3\r\n\"\"\r\n川")));
}

// The name carries minutes but not seconds. A record 20 seconds later in the same minute has the
// same name and replaces the first file.
TEST_F(RegistrationFiles, SecondRecordingInTheSameMinuteReplacesTheFirst) {
  form.Button12Click();
  form.RegReading[0] = Ansi("サン");
  tp.clock.now = tp.clock.now.addSecs(20);  // 14:07:50
  form.Button12Click();
  const QStringList files = home.Files(QStringLiteral("data"));
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(home.Read(QStringLiteral("data/") + files[0]).contains(Cp932("サン")));
}

TEST_F(RegistrationFiles, RefusalsWriteNothing) {
  form.Edit9->clear();
  form.Button12Click();
  form.Edit9->setText(QStringLiteral("はなこ"));
  form.RegReading[1].clear();
  form.Button12Click();
  // A missing child name is refused first. Once it is given, a kanji with an empty reading is
  // refused and named.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"対象の名前を指定して下さい\n", "読み未設定の漢字があります：川\n"}));
  EXPECT_TRUE(home.Files(QStringLiteral("data")).isEmpty());
}

// 海 appears twice but is named once. Missing readings are listed in registration order, joined by
// 、, and nothing is written.
TEST_F(RegistrationFiles, TheMissingReadingsAreNamedOnceEachInRegistrationOrder) {
  SetKanji(0, "海", "", {}, {}, 9);
  SetKanji(1, "山", "やま", {3}, {"やま"}, 3);
  SetKanji(2, "右", "", {}, {}, 5);
  SetKanji(3, "海", "", {}, {}, 9);
  form.SelectedCount = 4;
  form.Button12->click();  // as the teacher presses it
  EXPECT_EQ(Messages(), std::vector<std::string>{"読み未設定の漢字があります：海、右\n"});
  EXPECT_TRUE(home.Files(QStringLiteral("data")).isEmpty());
}

// Without the data folder the record raises EFCreateError and does not create the folder.
TEST_F(RegistrationFiles, MissingDataFolderIsTheCreationError) {
  home.Remove(QStringLiteral("data"));
  EXPECT_THROW(form.Button12Click(), EFCreateError);
  EXPECT_FALSE(home.Exists(QStringLiteral("data")));
}

struct PieceCase {
  const char* name;
  const char* child;  // Edit9
  const char* kanji;  // the first kanji
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

// Each case puts a separator, a dot name or a control character either in the child name or in the
// first kanji.
const PieceCase kPieces[] = {
    {"name going up", "../x", "山"},       {"name with slash", "a/b", "山"},
    {"name with backslash", "a\\b", "山"}, {"name is a dot", ".", "山"},
    {"name is two dots", "..", "山"},      {"name with a tab", "a\tb", "山"},
    {"kanji with slash", "はなこ", "/"},   {"kanji is two dots", "はなこ", ".."},
    {"kanji with a line feed", "はなこ", "\n"},
};

class UnsafePieces : public RegistrationFiles, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(UnsafePieces, AreRefusedBeforeAnythingIsWritten) {
  const PieceCase& c = GetParam();
  form.Edit9->setText(QString::fromUtf8(c.child));
  form.SelectedKanji[0] = Ansi(c.kanji);
  // Confirms the child name survives conversion unchanged, so the refusal comes from the piece
  // itself.
  ASSERT_EQ(TextOf(form.Edit9), Ansi(c.child));
  EXPECT_THROW(form.Button12Click(), EFCreateError);
  EXPECT_TRUE(home.Files(QStringLiteral("data")).isEmpty());
  // Nothing is written into the program folder either.
  EXPECT_TRUE(home.Files(QString()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, UnsafePieces, ::testing::ValuesIn(kPieces),
                         [](const auto& info) { return CaseName(info.param.name); });

// Kanji go into the name with nothing between them: a first kanji that is
// a lone lead byte pairs with the second's lead byte, leaving its 5C a
// backslash in the name.
TEST_F(RegistrationFiles, KanjiAreJudgedAsTheyStandTogetherInTheName) {
  form.SelectedKanji[0] = "\x81";
  form.SelectedKanji[1] = "\x81\x5C";
  EXPECT_THROW(form.Button12Click(), EFCreateError);
  EXPECT_TRUE(home.Files(QStringLiteral("data")).isEmpty());
}

// The message names the refused child name and the first character that cannot go into a file
// name.
TEST_F(RegistrationFiles, ARefusedNameIsReportedWithThePieceAndTheReason) {
  form.Edit9->setText(QStringLiteral("../x"));
  form.Button12->click();  // through the guard, as the teacher presses it
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_EQ(tp.dialogs.errors[0],
            QStringLiteral("児名「../x」には、ファイル名に使えない文字「/」が含まれています。\nファイルを作成できません。"));
}

// The path in the message is relative to the program folder: data/ followed by the file name.
TEST_F(RegistrationFiles, AMissingDataFolderIsNamedInsideTheProgramFolder) {
  home.Remove(QStringLiteral("data"));
  form.Button12->click();
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_TRUE(tp.dialogs.errors[0].startsWith(QStringLiteral("ファイル data/はなこ_漢字書字_"))) << tp.dialogs.errors[0].toStdString();
  EXPECT_TRUE(tp.dialogs.errors[0].endsWith(QStringLiteral(".txt を作成できません。"))) << tp.dialogs.errors[0].toStdString();
}

TEST_F(RegistrationFiles, KanjiWhoseSecondByteIsABackslashIsAllowed) {
  form.SelectedKanji[0] = Ansi("表");  // 95 5C in code page 932
  ASSERT_EQ(form.SelectedKanji[0][1], '\\');
  form.Button12Click();
  EXPECT_EQ(home.Files(QStringLiteral("data")), QStringList{QStringLiteral("はなこ_漢字書字_表川_24-0305-1407.txt")});
}

// Values that stress the format: words with commas, quotes, blanks, a leading blank and empty
// words; readings with a blank and a comma; a child name with both.
TEST_F(RegistrationFiles, RoundTripReadsBackTheSameRegistration) {
  SetKanji(0, "鳥", "とり", {2, 3, 5, 7, 8, 10, 11},
           {"a,b", "say \"hi\"", "two words", " lead", "", "\"", "g"}, 11);
  SetKanji(1, "川", "か わ", {}, {}, 3);
  SetKanji(2, "休", "やす,む", {2, 6}, {"", ""}, 6);
  form.SelectedCount = 3;
  form.Edit9->setText(QStringLiteral("山田 はな, 2年"));
  form.Button12Click();
  const QStringList files = home.Files(QStringLiteral("data"));
  ASSERT_EQ(files.size(), 1);
  // A copy of the state as written, compared with the state after the load.
  const LessonState written = form;

  // Another registration in memory and on screen before the load.
  SetKanji(0, "一", "いち", {1}, {"x"}, 1);
  // A different registration to be overwritten. Position 1's stroke total of 2 is what 川, having
  // no segments, keeps after the load.
  SetKanji(1, "二", "に", {1, 2}, {"y", "z"}, 2);
  SetKanji(2, "三", "さん", {3}, {"w"}, 0);
  form.SelectedCount = 1;
  form.Edit9->clear();
  form.ListBox2->clear();

  Load(home.Path(QStringLiteral("data/") + files[0]));

  // The open dialog starts in the program's data folder and offers only .txt files.
  EXPECT_EQ(tp.dialogs.openFolders, std::vector<QString>{ProgramPath("data")});
  EXPECT_EQ(tp.dialogs.openFilters, std::vector<QString>{QStringLiteral("txt|*.txt")});
  EXPECT_EQ(form.Edit9->text(), QStringLiteral("山田 はな, 2年"));
  ASSERT_EQ(form.SelectedCount, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(form.SelectedKanji[k], written.SelectedKanji[k]) << k;
    EXPECT_EQ(form.RegReading[k], written.RegReading[k]) << k;
    ASSERT_EQ(form.RegSegCount[k], written.RegSegCount[k]) << k;
    for (int s = 0; s < written.RegSegCount[k]; ++s) {
      EXPECT_EQ(form.RegSegEnd[k][s], written.RegSegEnd[k][s]) << k << ' ' << s;
      EXPECT_EQ(form.RegSegWord[k][s], written.RegSegWord[k][s]) << k << ' ' << s;
    }
  }
  // Each stroke total becomes the end of the last segment; 川 has none and
  // keeps the total its position held.
  EXPECT_EQ(form.RegStrokeTotal[0], 11);
  EXPECT_EQ(form.RegStrokeTotal[1], 2);
  EXPECT_EQ(form.RegStrokeTotal[2], 6);
  // The list is rebuilt from the loaded kanji, and row 0 is selected and shown.
  EXPECT_EQ(ListBox2Items(), (std::vector<std::string>{"鳥", "川", "休"}));
  EXPECT_EQ(form.ListBox2->currentRow(), 0);
  EXPECT_TRUE(form.ListBox2->item(0)->isSelected());
  // The editor shows the first kanji, its end boxes offering 1 to 11.
  EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("7"));
  EXPECT_EQ(form.Edit2->text(), QStringLiteral("とり"));
  EXPECT_EQ(form.SegWordEdit[0]->text(), QStringLiteral("a,b"));
  // Row 5's end box offers 11 choices because 鳥's stroke total is now 11.
  EXPECT_EQ(form.SegEndCombo[5]->count(), 11);
  EXPECT_EQ(form.RegistrationLoaded, 1);
  EXPECT_TRUE(tp.dialogs.errors.empty());
}

// Name, kanji and reading lines are kept whole, blanks and commas included. " 1" reads as 1. From
// "2, 3 ,9" only the first two ends are taken, blanks trimmed. A quoted word keeps its blank, and
// "extra" and the trailing lines are ignored. The stroke total becomes 3, the last stored end.
TEST_F(RegistrationFiles, LoadTakesLinesWholeAndIgnoresWhatFollows) {
  home.WriteLines(QStringLiteral("data/r.txt"),
                  {Ansi("  山田, はな "), Ansi(" 1"), Ansi(" 山 "), Ansi("や ま,"), Ansi("2"), Ansi("2, 3 ,9"),
                   Ansi("ひだり,\"み ぎ\",extra"), Ansi("more"), Ansi("lines")});
  // Confirmed kanji, caption, Edit1 and the grade-list selection are set so the checks can see
  // that loading leaves them alone.
  form.ConfirmedKanji = Ansi("川");
  form.Label13->setText(QStringLiteral("確定漢字：川"));
  form.Edit1->setText(QStringLiteral("木"));
  Select(0, 0);

  Load(home.Path(QStringLiteral("data/r.txt")));

  EXPECT_EQ(form.RegistrationLoaded, 1);
  EXPECT_EQ(form.Edit9->text(), QStringLiteral("  山田, はな "));
  ASSERT_EQ(form.SelectedCount, 1);
  EXPECT_EQ(form.SelectedKanji[0], Ansi(" 山 "));
  EXPECT_EQ(form.RegReading[0], Ansi("や ま,"));
  EXPECT_EQ(ListBox2Items(), std::vector<std::string>{" 山 "});
  ASSERT_EQ(form.RegSegCount[0], 2);
  EXPECT_EQ(form.RegSegEnd[0][1], 3);
  EXPECT_EQ(form.RegSegWord[0][1], Ansi("み ぎ"));
  EXPECT_EQ(form.RegStrokeTotal[0], 3);
  // What loading leaves alone.
  EXPECT_EQ(form.ConfirmedKanji, Ansi("川"));
  EXPECT_EQ(form.Label13->text(), QStringLiteral("確定漢字：川"));
  EXPECT_EQ(form.Edit1->text(), QStringLiteral("木"));
  EXPECT_TRUE(form.GradeList[0]->item(0)->isSelected());
  EXPECT_EQ(form.RegReading[1], Ansi("かわ"));  // beyond the count
}

// An empty path from the dialog counts as cancelled. The dialog was opened once, and nothing
// changed.
TEST_F(RegistrationFiles, CancelledDialogChangesNothing) {
  tp.dialogs.files.push_back(QString());
  form.BitBtn9Click();
  EXPECT_EQ(tp.dialogs.openFolders.size(), 1u);
  EXPECT_EQ(form.SelectedCount, 2);
  EXPECT_EQ(form.Edit9->text(), QStringLiteral("はなこ"));
  EXPECT_EQ(form.RegistrationLoaded, 0);
}

// --- Load errors ---

// What a load may change: the registration, the name, the list and the
// editor's texts, the flag.
struct Shown {
  std::vector<std::string> kanji, readings;
  std::vector<std::vector<int>> ends;
  std::vector<std::vector<std::string>> words;
  std::vector<int> strokeTotals;
  QString name, reading;
  std::vector<std::string> list;
  int listRow = -1;
  int loaded = 0;
  bool operator==(const Shown&) const = default;
};

struct LoadErrorCase {
  const char* name;
  std::vector<const char*> lines;
  const char* message;  // after "登録ファイル data/bad.txt の "
};

void PrintTo(const LoadErrorCase& c, std::ostream* os) { *os << c.name; }

// Every kind of damage, one case each; the good kanji before the damage
// are what a load used to keep.
const LoadErrorCase kLoadErrors[] = {
    {"empty file", {}, "1 行目: この行がありません（空のファイルです）。"},
    {"name only", {"ごみ"}, "2 行目: この行がありません（ファイルが途中で切れています）。"},
    {"count not a number", {"ごみ", "abc"}, "2 行目: 'abc' は漢字の数ではありません。"},
    {"count zero", {"ごみ", "0"}, "2 行目: 漢字の数が 0 です。読み込む漢字がありません。"},
    {"more than six kanji", {"ごみ", "7"}, "2 行目: 漢字の数 7 は 0～6 の範囲外です。"},
    {"negative kanji count", {"ごみ", "-1"}, "2 行目: 漢字の数 -1 は 0～6 の範囲外です。"},
    {"short file", {"ごみ", "2", "一", "いち", "1", "1", "いち", "二", "に"},
     "10 行目: この行がありません（ファイルが途中で切れています）。"},
    {"segment count not a number", {"ごみ", "1", "一", "いち", "1a", "1", "w"}, "5 行目: '1a' は区分の数ではありません。"},
    {"more than seven segments",
     {"ごみ", "2", "一", "いち", "1", "1", "w", "鳥", "とり", "8", "1,2,3,4,5,6,7,8", "a,b,c,d,e,f,g,h"},
     "10 行目: 区分の数 8 は 0～7 の範囲外です。"},
    {"negative segment count", {"ごみ", "1", "一", "いち", "-1", "", ""}, "5 行目: 区分の数 -1 は 0～7 の範囲外です。"},
    {"fewer ends than segments", {"ごみ", "1", "木", "き", "2", "4", "a,b"}, "6 行目: END 画Noが 1 個しかありません（区分の数は 2）。"},
    {"end not a number", {"ごみ", "1", "木", "き", "2", "2,x", "a,b"}, "6 行目: 2 番目の END 画No 'x' は数ではありません。"},
    {"fewer words than segments", {"ごみ", "1", "木", "き", "2", "2,4", "a"}, "7 行目: 区分のことばが 1 個しかありません（区分の数は 2）。"},
    {"second kanji cut short", {"ごみ", "2", "一", "いち", "1", "1", "いち", "二"},
     "9 行目: この行がありません（ファイルが途中で切れています）。"},
};

class LoadErrors : public RegistrationFiles, public ::testing::WithParamInterface<LoadErrorCase> {
 protected:
  // A snapshot of everything a load may change. All kMaxKanji stroke totals are taken, so a change
  // beyond the count would also show.
  Shown Now() const {
    Shown shown;
    for (int k = 0; k < form.SelectedCount; ++k) {
      shown.kanji.push_back(FromAnsi(form.SelectedKanji[k]).toStdString());
      shown.readings.push_back(FromAnsi(form.RegReading[k]).toStdString());
      // Ends are read as the first RegSegCount values of each kanji's array.
      shown.ends.emplace_back(form.RegSegEnd[k], form.RegSegEnd[k] + form.RegSegCount[k]);
      shown.words.emplace_back();
      for (int s = 0; s < form.RegSegCount[k]; ++s)
        shown.words.back().push_back(FromAnsi(form.RegSegWord[k][s]).toStdString());
    }
    shown.strokeTotals.assign(form.RegStrokeTotal, form.RegStrokeTotal + kMaxKanji);
    shown.name = form.Edit9->text();
    shown.reading = form.Edit2->text();
    shown.list = ListBox2Items();
    shown.listRow = form.ListBox2->currentRow();
    shown.loaded = form.RegistrationLoaded;
    return shown;
  }
};

TEST_P(LoadErrors, AfterAGoodLoadChangeNothingAndNameTheFileAndTheLine) {
  const LoadErrorCase& c = GetParam();
  // A good load first: はなこ with 山 and 川.
  form.Button12Click();
  // Loads the file just recorded, the only one in data, so RegistrationLoaded is 1 before the bad
  // load.
  Load(home.Path(QStringLiteral("data/") + home.Files(QStringLiteral("data"))[0]));
  ASSERT_EQ(form.RegistrationLoaded, 1);
  const Shown before = Now();

  std::vector<AnsiString> lines;
  for (const char* line : c.lines) lines.push_back(Ansi(line));
  home.WriteLines(QStringLiteral("data/bad.txt"), lines);
  tp.dialogs.files.push_back(home.Path(QStringLiteral("data/bad.txt")));
  form.BitBtn9->click();  // through the guard, as the teacher presses it

  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  // Every message starts with the file's relative path and a 1-based line number, then the case's
  // own text.
  EXPECT_EQ(tp.dialogs.errors[0], QStringLiteral("登録ファイル data/bad.txt の ") + QString::fromUtf8(c.message));
  // A bad file changes nothing at all, not even the parts read before the damaged line.
  EXPECT_EQ(Now(), before);
  // No stored segment count exceeds kMaxSegments, even after a file declaring 8 segments.
  for (int k = 0; k < kMaxKanji; ++k) EXPECT_LE(form.RegSegCount[k], kMaxSegments) << k;
}

INSTANTIATE_TEST_SUITE_P(Table, LoadErrors, ::testing::ValuesIn(kLoadErrors),
                         [](const auto& info) { return CaseName(info.param.name); });

// Calling the handler directly lets the error escape. The flag stays 0, and the list still holds
// the fixture's 川 and 犬.
TEST_F(RegistrationFiles, AFailedFirstLoadLeavesTheRegistrationUnloaded) {
  home.WriteLines(QStringLiteral("data/bad.txt"), {Ansi("ごみ"), Ansi("2"), Ansi("木")});
  EXPECT_THROW(Load(home.Path(QStringLiteral("data/bad.txt"))), ERegistrationFileError);
  EXPECT_EQ(form.RegistrationLoaded, 0);
  EXPECT_EQ(form.Edit9->text(), QStringLiteral("はなこ"));
  EXPECT_EQ(Kanji(), (std::vector<std::string>{"山", "川"}));
  EXPECT_EQ(ListBox2Items(), (std::vector<std::string>{"川", "犬"}));
}

TEST_F(RegistrationFiles, AFileWithACharacterTheProgramCannotHoldChangesNothing) {
  form.Button12Click();
  Load(home.Path(QStringLiteral("data/") + home.Files(QStringLiteral("data"))[0]));
  // A UTF-8 file whose third line holds a character outside Shift JIS. The error names the line
  // and the character, and the earlier load stays intact.
  home.Write(QStringLiteral("data/notepad.txt"), QByteArray("ごみ\n1\n花한\nはな\n0\n\n\n"));
  tp.dialogs.files.push_back(home.Path(QStringLiteral("data/notepad.txt")));
  form.BitBtn9->click();
  ASSERT_EQ(tp.dialogs.errors.size(), 1u);
  EXPECT_EQ(tp.dialogs.errors[0],
            QStringLiteral("ファイル data/notepad.txt の 3 行目: 「한」はこのプログラムでは使えない文字です（シフトJIS にありません）。"));
  EXPECT_EQ(form.Edit9->text(), QStringLiteral("はなこ"));
  EXPECT_EQ(Kanji(), (std::vector<std::string>{"山", "川"}));
  EXPECT_EQ(form.RegistrationLoaded, 1);
}

// Without a file path, the message names only the line.
TEST(RegistrationWithoutAFile, FaultsNameTheLineAlone) {
  TStringList lines;
  lines.Add(Ansi("ごみ"));
  lines.Add("x");
  try {
    ParseRegistration(lines, QString());
    FAIL() << "read";
  } catch (const ERegistrationFileError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("登録ファイルの 2 行目: 'x' は漢字の数ではありません。"));
  }
}

// A file that does not exist raises EFOpenError, and the registration keeps its two kanji.
TEST_F(RegistrationFiles, UnreadableFileIsTheOpenError) {
  EXPECT_THROW(Load(home.Path(QStringLiteral("data/none.txt"))), EFOpenError);
  EXPECT_EQ(form.SelectedCount, 2);
}

}  // namespace
