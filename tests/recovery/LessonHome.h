#pragma once
// The main window over a throw-away home whose recovery records are kept
// in the home itself (a portable home), with a lesson run through the real
// buttons: a registration, a reading set built, answered and kept.
#include "app/TForm1.h"
#include "lesson/Registration.h"
#include "recovery/ResultsKeeper.h"
#include "support/FakePlatform.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <gtest/gtest.h>
#include <memory>

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The main window as the program makes it, with its keeper of the results.
inline std::unique_ptr<TForm1> KeptWindow(Platform& platform) {
  auto form = std::make_unique<TForm1>(platform);
  form->Keeper = new recovery::ResultsKeeper(*form);
  return form;
}

// The keeper of a window made by KeptWindow.
inline recovery::ResultsKeeper& KeeperOf(TForm1& form) { return *form.findChild<recovery::ResultsKeeper*>(); }

// Japanese is typed through the input method: the text arrives committed.
inline void TypeThroughInputMethod(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(widget, &event);
}

class LessonHome : public ::testing::Test {
 protected:
  LessonHome() {
    home.CopyStartupFiles();
    recovery::ResultsKeeper::SetRecordFolder(home.Path(QString()));
    form = KeptWindow(tp.platform);
    form->Edit9->setText(U("さくら"));
  }
  ~LessonHome() override {
    form.reset();
    recovery::ResultsKeeper::SetRecordFolder(QString());
  }

  // A reading set of the registered kanji, each asked once, every answer
  // correct, kept at its end (the teacher answers はい).
  void KeepASet(const std::vector<Registered>& kanji = {kYama, kKawa, kKi}) {
    FillRegistration(*form, kanji);
    form->ComboBox8->setEditText(U("1"));
    form->BitBtn4->click();
    for (size_t q = 0; q < kanji.size(); ++q) {
      form->BitBtn10->click();
      form->BitBtn11->click();
    }
    tp.dialogs.answers.push_back(true);
    form->BitBtn10->click();
  }

  QStringList Results() const { return home.Files(U("結果")); }
  QStringList Records() const {
    return QDir(home.Path(QString())).entryList({recovery::ResultsKeeper::RecordPattern()}, QDir::Files);
  }

  TestPlatform tp;
  TempHome home;
  std::unique_ptr<TForm1> form;
};
