#pragma once
// The level's backdrops scroll by their depth: every object tagged
// "BackGround" follows the camera's moves scaled by minus its depth, so a
// layer at depth -0.5 follows half of each move and seems far away, one at 0
// stays put. The scales are read once, at the start.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace wf {

class Parallaxing : public Component {
 public:
  std::vector<Ref<GameObject>> backgrounds;
  std::vector<float> ParallaxingScale;
  float Smoothing = 1;  // of the way to its target a layer goes each frame
  Ref<GameObject> cam;
  Vec2 CameraPos;  // where the camera was at the last frame

  void start() override;
  void update() override;
};

// Hands its object's children to the Parallaxing beside it when it is made;
// that one takes the tagged objects instead when it starts.
class GetObjs : public Component {
 public:
  Ref<Parallaxing> prl;

  void awake() override;
};

}  // namespace wf
