#pragma once
// What an encounter shows the player when it is won: the camera held on a
// sight (doors breaking, a way opening) at its own height, then let go.
#include "engine/scene/Math.h"

namespace wf {

class MainCamera;
class World;

// The main camera's component; null in a scene without one.
MainCamera* findMainCamera(World& world);
void holdCamera(MainCamera* camera, Vec2 sight);
void releaseCamera(MainCamera* camera);

}  // namespace wf
