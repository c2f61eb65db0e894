#pragma once
// Measures taken once and looked up after: the value kept under `key`, made
// by `make` the first time it is asked for; or only the last one made.
#include <utility>

namespace strokecheck {

template <class Map, class Make>
const typename Map::mapped_type& Remembered(Map& memo, const typename Map::key_type& key, Make&& make) {
  auto found = memo.find(key);
  if (found != memo.end()) return found->second;
  return memo.emplace(key, std::forward<Make>(make)()).first->second;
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
