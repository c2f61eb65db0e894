#pragma once
// Measures taken once and looked up after: the value kept at `index` of a
// table made for every index that may be asked for (of strokes, of runs of
// them: no search), made by `make` the first time it is asked for; or only
// the last one made.
#include <optional>
#include <utility>
#include <vector>

namespace strokecheck {

template <class Value, class Make>
const Value& Remembered(std::vector<std::optional<Value>>& memo, size_t index, Make&& make) {
  std::optional<Value>& known = memo[index];
  if (!known) known = std::forward<Make>(make)();
  return *known;
}

// The value made from the key last asked for, kept until another is asked
// for: the window judges one model at every pen-up. One kept per place
// that asks (thread_local there).
template <class Key, class Value>
class LastMade {
 public:
  template <class Make>
  const Value& For(const Key& key, Make&& make) {
    if (!made_ || !(key_ == key)) {
      value_ = std::forward<Make>(make)();
      key_ = key;
      made_ = true;
    }
    return value_;
  }

 private:
  Key key_{};
  Value value_{};
  bool made_ = false;
};

}  // namespace strokecheck
