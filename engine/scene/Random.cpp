#include "engine/scene/Random.h"

namespace wf {

std::mt19937& Random::engine() {
  static std::mt19937 e(1);
  return e;
}

void Random::seed(std::uint32_t s) { engine().seed(s); }

// The standard distributions differ between libraries; these are exact.
int Random::range(int min, int max) {
  if (max <= min) return min;
  std::uint32_t span = std::uint32_t(max - min);
  std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  std::uint32_t x;
  do x = std::uint32_t(engine()()); while (x >= limit);
  return min + int(x % span);
}

float Random::value() { return float(std::uint32_t(engine()())) / float(UINT32_MAX); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace wf
