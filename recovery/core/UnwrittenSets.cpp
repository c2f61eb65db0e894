/*
 * Tracks how far the results log has been written and how far decided about, as two counts of
 * leading sets, along with the child and time of the last kept set. Written and Dropped only raise
 * the counts, LeftTheLog shifts both down, and the queries compare them with the log size they are
 * given.
 */
#include "recovery/core/UnwrittenSets.h"

#include <algorithm>

namespace recovery {

void UnwrittenSets::Kept(const AnsiString& child, const QDateTime& when) {
  keptFor_ = child;
  lastKept_ = when;
}

void UnwrittenSets::Written(int logSetCount) {
  // Writing also counts as deciding, so dropped_ never stays below written_.
  written_ = std::max(written_, logSetCount);
  dropped_ = std::max(dropped_, logSetCount);
}

void UnwrittenSets::Dropped(int logSetCount) { dropped_ = std::max(dropped_, logSetCount); }

void UnwrittenSets::LeftTheLog(int count) {
  // For example, written_ 5 with 3 sets leaving gives 2, and neither count goes below 0.
  written_ = std::max(written_ - count, 0);
  dropped_ = std::max(dropped_ - count, 0);
}

int UnwrittenSets::WrittenCount(int logSetCount) const { return std::clamp(written_, 0, logSetCount); }

int UnwrittenSets::DecidedCount(int logSetCount) const { return std::clamp(dropped_, 0, logSetCount); }

int UnwrittenSets::Count(int logSetCount) const { return std::max(logSetCount - written_, 0); }

int UnwrittenSets::ToAskAbout(int logSetCount) const {
  // With dropped_ 4 and a log of 4, nothing is asked. A fifth kept set gives 5 > 4, and then every
  // set since the last write is asked about, the dropped ones included.
  return logSetCount > dropped_ ? Count(logSetCount) : 0;
}

bool UnwrittenSets::AskBeforeChildChange(int logSetCount, const AnsiString& newChild) const {
  return ToAskAbout(logSetCount) > 0 && newChild != keptFor_;
}

}  // namespace recovery
