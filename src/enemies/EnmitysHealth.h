#pragma once
// Health of the simpler enemies (tags "Enmitys" and "Bird"): hit and death
// animations, a hit effect, a death sound and a coin reward through the HUD.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "src/core/Hit.h"
#include "src/core/Signal.h"

namespace wf {

class Animator;
class CallHole;
class AudioSource;
class Information;

class EnmitysHealth : public Component {
 public:
  int TotalHealth = 100;
  int CurrentHealth = 100;
  Ref<GameObject> bar;
  bool Trase = false;
  bool hit = false;
  TemplateRef minusHealth;
  TemplateRef coins;
  bool Isdead = false;
  int MinCoins = 0, MaxCoins = 0;
  AudioClip dead;
  bool UsingAudio = false;

  Ref<Animator> ani;
  Ref<Information> ifm;
  Ref<AudioSource> Audio;
  Ref<CallHole> chl;

  void start() override;

  // Takes the hit's damage (negative heals), with the hit effect where the
  // hit says; a self-destruct dies without the death sound and coins. Switched
  // off, it takes none.
  void MinusHealth(const Hit& hit);
  void Endhit();
  // Opens the exit portal when this enemy carries one, and removes the enemy.
  void DestroyThis();
  void AutoDestroy(float time);
  // The same removal, with the handle that stops it.
  RoutineHandle RemoveLater(float time);
  void CreateCoins();
  void UpdataBar();

  // Told once, when the enemy dies.
  Signal<const Death&> died;

 private:
  Routine RemoveAfter(float time);
};

}  // namespace wf
