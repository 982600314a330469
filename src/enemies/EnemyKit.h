#pragma once
// What every enemy kind does the same way: probing for markers, facing and
// turning, finding the player, playing one of its clips, setting its pace.
// A kind uses these and writes only what its own behaviour adds.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "src/core/Hit.h"
#include "src/core/Signal.h"

namespace wf {

class AudioSource;
class Body;
class Controller;
class HealthManager;
class SpriteRenderer;
class World;

// ------------------------------------------------------------------ probes

// Every layer of `layers` that has a collider within `radius` of the point:
// one probe answers for all the kinds of marker an enemy reads there.
LayerMask markersAt(Vec2 point, float radius, LayerMask layers);
inline bool found(LayerMask markers, LayerMask mask) { return (markers.bits & mask.bits) != 0; }
// The layers of all these masks together, for one probe.
inline LayerMask anyOf(std::initializer_list<LayerMask> masks) {
  LayerMask all{};
  for (LayerMask m : masks) all.bits |= m.bits;
  return all;
}

// Any collider of `mask` within `radius` of the point (false without a point).
bool touches(const GameObject* point, float radius, LayerMask mask);

// ------------------------------------------------------------------ facing

// The sign of the horizontal scale.
inline float facing(const GameObject& enemy) { return enemy.localScale().x; }
// Faces this side: 1 is the positive scale, -1 the mirrored one.
inline void setFacing(GameObject& enemy, float side) { enemy.setLocalScale({side, 1}); }
inline void turnAround(GameObject& enemy) { setFacing(enemy, -facing(enemy)); }
// Turns only the sprite toward the player (its art faces right), for a boss
// whose children must not be mirrored with it.
void faceWithSprite(GameObject& enemy, const GameObject* player);
// 1 when `x` lies more than `margin` to the right of the enemy, else -1.
inline float sideOf(const GameObject& enemy, float x, float margin = 0) {
  return x - enemy.position().x > margin ? 1.f : -1.f;
}

// ------------------------------------------------------------------ motion

// The body's horizontal velocity, keeping the vertical one (and the reverse).
void setVelocityX(Body* body, float x);
void setVelocityY(Body* body, float y);

// ------------------------------------------------------------------ art

// How wide the sprite is drawn in the world (0 without one).
float spriteWidth(const SpriteRenderer* renderer);

// ------------------------------------------------------------------ sound

// One of the clips at random; none from an empty list.
const AudioClip* randomClip(const std::vector<AudioClip>& clips);
void playRandomClip(AudioSource* source, const std::vector<AudioClip>& clips);
// The audio source of this index on the shared "Sound Effects", where blasts
// play on after their maker is gone; null without one.
AudioSource* sharedChannel(World& world, int index);

// ------------------------------------------------------------------ the player

// The object named "Player" with its health and controller, looked up once
// when an enemy starts; all null in a scene without one.
struct PlayerTarget {
  GameObject* object = nullptr;
  HealthManager* health = nullptr;
  Controller* controller = nullptr;

  static PlayerTarget find(World& world);
};

// The player still has health to lose.
bool playerStanding(const HealthManager* health);

// ------------------------------------------------------------------ deaths

// Tells `listener` once when this enemy dies, whichever health it carries
// (on itself or, as a boss does, on a child). Empty for an object without one.
[[nodiscard]] Subscription onDeath(GameObject& enemy, std::function<void(const Death&)> listener);

}  // namespace wf
