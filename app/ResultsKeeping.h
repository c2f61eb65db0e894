#pragma once
// What the lesson's handlers tell the keeper of the results and ask of it.
// The keeper (recovery/) sees that no kept set is lost or put under the
// wrong child; the process entry gives the main window its keeper.
#include "platform/Ansi.h"

class IResultsKeeper {
 public:
  virtual ~IResultsKeeper() = default;
  // The lesson run kept a set into the results log.
  virtual void SetKept() = 0;
  // A results file now holds every set of the results log.
  virtual void Written() = 0;
  // Closing the window: false keeps it open.
  virtual bool MayClose() = 0;
  // 児名 is about to become `newChild`: false keeps the earlier name.
  virtual bool MayChangeChild(const AnsiString& newChild) = 0;
};
