/*
 * Answers the small questions enemy code asks of physics, sprites, sounds and the scene. The
 * functions keep no state, so each call looks things up afresh. Every pointer parameter is checked
 * for null, which lets callers pass on the result of a failed lookup and get false, 0 or no
 * action.
 */
#include "src/enemies/EnemyKit.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"

namespace wf {

LayerMask markersAt(Vec2 point, float radius, LayerMask layers) {
  LayerMask markers{};
  for (Collider* c : Physics::overlapCircleAll(point, radius, layers)) {
    const int layer = c->gameObject().layer();
    // The range check keeps the shift defined for a 32-bit mask. Layer 8, for example, adds the
    // bit 256.
    if (layer >= 0 && layer < 32) markers.bits |= 1u << layer;
  }
  return markers;
}

bool touches(const GameObject* point, float radius, LayerMask mask) {
  return point && Physics::overlapCircle(point->position(), radius, mask) != nullptr;
}

void setVelocityX(Body* body, float x) {
  if (body) body->setVelocity({x, body->velocity().y});
}

void setVelocityY(Body* body, float y) {
  if (body) body->setVelocity({body->velocity().x, y});
}

float spriteWidth(const SpriteRenderer* renderer) {
  if (!renderer || !renderer->sprite) return 0;
  // The scale's sign only mirrors the sprite: 2 units at scale -1.5 are drawn 3 wide.
  return renderer->sprite->sizeUnits().x * std::fabs(renderer->gameObject().lossyScale().x);
}

const AudioClip* randomClip(const std::vector<AudioClip>& clips) {
  // Random::range must leave out its upper bound here, or the index could equal the size. The
  // pointer leads into the caller's list and holds only while that list is unchanged.
  return clips.empty() ? nullptr : &clips[size_t(Random::range(0, int(clips.size())))];
}

void playRandomClip(AudioSource* source, const std::vector<AudioClip>& clips) {
  if (!source) return;
  if (const AudioClip* clip = randomClip(clips)) source->play(*clip);
}

AudioSource* sharedChannel(World& world, int index) {
  GameObject* effects = world.find("Sound Effects");
  if (!effects || index < 0) return nullptr;
  // The index counts the AudioSource components in the order getComponents returns them, so
  // reordering them changes which channel callers get.
  std::vector<AudioSource*> channels = effects->getComponents<AudioSource>();
  return index < int(channels.size()) ? channels[size_t(index)] : nullptr;
}

PlayerTarget PlayerTarget::find(World& world) {
  PlayerTarget target;
  target.object = world.find("Player");
  if (target.object) {
    target.health = target.object->getComponent<HealthManager>();
    target.controller = target.object->getComponent<Controller>();
  }
  return target;
}

bool playerStanding(const HealthManager* health) { return health && health->currentHealth > 0; }

Subscription onDeath(GameObject& enemy, std::function<void(const Death&)> listener) {
  // EnmitysHealth is asked first, and an enemy carrying both kinds reports through that one alone.
  // Each branch returns, so the listener is moved at most once.
  if (auto* h = enemy.getComponentInChildren<EnmitysHealth>(true)) return h->died.subscribe(std::move(listener));
  if (auto* h = enemy.getComponentInChildren<EnemysHealth>(true)) return h->died.subscribe(std::move(listener));
  return {};
}

void faceWithSprite(GameObject& enemy, const GameObject* player) {
  if (!player) return;
  // At an equal x the sprite stays unflipped.
  if (auto* sprite = enemy.getComponent<SpriteRenderer>()) sprite->flipX = player->position().x < enemy.position().x;
}

}  // namespace wf
