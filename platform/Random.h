#pragma once
#include <cstdint>

// Pseudo-random values 0..32767 from the classic linear congruential
// generator, so the same seed gives the same order on every platform.
class TRandom {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return int((state_ >> 16) & 0x7FFF);
  }

 private:
  uint32_t state_ = 1;
};
