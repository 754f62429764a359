// RandomNumbers: uniform random numbers, seeded once.
#pragma once

#include <cstdint>
#include <random>

namespace kwibo {

// Uniform random numbers in [0, 1), seeded once at start-up.
class RandomNumbers {
 public:
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // 24 random bits scaled below 1, so the result can never round up to 1.
  double Next() { return static_cast<double>(engine_() >> 8) / 16777216.0; }

 private:
  std::mt19937 engine_;
};

}  // namespace kwibo
