#pragma once
// The game's one source of random numbers, seeded once so a headless run
// repeats exactly.
#include <cstdint>
#include <random>

namespace wf {

class Random {
 public:
  static void seed(std::uint32_t seed);
  // An integer in [min, max), as game code expects of integer ranges.
  static int range(int min, int max);
  // A float in [min, max].
  static float range(float min, float max);
  // A float in [0, 1].
  static float value();

 private:
  static std::mt19937& engine();
};

}  // namespace wf
