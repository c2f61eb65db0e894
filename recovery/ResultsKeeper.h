#pragma once
// Keeps a lesson's results from being lost or put under the wrong child:
// the question on closing with sets no results file holds, the question
// when 児名 changes under unwritten sets, the recovery record written at
// every kept set and every results file, and the offer at the next start
// to write what a crash left unwritten. The main window owns one and
// tells it when a set is kept and when a results file is written.
#include "platform/Ansi.h"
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

class ResultsKeeper : public QObject {
  Q_OBJECT
 public:
  explicit ResultsKeeper(TForm1& form);
  ~ResultsKeeper() override;

  // The folder of the recovery records for the whole program; empty (the
  // default) keeps none. The process entry sets it once (home/ decides it).
  static void SetRecordFolder(const QString& folder);
  static QString RecordFolder();
  // Records of this and earlier runs: 未記録の結果_<start>_<process>.txt.
  static QString RecordPattern();

  // The lesson run kept a set into the results log.
  void SetKept();
  // A results file now holds every set of the results log.
  void Written();

  // Closing the window: asks when sets are unwritten or a set with scored
  // questions is under way and not yet kept. False keeps the window open
  // (キャンセル, or a write that failed on はい).
  bool MayClose();
  // 児名 is about to become `newChild`: asks when sets kept for the
  // earlier child are unwritten. False keeps the earlier name. Once the
  // earlier child's sets are written (now or before), they leave the log.
  bool MayChangeChild(const AnsiString& newChild);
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
  void LeaveWrittenSets();
  void WriteRecord();
  void RemoveOwnRecord();
  void Drop();
  bool WriteResultsFor(const AnsiString& child);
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
