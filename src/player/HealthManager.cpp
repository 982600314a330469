/*
 * Keeps the player's health and scales the life bar to it. Hits, healing and death zones change
 * the number and then call UpdataUI, which also handles the death sound. Hits and death zones can
 * go on to tellDeath, whose latch lets one death be announced once until revive clears it.
 */
#include "src/player/HealthManager.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/World.h"
#include "src/player/Controller.h"
#include "src/player/SoundPlayer.h"

namespace wf {

void HealthManager::start() {
  rig = getComponent<Body>();
  sp = getComponent<SoundPlayer>();
  ctl = getComponent<Controller>();
  lifeBar = world().find("Life");
  sf = SoundEffects::find(world());
}

void HealthManager::MinusHealth(const Hit& hit) {
  // Locked health only spares the number: the effect, the knock-back and the flinch still follow.
  if (!lockHealth) currentHealth -= hit.damage;
  if (hit.showEffect) {
    const Template* effect = hit.effect ? hit.effect : minusHealth.get();
    if (effect) {
      Vec2 p = gameObject().position();
      world().spawn(*effect, {p.x + hit.effectOffset.x, p.y + hit.effectOffset.y}, gameObject().rotation());
    }
  }
  // The knock-back replaces the whole velocity, so it also halts a rise or fall. LockX keeps the
  // current motion.
  if (!(ctl && ctl->LockX) && rig) rig->setVelocity({hit.direction * hit.knockBack, 0});
  if (currentHealth <= 0) {
    currentHealth = 0;
    dead = true;
  }
  // A flinch, unless it would cut a strike short (its end frees the input)
  // or the death is already playing.
  bool striking = ctl && ctl->UseAttack != 0;
  if (!dead && !striking && !(ctl && ctl->isdead)) {
    if (auto* ani = getComponent<Animator>()) ani->play("Hit");
  }
  UpdataUI();
  if (dead) tellDeath(hit);
}

void HealthManager::PlusHealth(int PlusHP) {
  currentHealth = std::min(totalHealth, currentHealth + PlusHP);
  UpdataUI();
}

void HealthManager::loseAllHealth() {
  // The blow is built before the zeroing, so that it carries the health actually lost.
  const Hit zone{.damage = currentHealth};
  currentHealth = 0;
  UpdataUI();
  tellDeath(zone);
}

void HealthManager::revive() {
  IsPlayingSound = false;
  dead = false;
  deathTold_ = false;
  PlusHealth(totalHealth);
}

void HealthManager::tellDeath(const Hit& blow) {
  if (deathTold_) return;
  deathTold_ = true;
  died.emit({gameObject(), blow});
}

void HealthManager::UpdataUI() {
  float ratio = totalHealth > 0 ? float(currentHealth) / float(totalHealth) : 0.f;
  // IsPlayingSound makes this happen once per life. It runs before died is emitted, so a looping
  // sound and its attack have ended by the time listeners are told.
  if (ratio <= 0 && !IsPlayingSound) {
    if (sp && sp->IsLoop) {
      sp->CloseSound(sp->index);
      if (ctl) {
        ctl->EndAttack();
        ctl->plusPW = false;
      }
    }
    if (sf) sf->PlaySound(1, 0);
    IsPlayingSound = true;
  }
  if (ratio < 0) ratio = 0;
  if (lifeBar) lifeBar->setLocalScale({ratio, 1});
}

}  // namespace wf

using wf::HealthManager;

WF_COMPONENT(HealthManager) {
  WF_FIELDS(totalHealth, currentHealth, minusHealth, dead, IsPlayingSound, lockHealth);
}
