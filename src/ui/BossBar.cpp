/*
 * Shows what a boss has left, read from one of two sources: a health component or a function
 * giving the share. Each follow clears the other source and calls begin, which sets the title and
 * draws at once; update then reads the current source every frame. Only the children are switched
 * on and off, so the bar's own object stays active.
 */
#include "src/ui/BossBar.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/enemies/EnemysHealth.h"

namespace wf {

BossBar* BossBar::of(World& world) {
  GameObject* bar = world.find("Boss Bar");
  return bar ? bar->getComponent<BossBar>() : nullptr;
}

void BossBar::follow(World& world, EnemysHealth* health, const std::string& title) {
  BossBar* bar = of(world);
  if (!bar) return;
  bar->boss = health;
  bar->gaugeOwner_ = nullptr;
  bar->gauge_ = nullptr;
  bar->begin(title);
}

void BossBar::follow(World& world, Component& owner, std::function<float()> left, const std::string& title) {
  BossBar* bar = of(world);
  if (!bar) return;
  bar->boss = nullptr;
  bar->gaugeOwner_ = &owner;
  bar->gauge_ = std::move(left);
  bar->begin(title);
}

void BossBar::begin(const std::string& title) {
  // follow can come before the bar's own start, so the children are looked up here if needed. For
  // a gauge start hides the bar, and the update below shows it again.
  if (!Title) start();
  if (Title) Title->text = title;
  update();
}

void BossBar::release(World& world, const EnemysHealth* health) {
  // A boss that lets go late must not clear a bar another boss has taken since.
  if (BossBar* bar = of(world); bar && bar->boss == health) {
    bar->boss = nullptr;
    bar->show(false);
  }
}

void BossBar::start() {
  if (GameObject* fill = gameObject().findChild("Fill")) Fill = fill;
  if (GameObject* name = gameObject().findChild("Name")) Title = name->getComponent<UIText>();
  if (!boss) show(false);
}

void BossBar::show(bool shown) {
  GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i)
    if (self.child(i)->activeSelf() != shown) self.child(i)->setActive(shown);
}

void BossBar::update() {
  float left = 0;
  bool fighting = false;
  if (boss) {
    fighting = !boss->IsDead;
    // 30 of 120 gives 0.25; without the casts the integer division would give 0. A total of 0
    // counts as empty instead of dividing by it.
    left = boss->TotalHealth > 0 ? float(boss->CurrentHealth) / float(boss->TotalHealth) : 0.f;
  } else if (gaugeOwner_ && gauge_) {
    left = gauge_();
    fighting = left > 0;
  }
  show(fighting);
  if (fighting && Fill) Fill->setLocalScale({std::clamp(left, 0.f, 1.f), 1});
}

}  // namespace wf

using wf::BossBar;

WF_COMPONENT(BossBar) { WF_FIELDS(boss, Fill, Title); }
