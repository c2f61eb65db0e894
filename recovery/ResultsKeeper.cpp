#include "recovery/ResultsKeeper.h"

#include "app/TForm1.h"
#include "lesson/AidLevelButtons.h"
#include "lesson/core/LessonRun.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Guard.h"
#include "platform/StringList.h"
#include "records/ResultsFileWrite.h"
#include "records/core/ResultsFile.h"
#include "recovery/core/RecoveryRecord.h"
#include "recovery/core/RecoveryTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QSignalBlocker>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

namespace recovery {
namespace {

QString& Folder() {
  static QString folder;
  return folder;
}

QString LockPath(const QString& record) { return record + QStringLiteral(".lock"); }

// A damaged record is renamed so that no later start reads it again.
QString SetAsideName(const QString& record) {
  const QFileInfo info(record);
  return info.dir().filePath(QStringLiteral("読めなかった控え_") + info.fileName());
}

}  // namespace

void ResultsKeeper::SetRecordFolder(const QString& folder) {
  Folder() = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

QString ResultsKeeper::RecordPattern() { return QStringLiteral("未記録の結果_*.txt"); }

ResultsKeeper::ResultsKeeper(TForm1& form) : QObject(&form), form_(form) {
  // Named by the start and the process, so that two programs running at
  // once (or two windows of one) never share a record.
  static int windows = 0;
  if (!Folder().isEmpty())
    ownRecord_ = Folder() + QStringLiteral("未記録の結果_%1_%2-%3.txt")
                                .arg(form_.platform().clock.Now().toString(QStringLiteral("yyMMdd-HHmmss")))
                                .arg(QCoreApplication::applicationPid())
                                .arg(++windows);
  connect(form_.Edit9, &QLineEdit::editingFinished, this, [this] { OnChildEdited(); });
#ifndef QT_NO_SESSIONMANAGER
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& manager) {
              SessionEnd end{manager.allowsInteraction(), [&manager] { manager.cancel(); }};
              EndOfSession(end);
              manager.release();
            },
            Qt::DirectConnection);
#endif
}

ResultsKeeper::~ResultsKeeper() {
  // Ending with nothing left to ask about: the record has done its work.
  // Otherwise (the process ended without a close, say) it stays for the
  // next start.
  if (Unwritten() == 0) RemoveOwnRecord();
}

int ResultsKeeper::Unwritten() const { return sets_.ToAskAbout(form_.LogSetCount); }

void ResultsKeeper::SetKept() {
  sets_.Kept(TextOf(form_.Edit9), form_.platform().clock.Now());
  WriteRecord();
}

void ResultsKeeper::Written() {
  sets_.Written(form_.LogSetCount);
  // Nothing was kept before: there is no record to bring up to date.
  if (lock_) WriteRecord();
}

void ResultsKeeper::Drop() {
  sets_.Dropped(form_.LogSetCount);
  RemoveOwnRecord();
}

void ResultsKeeper::WriteRecord() {
  if (ownRecord_.isEmpty()) return;
  try {
    if (!lock_) {
      QDir().mkpath(Folder());
      lock_ = std::make_unique<QLockFile>(LockPath(ownRecord_));
      lock_->tryLock(0);
    }
    const RecoveryRecord record{Unwritten(), sets_.LastKept(), ResultsFileLines(form_, sets_.KeptFor())};
    TStringList file;
    for (const AnsiString& line : RecordLines(record)) file.Add(line);
    file.SaveToFile(ownRecord_);
    recordFailureShown_ = false;
  } catch (const EPlatformError& error) {
    // The set stays kept in memory; the teacher is told once, until a
    // record is written again.
    if (!recordFailureShown_) form_.platform().dialogs.ShowError(RecordNotWrittenMessage(error.Message()));
    recordFailureShown_ = true;
  }
}

void ResultsKeeper::RemoveOwnRecord() {
  if (ownRecord_.isEmpty()) return;
  QFile::remove(ownRecord_);
  lock_.reset();  // unlocks: removes the lock file
}

bool ResultsKeeper::WriteResultsFor(const AnsiString& child) {
  return RunGuarded(form_.platform().dialogs, [&] { WriteResultsFile(form_, child); });
}

bool ResultsKeeper::ActOnAnswer(IDialogs::Answer answer, const AnsiString& child, bool keepSetUnderWay) {
  switch (answer) {
    case IDialogs::Answer::Yes:
      // A set under way is kept as far as it went, then everything is
      // written as 結果の記録 writes it.
      // When the log is full the set under way cannot be kept (the message
      // says so); the kept sets are written all the same.
      if (keepSetUnderWay && !KeepSetUnderWay()) form_.SetEndAnswered = 1;
      return WriteResultsFor(child);
    case IDialogs::Answer::No:
      Drop();
      return true;
    case IDialogs::Answer::Cancel: return false;
  }
  return false;
}

