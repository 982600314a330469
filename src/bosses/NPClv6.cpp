/*
 * Runs a two-step kill count over one list, Enemys, in which a reference gone empty means a kill.
 * start() works out the spawn area from the walls and fills the list; update() counts and replaces
 * the fallen until beginStep2() swaps the list for the children of Step2. Winning that step plays
 * "Dead", and OnDestroyParent() leaves the orb.
 */
#include "src/bosses/NPClv6.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/bosses/Challenge.h"

namespace wf {

namespace {
// The world size of a wall's box.
Vec2 wallSize(const GameObject* wall) {
  auto* box = wall ? wall->getComponent<BoxCollider>() : nullptr;
  if (!box) return {};
  const Vec2 s = wall->lossyScale();
  return {box->size().x * std::abs(s.x), box->size().y * std::abs(s.y)};
}
}  // namespace

void NPClv6::start() {
  anim = getComponent<Animator>();
  GameObject* parent = gameObject().parent();
  if (GameObject* info = parent ? parent->findChild("Info") : nullptr) {
    image1 = info->findChild("Image (1)");
    image2 = info->findChild("Image (2)");
  }
  text = counterText(gameObject(), "Info");
  if (parent) Step2 = parent->findChild("Step2");
  // Each bound lies two wall widths inward from the wall's position: a left wall at x 10 with a
  // box 1 wide gives LeftX 12.
  if (Left) LeftX = Left->position().x + 2 * wallSize(Left).x;
  if (Right) RightX = Right->position().x - 2 * wallSize(Right).x;
  if (Top) TopY = Top->position().y - 2 * wallSize(Top).y;
  if (Bottom) BottomY = Bottom->position().y + 2 * wallSize(Bottom).y;
  for (int i = 0; i < kAlive; ++i) spawnEnemy();
  show();
}

void NPClv6::spawnEnemy() {
  const Template* enemy = Enemy.get();
  if (!enemy) return;
  const Vec2 at{Random::range(LeftX, RightX), Random::range(BottomY, TopY)};
  Enemys.emplace_back(world().spawn(*enemy, at));
}

void NPClv6::show() { showCount(text, Current, Total); }

void NPClv6::update() {
  for (size_t i = 0; i < Enemys.size();) {
    if (Enemys[i]) {
      ++i;
      continue;
    }
    ++Current;
    // Step 2 counts from 0 and is won at 6, so it does not get here again. The return matters:
    // beginStep2() has replaced the list this loop is walking.
    if (Current >= kStep1) {
      beginStep2();
      return;
    }
    if (Current >= kStep2 && IsStep2 && !IsComplete) {
      IsComplete = true;
      show();
      Enemys.clear();
      if (anim) anim->play("Dead");
      return;
    }
    show();
    Enemys.erase(Enemys.begin() + long(i));
    // The new enemy goes to the end of the list, while i stays put because the erase moved the
    // next entry into its place.
    if (!IsStep2) spawnEnemy();  // ten stay alive in the box
  }
}

void NPClv6::beginStep2() {
  Current = 0;
  for (const Ref<GameObject>& enemy : Enemys)
    if (enemy) world().destroy(enemy.get());
  // The destroyed enemies must leave the list before step 2 fills it, or their empty references
  // would count as its kills.
  Enemys.clear();
  IsStep2 = true;
  Total = kStep2;
  if (image1) image1->setActive(false);
  if (image2) image2->setActive(true);
  show();
  if (!Step2) return;
  Step2->setActive(true);
  for (GameObject* enemy : Step2->children()) Enemys.emplace_back(enemy);
}

void NPClv6::OnDestroyParent() { leaveOrbAndEnd(gameObject(), Wishorb.get()); }

}  // namespace wf

using wf::NPClv6;

WF_COMPONENT(NPClv6) {
  WF_FIELDS(Left, Right, Top, Bottom, Enemy, Wishorb, Total, Current, LeftX, RightX, TopY, BottomY, IsStep2,
            IsComplete);
  WF_METHODS(OnDestroyParent);
}
