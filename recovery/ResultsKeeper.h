#pragma once
// Keeps a lesson's results from being lost or put under the wrong child:
// the question on closing with sets no results file holds, the question
// when 児名 changes under unwritten sets, the recovery record written at
// every kept set and every results file, and the offer at the next start
// to write what a crash left unwritten. The main window owns one and
// tells it when a set is kept and when a results file is written.
#include "app/ResultsKeeping.h"
#include "platform/Ansi.h"
#include "platform/Seams.h"
#include "recovery/core/UnwrittenSets.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLockFile;
class TForm1;

namespace recovery {

// A desktop session that is ending asks the program whether it may end.
struct SessionEnd {
  bool allowsInteraction = false;  // the program may ask the teacher
  std::function<void()> cancel;    // asks the session not to end
};

class ResultsKeeper : public QObject, public IResultsKeeper {
  Q_OBJECT
 public:
  // Parented to `form`; the form's Keeper is set to it by whoever makes it.
  explicit ResultsKeeper(TForm1& form);
  ~ResultsKeeper() override;

  // The folder of the recovery records for the whole program; empty (the
  // default) keeps none. The process entry sets it once (home/ decides it).
  static void SetRecordFolder(const QString& folder);
  // Records of this and earlier runs: 未記録の結果_<start>_<process>.txt.
  static QString RecordPattern();

  // The lesson run kept a set into the results log.
  void SetKept() override;
  // A results file now holds every set of the results log.
  void Written() override;

  // Closing the window: asks when sets are unwritten or a set with scored
  // questions is under way and not yet kept. False keeps the window open
  // (キャンセル, or a write that failed on はい).
  bool MayClose() override;
  // 児名 is about to become `newChild`: asks when sets kept for the
  // earlier child are unwritten. False keeps the earlier name. Once the
  // earlier child's sets are written (now or before), they leave the log.
  bool MayChangeChild(const AnsiString& newChild) override;
  // The desktop session is ending.
  void EndOfSession(SessionEnd& end);
  // Start-up: offers to write the sets that an earlier run left unwritten,
  // and sets aside a record that cannot be read.
  void OfferRecovery();

  int Unwritten() const;
  // The record of this run (written at the first kept set).
  QString OwnRecordPath() const { return ownRecord_; }

 private:
  bool AskOnClosing();
  bool KeepSetUnderWay();
  void LeaveDecidedSets();
  void WriteRecord();
  void RemoveOwnRecord();
  void Drop();
  bool WriteResultsFor(const AnsiString& child);
  // はい writes the results file of `child`, いいえ lets the unwritten sets
  // go; either lets the close or the change go on, unless the write
  // failed. キャンセル stops it. With `keepSetUnderWay`, はい first keeps
  // the set under way as far as it went.
  bool ActOnAnswer(IDialogs::Answer answer, const AnsiString& child, bool keepSetUnderWay = false);
  void RecoverRecord(const QString& path);
  void OnChildEdited();

  TForm1& form_;
  UnwrittenSets sets_;
  QString ownRecord_;
  std::unique_ptr<QLockFile> lock_;
  bool asking_ = false;
  bool recordFailureShown_ = false;
};

}  // namespace recovery
