// 直接入力 (Edit1) as the teacher fills it, by typing through the input
// method or by pasting, and 設定⇒ pressed with the mouse or the keyboard: a
// space and a character the program cannot hold are refused with a message
// of their own, and nothing is taken.
#include "EditorFixture.h"

#include "registration/core/Editor.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

namespace {

enum class Entry { Typed, Pasted };
enum class Press { Mouse, SpaceKey };

struct TypedCase {
  const char* name;
  const char* text;
  const char* message;                // null: taken
  std::vector<std::string> kanji;     // the registration afterwards
};

const char* const kSpace = "直接入力に空白があります。漢字だけを続けて入力してください";

const TypedCase kTypedCases[] = {
    {"two kanji", "山一", nullptr, {"山", "一"}},
    {"Hangul after a kanji", "花한", "直接入力の「한」は、このプログラムでは使えない文字です", {"川", "犬"}},
    {"outside the basic plane", "\xF0\xA0\xAE\xB7", "直接入力の「\xF0\xA0\xAE\xB7」は、このプログラムでは使えない文字です",
     {"川", "犬"}},
    {"half-width space between", "花 山", kSpace, {"川", "犬"}},
    {"ideographic space between", "花　山", kSpace, {"川", "犬"}},
    {"trailing space", "山 ", kSpace, {"川", "犬"}},
    {"the first fault is named", "花한 山", "直接入力の「한」は、このプログラムでは使えない文字です", {"川", "犬"}},
};

struct Way {
  Entry entry;
  Press press;
};
const Way kWays[] = {{Entry::Typed, Press::Mouse},
                     {Entry::Typed, Press::SpaceKey},
                     {Entry::Pasted, Press::Mouse},
                     {Entry::Pasted, Press::SpaceKey}};

class TypedKanji : public EditorFixture, public ::testing::WithParamInterface<std::tuple<TypedCase, Way>> {
 protected:
  void SetUp() override {
    form.show();
    QApplication::processEvents();
    form.CheckBox1->click();  // opens the registration panel
  }

  void Enter(Entry entry, const QString& text) {
    form.Edit1->setFocus();
    if (entry == Entry::Typed) {
      // What an input method sends when the teacher confirms a word.
      QInputMethodEvent event;
      event.setCommitString(text);
      QApplication::sendEvent(form.Edit1, &event);
    } else {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    }
  }

  void PressTake(Press press) {
    if (press == Press::Mouse) {
      QTest::mouseClick(form.BitBtn1, Qt::LeftButton, {}, form.BitBtn1->rect().center());
    } else {
      form.BitBtn1->setFocus();
      QTest::keyClick(form.BitBtn1, Qt::Key_Space);
    }
  }
};

TEST_P(TypedKanji, AreTakenOrRefusedWithTheirOwnMessage) {
  const auto& [c, way] = GetParam();
  Enter(way.entry, QString::fromUtf8(c.text));
  ASSERT_EQ(form.Edit1->text(), QString::fromUtf8(c.text));

  PressTake(way.press);

  EXPECT_EQ(Kanji(), c.kanji);
  if (c.message) {
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    // Refused before anything changed: the list, readings and the
    // confirmed kanji are as they were.
    EXPECT_EQ(ListBox2Items(), (std::vector<std::string>{"川", "犬"}));
    EXPECT_EQ(form.RegReading[0], Ansi("かわ"));
    EXPECT_EQ(form.ConfirmedKanji, Ansi("川"));
  } else {
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ListBox2Items(), c.kanji);
  }
  EXPECT_TRUE(tp.dialogs.errors.empty());
  EXPECT_EQ(form.Edit1->text(), QString::fromUtf8(c.text));  // left for the teacher to mend
}

std::string WayName(const Way& way) {
  return std::string(way.entry == Entry::Typed ? "typed" : "pasted") +
         (way.press == Press::Mouse ? "_mouse" : "_space_key");
}

INSTANTIATE_TEST_SUITE_P(Table, TypedKanji, ::testing::Combine(::testing::ValuesIn(kTypedCases), ::testing::ValuesIn(kWays)),
                         [](const auto& info) {
                           return CaseName(std::get<0>(info.param).name) + "_" + WayName(std::get<1>(info.param));
                         });

TEST(CheckTypedText, NamesTheFirstFault) {
  EXPECT_EQ(CheckTypedText(QStringLiteral("山川")).fault, TypedFault::None);
  EXPECT_EQ(CheckTypedText(QString()).fault, TypedFault::None);
  EXPECT_EQ(CheckTypedText(QStringLiteral("山\t")).fault, TypedFault::Space);
  // Half-width letters are characters of the code page: the dictionary
  // check refuses them later, as the cut goes wrong.
  EXPECT_EQ(CheckTypedText(QStringLiteral("a山")).fault, TypedFault::None);
  const TypedCheck check = CheckTypedText(QStringLiteral("山 é"));
  EXPECT_EQ(check.fault, TypedFault::Space);
  EXPECT_EQ(check.character, QStringLiteral(" "));
  EXPECT_EQ(CheckTypedText(QStringLiteral("山é")).character, QStringLiteral("é"));
}

}  // namespace
