#pragma once

#include <cstdint>

#include "engine/random.h"

namespace brek::standin {

// SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
class seeded_random : public random_source {
 public:
  explicit seeded_random(std::uint64_t seed) : state_(seed) {}

  int between(int low, int high) override {
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
  }

 private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace brek::standin
