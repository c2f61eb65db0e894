// The real dialogs of the running program, driven without waiting for a
// person: each box is found and answered from the event loop it runs.
#include "platform/QtSeams.h"
#include "platform/Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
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

}  // namespace
