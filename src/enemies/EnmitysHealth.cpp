/*
 * Hits come in through MinusHealth, which either shows a hurt enemy or settles its death, then
 * redraws the bar. Isdead makes death happen once: animation, sound, coins and the died signal all
 * depend on it having been false. Removal is separate, through DestroyThis or a timed routine, so
 * a dead enemy stays in the world until one of them runs.
 */
#include "src/enemies/EnmitysHealth.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/bosses/CallHole.h"
#include "src/enemies/HealthBar.h"
#include "src/enemies/HitFeedback.h"
#include "src/ui/Information.h"

namespace wf {

void EnmitysHealth::start() {
  ani = getComponent<Animator>();
  chl = getComponent<CallHole>();
  if (GameObject* info = world().find("Information")) ifm = info->getComponent<Information>();
  if (UsingAudio) {
    Audio = getComponent<AudioSource>();
    if (!Audio) Audio = gameObject().addComponent<AudioSource>();
    Audio->playOnAwake = false;
  }
}

void EnmitysHealth::MinusHealth(const Hit& blow) {
  if (!enabled()) return;  // switched off, as a fleeing raider's is: not to be hurt yet
  if (blow.damage > 0 && !blow.selfDestruct && !Isdead) showLandedHit(gameObject(), blow);
  hit = true;
  CurrentHealth -= blow.damage;
  // Worked out before Isdead is set below, and used at the very end, so listeners of died find
  // health at 0, Isdead true and the bar already updated.
  const bool dies = CurrentHealth <= 0 && !Isdead;
  if (CurrentHealth <= 0) {
    if (!Isdead && ani) ani->play("Dead");
    if (!blow.selfDestruct && !Isdead) {
      if (UsingAudio && Audio && dead) {
        Audio->clip = dead;
        Audio->play();
      }
      CreateCoins();
    }
    // Overkill is clamped: 10 health less a blow of 50 leaves 0, not -40, which would also give
    // the bar a negative scale.
    CurrentHealth = 0;
    if (!Isdead) HideHealthBar(bar.get(), gameObject());
    Isdead = true;
  } else {
    if (ani) ani->setBool("hit", true);
    if (const Template* effect = minusHealth.get()) {
      // A point of exactly {0, 0} counts as not given, and the effect then appears at the enemy's
      // own position.
      Vec2 at = (blow.effectAt == Vec2{0, 0}) ? gameObject().position() : blow.effectAt;
      world().spawn(*effect, at, gameObject().rotation());
    }
  }
  Trase = true;
  UpdataBar();
  if (dies) died.emit({gameObject(), blow});
}

void EnmitysHealth::CreateCoins() {
  if (const Template* burst = coins.get()) {
    Vec2 p = gameObject().position();
    world().spawn(*burst, {p.x, p.y + 0.5f}, gameObject().rotation());
  }
  // Equal or reversed bounds skip the draw and pay MinCoins.
  int reward = MaxCoins > MinCoins ? Random::range(MinCoins, MaxCoins) : MinCoins;
  if (ifm) ifm->UpdataCoins(reward);
}

void EnmitysHealth::UpdataBar() {
  if (!bar || TotalHealth <= 0) return;
  // The casts keep the fraction: 25 of 100 scales the fill to 0.25, where integer division would
  // give 0.
  bar->setLocalScale({float(CurrentHealth) / float(TotalHealth), bar->localScale().y});
}

void EnmitysHealth::Endhit() {
  hit = false;
  if (ani) ani->setBool("hit", false);
}

void EnmitysHealth::DestroyThis() {
  if (chl) chl->InstanceHole();
  world().destroy(&gameObject());
}

void EnmitysHealth::AutoDestroy(float time) { RemoveLater(time); }

// AutoDestroy drops this handle, so a caller that may need to cancel the removal has to come here.
RoutineHandle EnmitysHealth::RemoveLater(float time) { return startRoutine(RemoveAfter(time)); }

Routine EnmitysHealth::RemoveAfter(float time) {
  co_await wait(time);
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::EnmitysHealth;

WF_COMPONENT(EnmitysHealth) {
  WF_FIELDS(TotalHealth, CurrentHealth, bar, Trase, hit, minusHealth, coins, Isdead, MinCoins, MaxCoins, dead,
            UsingAudio);
  WF_METHODS(Endhit, DestroyThis, AutoDestroy);
}
