// The editor rows follow the kanji selected in the registration list
// however the selection moves: a click, the arrow keys, Home and End, or a
// press and drag, all through real input events on the shown window.
#include "app/TForm1.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A sample registration shipped with the program. Each test copies it into the data folder and
// loads it.
const QString kSample = QStringLiteral("さくら_漢字書字_休森花校学雨_25-0401-0930.txt");

// What the rows show: reading, segment count and the words of the shown rows.
struct Rows {
  std::string reading;
  std::string count;
  std::vector<std::string> words;
  // The defaulted comparison lets EXPECT_EQ compare reading, count and words at once, with PrintTo
  // showing the difference.
  bool operator==(const Rows&) const = default;
};

void PrintTo(const Rows& r, std::ostream* os) {
  *os << r.reading << " / " << r.count << " /";
  for (const std::string& w : r.words) *os << ' ' << w;
}

// The rows of each kanji of the shipped sample registration.
const Rows kKyuu{"やすむ", "2", {"にんべん", "き"}};
const Rows kMori{"もり", "2", {"き", "はやし"}};
const Rows kHana{"はな", "2", {"くさかんむり", "か"}};
const Rows kAme{"あめ", "3", {"よこたて", "おれたて", "てんてんてんてん"}};

class ListSelection : public ::testing::Test {
 protected:
  // The window is shown so real input events reach it. The panel is opened, and the load button
  // takes its path from the dialog queue. After loading, the editor already shows the first kanji,
  // 休.
  void SetUp() override {
    ASSERT_TRUE(QFile::copy(SourcePath(QStringLiteral("data/") + kSample),
                            home.Path(QStringLiteral("data/") + kSample)));
    form.show();
    QApplication::processEvents();
    form.CheckBox1->click();  // opens the registration panel
    tp.dialogs.files.push_back(home.Path(QStringLiteral("data/") + kSample));
    form.BitBtn9->click();
    ASSERT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
    // The sample registers six kanji.
    ASSERT_EQ(form.ListBox2->count(), 6);
    ASSERT_EQ(Shown(), kKyuu);
  }

  // Only the words of shown rows are collected, so stale text in hidden rows does not count.
  Rows Shown() const {
    Rows r{form.Edit2->text().toStdString(), form.ComboBox1->currentText().toStdString(), {}};
    for (int s = 0; s < kEditorRows; ++s)
      if (!form.SegWordEdit[s]->isHidden()) r.words.push_back(form.SegWordEdit[s]->text().toStdString());
    return r;
  }

  QWidget* Viewport() const { return form.ListBox2->viewport(); }
  // Row centres are in viewport coordinates, which is where mouse events for the list must be
  // sent.
  QPoint Centre(int row) const {
    return form.ListBox2->visualItemRect(form.ListBox2->item(row)).center();
  }
  void ClickRow(int row) { QTest::mouseClick(Viewport(), Qt::LeftButton, {}, Centre(row)); }
  void Press(Qt::Key key) { QTest::keyClick(form.ListBox2, key); }

  TestPlatform tp;
  TempHome home;
  // Members are initialised in declaration order. The comma expression therefore copies the
  // start-up files before the form's constructor reads them.
  bool startupFiles = (home.CopyStartupFiles(), true);
  TForm1 form{tp.platform};
};

TEST_F(ListSelection, ClickShowsTheClickedKanji) {
  ClickRow(1);
  EXPECT_EQ(form.ListBox2->currentRow(), 1);
  EXPECT_EQ(Shown(), kMori);
}

// Clicking the already selected row again brings back the stored reading over the typed text.
TEST_F(ListSelection, ClickOnTheSelectedKanjiShowsItsStoredRowsAgain) {
  form.Edit2->setText(QStringLiteral("typed"));
  ClickRow(0);
  EXPECT_EQ(Shown(), kKyuu);
}

struct KeyCase {
  const char* name;
  int startRow;  // clicked first
  std::vector<Qt::Key> keys;
  int row;       // selected afterwards
  Rows rows;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Down on the last row, row 5, keeps the selection there.
const KeyCase kKeyCases[] = {
    {"Down", 0, {Qt::Key_Down}, 1, kMori},
    {"DownTwice", 0, {Qt::Key_Down, Qt::Key_Down}, 2, kHana},
    {"Up", 2, {Qt::Key_Up}, 1, kMori},
    {"End", 0, {Qt::Key_End}, 5, kAme},
    {"Home", 2, {Qt::Key_Home}, 0, kKyuu},
    {"DownAtTheLastStays", 5, {Qt::Key_Down}, 5, kAme},
};

class KeyMoves : public ListSelection, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMoves, ShowTheNewlySelectedKanji) {
  const KeyCase& c = GetParam();
  // Scrolls the start row into view so its rectangle is on screen before the click.
  form.ListBox2->scrollToItem(form.ListBox2->item(c.startRow));
  ClickRow(c.startRow);
  for (Qt::Key key : c.keys) Press(key);
  EXPECT_EQ(form.ListBox2->currentRow(), c.row);
  // Exactly one item stays selected after the key moves, and it is the current row.
  ASSERT_EQ(form.ListBox2->selectedItems().size(), 1);
  EXPECT_EQ(form.ListBox2->row(form.ListBox2->selectedItems()[0]), c.row);
  EXPECT_EQ(Shown(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyMoves, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The kanji shown follows the row where the button is released, not the row where it was pressed.
TEST_F(ListSelection, PressAndDragShowsTheKanjiWhereTheDragEnds) {
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, Centre(0));
  QTest::mouseMove(Viewport(), Centre(1));
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Centre(1));
  EXPECT_EQ(form.ListBox2->currentRow(), 1);
  EXPECT_EQ(Shown(), kMori);
}

// The teacher's run that stored one kanji's rows into the next: click 休,
// press Down, confirm, record.
TEST_F(ListSelection, ConfirmAfterAKeyMoveStoresTheNewKanjisOwnRows) {
  // The Down key must move the editor to 森, so the confirm stores 森's own rows. The record written
  // afterwards must equal the loaded sample byte for byte.
  ClickRow(0);
  Press(Qt::Key_Down);
  form.Button13->click();
  EXPECT_TRUE(tp.dialogs.messages.empty());
  form.Button12->click();
  ASSERT_TRUE(tp.dialogs.errors.empty()) << tp.dialogs.errors[0].toStdString();
  const QStringList files = home.Files(QStringLiteral("data"));
  ASSERT_EQ(files.size(), 2);
  // The new record is whichever of the two files is not the sample.
  const QString written = files[0] == kSample ? files[1] : files[0];
  const QByteArray bytes = home.Read(QStringLiteral("data/") + written);
  const AnsiString mori = Ansi("森\r\nもり\r\n2\r\n4,12\r\nき,はやし\r\n");
  EXPECT_TRUE(bytes.contains(QByteArray(mori.data(), qsizetype(mori.size()))))
      << FromAnsi(AnsiString(bytes.constData(), size_t(bytes.size()))).toStdString();
  // The record holds exactly what was loaded.
  EXPECT_EQ(bytes, home.Read(QStringLiteral("data/") + kSample));
}

}  // namespace
