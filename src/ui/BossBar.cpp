#include "src/ui/BossBar.h"

#include <algorithm>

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
  if (!bar->Title) bar->start();
  if (bar->Title) bar->Title->text = title;
  bar->update();
}

void BossBar::release(World& world, const EnemysHealth* health) {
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
  const bool fighting = boss && !boss->IsDead;
  show(fighting);
  if (fighting && Fill) {
    const float left = boss->TotalHealth > 0 ? float(boss->CurrentHealth) / float(boss->TotalHealth) : 0.f;
    Fill->setLocalScale({std::clamp(left, 0.f, 1.f), 1});
  }
}

}  // namespace wf

using wf::BossBar;

WF_COMPONENT(BossBar) { WF_FIELDS(boss, Fill, Title); }
