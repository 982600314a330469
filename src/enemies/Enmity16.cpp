/*
 * While the player is over the ground, update starts one Drop at a time, with IsCreate closing the
 * gate until the wait in Drop is over. CalculaterPos also stores startX and sizeX, which Drop uses
 * to scatter its bombs, so it has to run first.
 */
#include "src/enemies/Enmity16.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Limits.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/Enmity5.h"

namespace wf {

namespace {
constexpr float kFallGravity = 10;
constexpr float kEvery = 0.7f;
constexpr int kScattered = 2;
}  // namespace

void Enmity16::start() { Player = world().find("Player"); }

bool Enmity16::CalculaterPos() {
  if (!Player || !ground) return false;
  startX = ground->position().x;
  const auto* box = ground->getComponent<BoxCollider>();
  // A box 4 wide at a scale of 3 gives 12, so ground at x 10 covers 10 up to 22. Without a box the
  // width is 0 and no x can pass the test, so nothing drops.
  sizeX = box ? box->size().x * std::fabs(ground->lossyScale().x) : 0;
  const float x = Player->position().x;
  return startX <= x && x < startX + sizeX;
}

void Enmity16::update() {
  if (IsCreate || !CalculaterPos()) return;
  IsCreate = true;
  startRoutine(Drop({Player->position().x, PosY}));
}

// Switched off mid-drop (a region asleep), its wait ends with it: a drop
// left marked as running would keep the rain dry for good.
void Enmity16::onDisable() { IsCreate = false; }

void Enmity16::dropAt(Vec2 at) {
  const Template* bomb = boom.get();
  if (!bomb) return;
  GameObject* copy = world().spawn(*bomb, at);
  if (auto* body = copy->getComponent<Body>()) body->setGravityScale(kFallGravity);
  if (auto* b = copy->getComponent<Enmity5>()) b->AutoDead = true;
}

Routine Enmity16::Drop(Vec2 over) {
  // All the bombs are let go before the wait, so the pause lies between drops and not ahead of the
  // first.
  dropAt(over);
  for (int i = 0; i < kScattered; ++i) dropAt({Random::range(startX, startX + sizeX), PosY});
  co_await wait(kEvery);
  IsCreate = false;
}

}  // namespace wf

using wf::Enmity16;

WF_COMPONENT(Enmity16) {
  WF_FIELDS(ground, boom, IsCreate, sizeX, startX);
  t.field("PosY", &Enmity16::PosY, wf::limits::within(-wf::kWorldReach, wf::kWorldReach));
}
