/*
 * Keeps a list of enabled canvases for each world and works out how many screen pixels a canvas
 * unit takes. The list lives in the world's run state; onEnable and onDisable keep it up to date.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace wf {

WF_COMPONENT(Canvas) {
  WF_FIELDS(referenceResolution, match, fitReference, sortingOrder, worldSpace);
}

namespace {
struct LiveCanvases {
  std::vector<Canvas*> list;
};
}  // namespace

const std::vector<Canvas*>& Canvas::live(const World& world) { return world.runState<LiveCanvases>().list; }
void Canvas::onEnable() { world().runState<LiveCanvases>().list.push_back(this); }
void Canvas::onDisable() { std::erase(world().runState<LiveCanvases>().list, this); }

float Canvas::scaleFor(int screenWidth, int screenHeight) const {
  // A reference side of zero or less falls back to 1920 or 1080, so no division by zero.
  float rw = referenceResolution.x > 0 ? referenceResolution.x : 1920.f;
  float rh = referenceResolution.y > 0 ? referenceResolution.y : 1080.f;
  if (fitReference) return std::min(std::max(1, screenWidth) / rw, std::max(1, screenHeight) / rh);
  float m = clamp01(match);
  // Blend in log space, so half way between two scales is their geometric mean.
  float lw = std::log2(std::max(1, screenWidth) / rw), lh = std::log2(std::max(1, screenHeight) / rh);
  // Scales 2 across and 1 up have logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
  return std::exp2(lw + (lh - lw) * m);
}

Vec2 Canvas::sizeFor(int screenWidth, int screenHeight) const {
  float s = scaleFor(screenWidth, screenHeight);
  return {std::max(1, screenWidth) / s, std::max(1, screenHeight) / s};
}

}  // namespace wf
