#pragma once
// Bounds for values read from data that reach physics, drawing or counts:
// past them Box2D asserts, sizes overflow, or a frame never ends. Each is a
// check for TypeBuilder::field, naming what the value must be.
#include <cmath>
#include <sstream>
#include <string>

#include "engine/scene/Math.h"

namespace wf {

// How far from the origin places and sizes may reach, in world units.
constexpr float kWorldReach = 1e5f;

namespace limits {

inline std::string number(double d) {
  std::ostringstream out;
  out << d;
  return out.str();
}

inline auto within(float lo, float hi) {
  return [lo, hi](float v) {
    return v >= lo && v <= hi ? std::string() : "must be from " + number(lo) + " to " + number(hi);
  };
}
inline auto above0(float hi) {
  return [hi](float v) { return v > 0 && v <= hi ? std::string() : "must be above 0 and at most " + number(hi); };
}
inline auto wholeWithin(int lo, int hi) {
  return [lo, hi](int v) {
    return v >= lo && v <= hi ? std::string() : "must be from " + std::to_string(lo) + " to " + std::to_string(hi);
  };
}
inline auto place() {
  return [](Vec2 v) {
    return std::fabs(v.x) <= kWorldReach && std::fabs(v.y) <= kWorldReach
               ? std::string()
               : "each part must be within " + number(kWorldReach) + " of 0";
  };
}
inline auto size() {
  return [](Vec2 v) {
    return v.x > 0 && v.y > 0 && v.x <= kWorldReach && v.y <= kWorldReach
               ? std::string()
               : "each part must be above 0 and at most " + number(kWorldReach);
  };
}

}  // namespace limits
}  // namespace wf
