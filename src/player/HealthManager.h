#pragma once
// The player's health: hits with knockback and hit effect, healing, the life bar.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Body;
class Controller;
class SoundEffects;
class SoundPlayer;

class HealthManager : public Component {
 public:
  int totalHealth = 1000;
  int currentHealth = 1000;
  TemplateRef minusHealth;
  bool dead = false;
  bool IsPlayingSound = false;
  bool lockHealth = false;

  Ref<Body> rig;
  Ref<GameObject> lifeBar;
  Ref<SoundEffects> sf;
  Ref<SoundPlayer> sp;
  Ref<Controller> ctl;

  void start() override;

  // A hit: `Derection` and `speed` give the knockback, `fix` where the hit
  // effect appears, `obj` the effect (none: minusHealth) when `IntEffect`.
  void MinusHealth(int Minus, float Derection, Vec2 fix, float speed, const Template* obj, bool IntEffect);
  void PlusHealth(int PlusHP);
  void UpdataUI();
};

}  // namespace wf
