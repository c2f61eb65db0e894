#pragma once
// Which kept sets of the results log no results file holds yet, and for
// which child they were kept. Every press of 結果の記録 writes all of the
// log, so what is unwritten is always its tail: the sets after the last
// write. The sets decided about (written, or given up) leave the log when
// 児名 changes to another child, so that her results file never holds them.
#include "platform/Ansi.h"

#include <QDateTime>

namespace recovery {

class UnwrittenSets {
 public:
  // A set was kept into the log; `child` is the name in 児名 at that moment.
  void Kept(const AnsiString& child, const QDateTime& when);
  // A results file now holds the first `logSetCount` sets of the log.
  void Written(int logSetCount);
  // The teacher chose not to write the sets kept so far: neither closing
  // nor a change of 児名 asks about them again. A set kept later asks anew.
  void Dropped(int logSetCount);

  // The first `count` sets of the log left it (they were written).
  void LeftTheLog(int count);

  // Sets at the start of the log that a results file holds.
  int WrittenCount(int logSetCount) const;
  // Sets at the start of the log the teacher has decided about: written,
  // or given up with いいえ.
  int DecidedCount(int logSetCount) const;
  // Sets kept since the last write (dropped ones included: they are still
  // unwritten, though no question asks about them).
  int Count(int logSetCount) const;
  // Sets that a question on closing or on a change of 児名 must ask about.
  int ToAskAbout(int logSetCount) const;
  // True when changing 児名 to `newChild` must first ask whether to write
  // the unwritten sets for the child they were kept for.
  bool AskBeforeChildChange(int logSetCount, const AnsiString& newChild) const;

  const AnsiString& KeptFor() const { return keptFor_; }
  const QDateTime& LastKept() const { return lastKept_; }

 private:
  int written_ = 0;
  int dropped_ = 0;
  AnsiString keptFor_;
  QDateTime lastKept_;
};

}  // namespace recovery
