#pragma once
// Measures taken once and looked up after: the value kept under `key`, made
// by `make` the first time it is asked for.
#include <utility>

namespace strokecheck {

template <class Map, class Make>
const typename Map::mapped_type& Remembered(Map& memo, const typename Map::key_type& key, Make&& make) {
  auto found = memo.find(key);
  if (found != memo.end()) return found->second;
  return memo.emplace(key, std::forward<Make>(make)()).first->second;
}

}  // namespace strokecheck
