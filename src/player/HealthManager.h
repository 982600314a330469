#pragma once
// The player's health: hits with knockback and hit effect, healing, the life bar.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "src/core/Hit.h"
#include "src/core/Signal.h"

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

  // A hit with its knock-back and, when it shows one, its hit effect (none
  // given: minusHealth) at its offset from the player.
  void MinusHealth(const Hit& hit);
  void PlusHealth(int PlusHP);
  void UpdataUI();
  // A death zone: all health goes at once.
  void loseAllHealth();
  // Back with full health after a death: a new life, whose death is told again.
  void revive();

  // Told once a death, when health runs out or a death zone is touched.
  Signal<const Death&> died;

 private:
  void tellDeath(const Hit& blow);

  bool deathTold_ = false;
};

}  // namespace wf
