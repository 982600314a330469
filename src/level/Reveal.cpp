#include "src/level/Reveal.h"

#include "engine/scene/World.h"
#include "src/camera/MainCamera.h"

namespace wf {

MainCamera* findMainCamera(World& world) {
  GameObject* camera = world.findWithTag("MainCamera");
  return camera ? camera->getComponent<MainCamera>() : nullptr;
}

void holdCamera(MainCamera* camera, Vec2 sight) {
  if (!camera) return;
  // Level with the view it has: a level's camera keeps to its own band of heights.
  camera->MovePos = {sight.x, camera->gameObject().position().y};
  camera->MoveCamera = true;
}

void releaseCamera(MainCamera* camera) {
  if (camera) camera->MoveCamera = false;
}

}  // namespace wf