bool ResultsKeeper::KeepSetUnderWay() {
  if (!RecordSetSoFar(form_, AidCode(CheckedAidLevel(form_)))) {
    form_.platform().dialogs.ShowMessage(FullLogMessage());
    return false;
  }
  SetKept();
  return true;
}

bool ResultsKeeper::AskOnClosing() {
  const int unwritten = Unwritten();
  const bool underWay = UnkeptSetUnderWay(form_);
  if (unwritten == 0 && !underWay) return true;
  const IDialogs::Answer answer =
      form_.platform().dialogs.AskYesNoCancel(CloseQuestion(unwritten, underWay), CloseQuestionTitle());
  if (answer == IDialogs::Answer::No) form_.SetEndAnswered = 1;  // decided about the set under way too
  return ActOnAnswer(answer, TextOf(form_.Edit9), underWay);
}

bool ResultsKeeper::MayClose() { return AskOnClosing(); }

bool ResultsKeeper::MayChangeChild(const AnsiString& newChild) {
  if (asking_) return true;
  if (sets_.AskBeforeChildChange(form_.LogSetCount, newChild)) {
    asking_ = true;
    const AnsiString earlier = sets_.KeptFor();
    const IDialogs::Answer answer = form_.platform().dialogs.AskYesNoCancel(
        ChildChangeQuestion(FromAnsi(earlier), FromAnsi(newChild), Unwritten()), ChildChangeQuestionTitle());
    asking_ = false;
    if (!ActOnAnswer(answer, earlier)) return false;
  }
  if (newChild != sets_.KeptFor()) LeaveDecidedSets();
  return true;
}

void ResultsKeeper::LeaveDecidedSets() {
  const int decided = sets_.DecidedCount(form_.LogSetCount);
  if (decided == 0) return;
  // The earlier child's sets: a results file under her name holds them, or
  // the teacher gave them up (いいえ). Either way the next child's file must
  // not hold them.
  RemoveLoggedSets(form_, decided);
  sets_.LeftTheLog(decided);
  if (Unwritten() == 0) RemoveOwnRecord();
  else WriteRecord();
}

void ResultsKeeper::OnChildEdited() {
  if (MayChangeChild(TextOf(form_.Edit9))) return;
  const QSignalBlocker quiet(form_.Edit9);
  SetText(form_.Edit9, sets_.KeptFor());
}

void ResultsKeeper::EndOfSession(SessionEnd& end) {
  // Without a chance to ask, the record keeps the kept sets for the next
  // start.
  if (!end.allowsInteraction) return;
  if (!AskOnClosing()) end.cancel();
}

void ResultsKeeper::OfferRecovery() {
  if (Folder().isEmpty()) return;
  const QDir folder(Folder());
  for (const QString& name : folder.entryList({RecordPattern()}, QDir::Files, QDir::Name)) {
    const QString path = folder.filePath(name);
    if (QFileInfo(path) == QFileInfo(ownRecord_)) continue;
    // A record whose program still runs is that program's own.
    QLockFile lock(LockPath(path));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) continue;
    RecoverRecord(path);
  }
}

void ResultsKeeper::RecoverRecord(const QString& path) {
  IDialogs& dialogs = form_.platform().dialogs;
  RecordParse parse;
  try {
    TStringList lines;
    lines.LoadFromFile(path);
    parse = ParseRecordLines(lines.Items());
  } catch (const EPlatformError& error) {
    parse.failure = error.Message();
  }
  if (!parse.record) {
    const QString setAside = SetAsideName(path);
    QFile::remove(setAside);
    const bool moved = QFile::rename(path, setAside);
    dialogs.ShowMessage(DamagedRecordMessage(parse.failure, QDir::toNativeSeparators(moved ? setAside : path)));
    return;
  }
  const RecoveryRecord& record = *parse.record;
  if (record.unwrittenSets == 0) {
    QFile::remove(path);
    return;
  }
  const AnsiString child = record.Child();
  if (dialogs.AskYesNo(RecoveryQuestion(record.lastKept, FromAnsi(child), record.unwrittenSets),
                       RecoveryQuestionTitle())) {
    const bool written = RunGuarded(dialogs, [&] {
      const AnsiString name = FreeResultsFileName(child, record.lastKept, [](const AnsiString& candidate) {
        return QFileInfo::exists(ProgramPath("結果") + FromAnsi(candidate));
      });
      const QString target = FileInFolder("結果", name, {{"児名", child}}, FileUse::Write);
      TStringList file;
      for (const AnsiString& line : record.resultsLines) file.Add(line);
      file.SaveToFile(target);
      dialogs.ShowMessage(RecoveredMessage(ShownFileName(target)));
    });
    if (written) QFile::remove(path);
    return;
  }
  if (dialogs.AskYesNo(DiscardQuestion(record.unwrittenSets), RecoveryQuestionTitle())) QFile::remove(path);
}

}  // namespace recovery
