#pragma once
// The HUD's bar of the boss being fought: its name and the health it has
// left, at the top of the screen below the clock, where neither the HUD's own
// bars nor the boss flying overhead cover it. A boss puts itself there when it
// wakes (follow) and takes itself off when it sleeps again (release); a dead
// boss's bar goes by itself. A boss without a health of its own (one beaten
// by a count) gives the share still to beat instead.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace wf {

class EnemysHealth;
class UIText;
class World;

class BossBar : public Component {
 public:
  Ref<EnemysHealth> boss;
  Ref<GameObject> Fill;  // the child "Fill", scaled across by the health left
  Ref<UIText> Title;     // the child "Name"

  // The HUD's "Boss Bar" shows `health` under `title`; nothing without a HUD.
  static void follow(World& world, EnemysHealth* health, const std::string& title);
  static void release(World& world, const EnemysHealth* health);
  // The bar shows `left()` (1 to 0) for `owner` until it reaches 0 or `owner` is gone.
  static void follow(World& world, Component& owner, std::function<float()> left, const std::string& title);

  void start() override;
  void update() override;

 private:
  static BossBar* of(World& world);
  void show(bool shown);
  void begin(const std::string& title);

  Ref<Component> gaugeOwner_;
  std::function<float()> gauge_;
};

}  // namespace wf
