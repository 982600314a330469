#include "src/enemies/Enmity1.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"

namespace wf {

void Enmity1::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  Player = world().find("Player");
  if (Player) hm = Player->getComponent<HealthManager>();
  eh = getComponent<EnmitysHealth>();
  Audio = getComponent<AudioSource>();
  DefSpeed = Random::range(-7.f, -6.f);
}

bool Enmity1::probe(const Ref<GameObject>& point, float radius, LayerMask mask) const {
  return point && Physics::overlapCircle(point->position(), radius, mask) != nullptr;
}

bool Enmity1::IsPlayer() const { return probe(Right, 1.2f, mask_player); }
bool Enmity1::IsStart() const { return (underfoot_.bits & mask_startpos.bits) != 0; }
bool Enmity1::IsEndPos() const { return (underfoot_.bits & mask_pos.bits) != 0; }
bool Enmity1::IsEnd() const { return (underfoot_.bits & mask_endpos.bits) != 0; }
bool Enmity1::IsRestartPos() const { return (underfoot_.bits & mask_restartpos.bits) != 0; }

void Enmity1::readMarkers() {
  // One probe at the feet finds every kind of marker; a patrol of many
  // enemies asks it each frame.
  underfoot_ = {};
  if (!Bottom) return;
  const LayerMask all{mask_pos.bits | mask_startpos.bits | mask_endpos.bits | mask_restartpos.bits};
  for (Collider* c : Physics::overlapCircleAll(Bottom->position(), 0.1f, all)) {
    const int layer = c->gameObject().layer();
    if (layer >= 0 && layer < 32) underfoot_.bits |= 1u << layer;
  }
}

void Enmity1::mirror() {
  gameObject().setLocalScale({-gameObject().localScale().x, 1});
}

void Enmity1::update() {
  if (!eh || !ani) return;
  readMarkers();
  const bool p = IsPlayer(), s = IsStart(), e = IsEndPos();
  auto scaleX = [this] { return gameObject().localScale().x; };
  if (!e) leavingMarker_ = false;

  // Turn at a marker, or go after the player who hit it.
  if (e && !eh->Trase && !dldb) {
    if (!Delay_direction && !leavingMarker_) {
      dldb = true;
      ani->setBool("idlea", true);
      startRoutine(delay_turning());
    }
  } else if (eh->Trase) {
    ani->setBool("idlea", false);
    dldb = false;
    DefSpeed = Random::range(-7.5f, -7.f);
    Speed = DefSpeed * scaleX();
    if (IsEnd()) {
      mirror();
      eh->Trase = false;
      Delay_direction = true;
      Speed = DefSpeed = -5;
      ani->setBool("Runing", false);
    } else if (Player) {
      float dx = gameObject().position().x - Player->position().x;
      gameObject().setLocalScale(dx < 0 && std::abs(dx) > 0.1f ? Vec2{-1, 1} : Vec2{1, 1});
    }
  }

  // Without UseChase a turn marker ends the pursuit.
  if (!UseChase && e && eh->Trase) {
    eh->Trase = false;
    ani->setBool("Runing", false);
  }
  if (Delay_direction && IsRestartPos()) Delay_direction = false;

  // Punch or walk.
  if (p && !eh->hit) {
    Speed = 0;
    if (UseChase) eh->Trase = true;
    ani->setInt("Attacks", 1);
  } else if (!eh->hit && !p && !eh->Trase && UseChase) {
    // A chaser on patrol keeps its pace.
  } else {
    ani->setInt("Attacks", 0);
    if (!UseChase) {
      DefSpeed = -5;
      Speed = -5 * scaleX();
    }
  }

  if (s || eh->hit || dldb) Speed = 0;
  if (eh->Trase) ani->setBool("Runing", !(p && hm && hm->currentHealth > 0));
  if (rig) rig->setVelocity({Speed, rig->velocity().y});
}

Routine Enmity1::delay_turning() {
  co_await wait(dld);
  if (eh && eh->Trase) co_return;
  mirror();
  dldb = false;
  leavingMarker_ = true;
  Speed = DefSpeed * gameObject().localScale().x;
  if (ani) ani->setBool("idlea", false);
}

void Enmity1::HandleDame() {
  if (hm) hm->MinusHealth(dame, -gameObject().localScale().x, {0, 0}, 5, nullptr, true);
  if (Audio && !Punchs.empty()) Audio->play(Punchs[Random::range(0, int(Punchs.size()))]);
}

void Enmity1::rdSpeed() { DefSpeed = Random::range(-7.f, -6.f); }

}  // namespace wf

using wf::Enmity1;

WF_COMPONENT(Enmity1) {
  WF_FIELDS(Speed, DefSpeed, Delay_direction, dld, dldb, Right, Bottom, mask_pos, mask_player, mask_startpos,
            mask_endpos, mask_restartpos, dame, Punchs, UseChase);
  WF_METHODS(HandleDame, rdSpeed);
}
