/*
 * Attack picks a random horizontal speed, spawns a bomb at hand height, marks it to expire and
 * gives it its velocity. The sound comes last, so without a bomb template there is none.
 */
#include "src/enemies/Enmity6.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/scene/Limits.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/Enmity5.h"

namespace wf {

namespace {
constexpr float kHandAhead = 0.6f;
// Our ground enemies stand on their origin: the bomb leaves the hand, not the feet.
constexpr float kHandHeight = 0.9f;
constexpr float kThrowUp = 5;
}  // namespace

void Enmity6::start() { Temp = world().find("Temp"); }

void Enmity6::Attack() {
  GameObject& self = gameObject();
  const float s = facing(self);
  // The bounds are sorted first because the defaults run backwards: -5 and -7 give a range from -7
  // to -5.
  distance = Random::range(std::min(Maxdistance, Mindistace), std::max(Maxdistance, Mindistace));
  const Template* bomb = boom.get();
  if (!bomb) return;
  // Forward is against the sign of s: s = 1 puts the bomb 0.6 to the left, and a distance of -6
  // then sends it left at 6.
  GameObject* copy = world().spawn(*bomb, {self.position().x - kHandAhead * s, self.position().y + kHandHeight}, self.rotation(), Temp.get());
  if (auto* b = copy->getComponent<Enmity5>()) b->AutoDead = true;
  if (auto* body = copy->getComponent<Body>()) body->setVelocity({distance * s, kThrowUp});
  if (auto* own = getComponent<AudioSource>(); own && throwing) own->play(throwing);
}

}  // namespace wf

using wf::Enmity6;

WF_COMPONENT(Enmity6) {
  WF_FIELDS(boom, distance, throwing);
  t.field("Mindistace", &Enmity6::Mindistace, wf::limits::within(-50, 50));
  t.field("Maxdistance", &Enmity6::Maxdistance, wf::limits::within(-50, 50));
  WF_METHODS(Attack);
}
