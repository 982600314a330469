/*
 * Shifts each backdrop every frame by a share of the camera's move since the last frame. Layers
 * and scales sit in two lists paired by index, which start fills together.
 */
#include "src/level/Parallaxing.h"

#include <algorithm>

#include "engine/scene/Limits.h"
#include "engine/scene/World.h"

namespace wf {

void Parallaxing::start() {
  if (!cam)
    if (GameObject* camera = world().findWithTag("MainCamera")) cam = camera;
  if (cam) CameraPos = cam->position();
  // Drops the children that GetObjs put here in awake, so that the layers match the scales
  // collected below.
  backgrounds.clear();
  ParallaxingScale.clear();
  for (GameObject* layer : world().findAllWithTag("BackGround")) {
    backgrounds.push_back(layer);
    ParallaxingScale.push_back(-layer->depth());
  }
}

void Parallaxing::update() {
  if (!cam) return;
  const Vec2 moved = cam->position() - CameraPos;
  const float fraction = std::clamp(Smoothing, 0.f, 1.f);
  for (size_t i = 0; i < backgrounds.size() && i < ParallaxingScale.size(); ++i) {
    GameObject* layer = backgrounds[i].get();
    if (!layer) continue;
    const Vec2 at = layer->position();
    const Vec2 target = at + moved * ParallaxingScale[i];
    // With the camera moved by 4, a scale of 0.5 and Smoothing 0.5, the target is 2 away and the
    // layer goes 1. The rest is not made up later, because the next target starts from where the
    // layer then is.
    layer->setPosition(at + (target - at) * fraction);
  }
  CameraPos = cam->position();
}

void GetObjs::awake() {
  if (!prl) prl = gameObject().getComponent<Parallaxing>();
  if (!prl) return;
  prl->backgrounds.clear();
  for (GameObject* child : gameObject().children()) prl->backgrounds.push_back(child);
}

}  // namespace wf

using wf::GetObjs;
using wf::Parallaxing;

WF_COMPONENT(Parallaxing) {
  WF_FIELDS(backgrounds, ParallaxingScale, cam, CameraPos);
  t.field("Smoothing", &Parallaxing::Smoothing, wf::limits::within(0, 1));
}

WF_COMPONENT(GetObjs) {
  WF_FIELDS(prl);
}
