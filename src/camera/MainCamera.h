#pragma once
// The level's camera: follows the player with smoothing, stays inside the
// level's limits, shakes on request and can be held by cut-scenes. Also
// remembers the purse at the level's start for the level-cleared panel.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class SpriteRenderer;

// Critically damped spring toward a (moving) target; `velocity` is the
// state carried between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

class MainCamera : public Component {
 public:
  // An ordinary level's view centre stays between y 0 and this: one view tall.
  static constexpr float kGroundTop = 1.9f;

  Ref<GameObject> player;
  float SmoothTimeX = 0, SmoothTimeY = 0;
  Vec2 velocity;
  Ref<GameObject> endmap;
  float horzExtent = 0;  // half the view's width
  Ref<SpriteRenderer> spriteBounds;
  float leftBound = 0;
  // Camera x runs from Right up to Left, y from Bottom up to Top.
  float Right = 0, Left = 0, Bottom = 0, Top = 0;
  bool IsFly = false;
  float FixPositonY = 0;
  bool LeftCamera = false;
  bool MoveCamera = false;
  Vec2 MovePos;
  bool IsShake = false;
  bool ShakeRuning = false;
  float TimeDestroy = 0.3f;
  float Shake = 0.05f;
  Vec2 CameraPosition;
  int currentCoins = 0;

  void start() override;
  void fixedUpdate() override;

  void ShakeCamera(float Shake, float timeDestroy);
  void StopShake();

 private:
  void flyingLimits();
  void groundLimits();
  void coverWithSky(float ortho);
  float playerSpriteWidth() const;
};

}  // namespace wf
