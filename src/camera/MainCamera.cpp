/*
 * Moves the view after the player in fixed steps and keeps it inside the level. start measures
 * half the view's width first, since the limits and the sky's scale are worked out from it.
 * fixedUpdate then smooths toward the player, adds the shake and clamps last, so neither can carry
 * the view's centre past a limit. ShakeCamera only sets fields; the next step not held by
 * MoveCamera acts on them and schedules StopShake.
 */
#include "src/camera/MainCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/core/Library.h"

namespace wf {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smooth time is 0, its default in MainCamera; the camera
  // then lands on its target almost at once.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

namespace {

// Draws points in a cube until one falls inside the unit sphere, then drops its depth. The offset
// is therefore never longer than 1, and Shake is the farthest the view is thrown.
Vec2 insideUnitSphereXY() {
  for (;;) {
    float x = Random::range(-1.f, 1.f), y = Random::range(-1.f, 1.f), z = Random::range(-1.f, 1.f);
    if (x * x + y * y + z * z <= 1.f) return {x, y};
  }
}

// Lower bound first: a level narrower than the view sits at its lower edge.
float clampLowFirst(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

void MainCamera::start() {
  player = world().find("Player");
  Camera* cam = getComponent<Camera>();
  if (!cam) cam = Camera::main(world());
  float ortho = cam ? cam->orthographicSize : 5.4f;
  horzExtent = ortho * Screen::aspect();

  if (IsFly) {
    flyingLimits();
    FixPositonY = 2;
  } else {
    groundLimits();
  }
  coverWithSky(ortho);
  currentCoins = Library::GetCoins();
}

// The sky is painted for 16:9; a wider screen (20:9 phones) scales it up
// evenly so that it still fills the view from edge to edge.
void MainCamera::coverWithSky(float ortho) {
  GameObject* sky = world().find("sky");
  auto* sr = sky ? sky->getComponentInChildren<SpriteRenderer>(true) : nullptr;
  if (!sr || !sr->sprite) return;
  Vec2 size = sr->sprite->sizeUnits();
  // The 1 keeps the sky from shrinking. With ortho 5.4 on a 20:9 screen the view is 24 wide; a sky
  // of 19.2 by 10.8 gets max(1, 1.25, 1) = 1.25.
  float cover = std::max({1.f, 2 * horzExtent / size.x, 2 * ortho / size.y});
  sky->setLocalScale({cover, cover});
}

void MainCamera::flyingLimits() {
  float ortho = horzExtent / Screen::aspect();
  GameObject* map = world().find("Limit Map");
  auto limit = [&](const char* name, Vec2& pos, Vec2& size) {
    GameObject* o = map ? map->findChild(name) : nullptr;
    pos = o ? o->position() : Vec2{};
    BoxCollider* box = o ? o->getComponent<BoxCollider>() : nullptr;
    size = box ? box->size() : Vec2{};
  };
  Vec2 p, s;
  limit("Limit Right", p, s);
  // The view's edge stops at the inner face of the marker's box. A marker at x -20, 2 wide, with a
  // half view of 9.6 gives -20 + 9.6 + 1 = -9.4, so the view begins at -19. A missing marker
  // counts as a point at the origin.
  Right = p.x + horzExtent + s.x * 0.5f;
  limit("Limit Left", p, s);
  Left = p.x - horzExtent - s.x * 0.5f;
  limit("Limit Top", p, s);
  Top = p.y - ortho - s.y * 0.5f;
  limit("Limit Bottom", p, s);
  Bottom = p.y + ortho + s.y * 0.5f;
}

void MainCamera::groundLimits() {
  if (GameObject* sky = world().find("sky")) spriteBounds = sky->getComponentInChildren<SpriteRenderer>(true);
  float skyWidth = spriteBounds && spriteBounds->sprite ? spriteBounds->sprite->sizeUnits().x : 0.f;
  // Where the view's left edge meets that of a sky centred on x 0: a half view of 9.6 and a sky 40
  // wide give -10.4. The lower limit lies 7 further left.
  leftBound = horzExtent - skyWidth * 0.5f;
  Right = leftBound - 7;
  Top = kGroundTop;
  Bottom = 0;
  // Without an end of map the camera follows as far right as the player goes.
  Left = endmap ? endmap->position().x - horzExtent : std::numeric_limits<float>::max();
}

float MainCamera::playerSpriteWidth() const {
  auto* sr = player ? player->getComponentInChildren<SpriteRenderer>(true) : nullptr;
  if (!sr || !sr->sprite) return 0;
  return sr->sprite->sizeUnits().x * std::abs(sr->gameObject().lossyScale().x);
}

void MainCamera::fixedUpdate() {
  GameObject& self = gameObject();
  // A held camera skips the smoothing, the shake and the limits, so MovePos may lie outside the
  // level.
  if (MoveCamera) {
    self.setPosition(MovePos);
    return;
  }
  if (player) {
    Vec2 target = player->position();
    // Puts the view's left edge one sprite width behind the player, leaving the rest of the screen
    // ahead of her.
    if (LeftCamera) target.x += horzExtent - playerSpriteWidth();
    target.y += FixPositonY;
    float dt = world().time().fixedDeltaTime;
    Vec2 p = self.position();
    p.x = smoothDamp(p.x, target.x, velocity.x, SmoothTimeX, dt);
    p.y = smoothDamp(p.y, target.y, velocity.y, SmoothTimeY, dt);
    self.setPosition(p);
  }

  CameraPosition = self.localPosition();
  if (IsShake) {
    // Scheduled once per shake: setting IsShake again meanwhile doesn't lengthen it.
    if (!ShakeRuning) {
      ShakeRuning = true;
      invoke("StopShake", TimeDestroy);
    }
    self.setLocalPosition(CameraPosition + insideUnitSphereXY() * Shake);
  }

  Vec2 p = self.position();
  self.setPosition({clampLowFirst(p.x, Right, Left), clampLowFirst(p.y, Bottom, Top)});
}

void MainCamera::ShakeCamera(float shake, float timeDestroy) {
  TimeDestroy = timeDestroy;
  Shake = shake;
  IsShake = true;
}

// Both flags go together: with ShakeRuning left set, the next shake would never schedule its end.
void MainCamera::StopShake() {
  IsShake = false;
  ShakeRuning = false;
}

}  // namespace wf

using wf::MainCamera;

WF_COMPONENT(MainCamera) {
  WF_FIELDS(player, SmoothTimeX, SmoothTimeY, velocity, endmap, horzExtent, spriteBounds, leftBound, Right,
            Left, Bottom, Top, IsFly, FixPositonY, LeftCamera, MoveCamera, MovePos, IsShake, ShakeRuning,
            TimeDestroy, Shake, CameraPosition, currentCoins);
  WF_METHODS(StopShake);
}
