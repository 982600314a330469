/*
 * Draws every number from one engine held in the run state, which starts from seed 1 until it is
 * seeded again.
 */
#include "engine/scene/Random.h"

#include "engine/scene/RunState.h"

namespace wf {

namespace {
struct RandomSource {
  std::mt19937 engine{1};
};
}  // namespace

std::mt19937& Random::engine() { return runState<RandomSource>().engine; }

void Random::seed(std::uint32_t s) { engine().seed(s); }

// The standard distributions differ between libraries; these are exact.
int Random::range(int min, int max) {
  if (max <= min) return min;
  std::uint32_t span = std::uint32_t(std::int64_t(max) - min);
  // Draws at or above the limit, a multiple of span, are repeated to keep results even: for span
  // 10 it is 4294967290, so the top six values are rejected.
  std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  std::uint32_t x;
  do x = std::uint32_t(engine()()); while (x >= limit);
  return int(std::int64_t(min) + x % span);
}

float Random::value() { return float(std::uint32_t(engine()())) / float(UINT32_MAX); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace wf
