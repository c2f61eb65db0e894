// The real dialogs of the running program, driven without waiting for a
// person: each box is found and answered from the event loop it runs.
#include "platform/QtSeams.h"
#include "platform/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Runs `answer` on the first message box shown once the event loop runs.
void WhenABoxShows(const std::function<void(QMessageBox&)>& answer) {
  auto* poll = new QTimer;
  poll->setInterval(0);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->isVisible()) {
        poll->stop();
        poll->deleteLater();
        answer(*box);
        return;
      }
    }
  });
  poll->start();
}

// A button's text without its keyboard mnemonic: "はい(&Y)" -> "はい".
QString WithoutMnemonic(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove('&');
}

TEST(QtDialogs, WithoutTranslationsTheProgramStartsAllTheSame) {
  QTemporaryDir empty;
  EXPECT_FALSE(InstallQtTranslations(*QCoreApplication::instance(), empty.path()));
}

TEST(QtDialogs, TheQuestionBoxAsksInJapanese) {
  // Debian's qt6-translations-l10n, which tools/packages.sh installs.
  ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()))
      << "no Japanese Qt translations in " << QtTranslationsFolder().toStdString();
  QStringList buttons;
  QString text, title;
  WhenABoxShows([&](QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) buttons << WithoutMnemonic(button->text());
    text = box.text();
    title = box.windowTitle();
    box.button(QMessageBox::Yes)->click();
  });
  QtDialogs dialogs;
  EXPECT_TRUE(dialogs.AskYesNo(QStringLiteral("結果を記録しますか？"), QStringLiteral("記録の確認")));
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("いいえ"), QStringLiteral("はい")}));
  EXPECT_EQ(text, QStringLiteral("結果を記録しますか？"));
  EXPECT_EQ(title, QStringLiteral("記録の確認"));

  WhenABoxShows([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
  EXPECT_FALSE(dialogs.AskYesNo(QStringLiteral("結果を記録しますか？"), QStringLiteral("記録の確認")));
}

// The three-way question: はい, いいえ and キャンセル, each answered once,
// and Esc (or the box's close button) counts as キャンセル.
TEST(QtDialogs, TheThreeWayQuestionAsksInJapanese) {
  ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()));
  const QString text = QStringLiteral("記録していない結果があります（1セット）。結果の記録をしてから終わりますか？");
  QtDialogs dialogs;
  QStringList buttons;
  WhenABoxShows([&](QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) buttons << WithoutMnemonic(button->text());
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("終了の確認"));
    box.button(QMessageBox::Yes)->click();
  });
  EXPECT_EQ(dialogs.AskYesNoCancel(text, QStringLiteral("終了の確認")), IDialogs::Answer::Yes);
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("いいえ"), QStringLiteral("はい"), QStringLiteral("キャンセル")}));

  WhenABoxShows([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
  EXPECT_EQ(dialogs.AskYesNoCancel(text, QStringLiteral("終了の確認")), IDialogs::Answer::No);
  WhenABoxShows([](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); });
  EXPECT_EQ(dialogs.AskYesNoCancel(text, QStringLiteral("終了の確認")), IDialogs::Answer::Cancel);
  WhenABoxShows([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_EQ(dialogs.AskYesNoCancel(text, QStringLiteral("終了の確認")), IDialogs::Answer::Cancel);
}

}  // namespace
