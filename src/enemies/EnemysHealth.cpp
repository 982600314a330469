/*
 * Applies hits and healing to a fighter, and plays its sounds. ChangedHealth takes a hit through
 * feedback, the new health, a possible flinch, the clamp or death, the bar, and last the died
 * signal. IsDead makes the death steps run once, however many hits follow. EnemySounds plays
 * through a single source, so a new clip cuts off the one before it.
 */
#include "src/enemies/EnemysHealth.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/bosses/CallHole.h"
#include "src/core/Library.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/HealthBar.h"
#include "src/enemies/HitFeedback.h"
#include "src/enemies/WitEnemys.h"

namespace wf {

void EnemySounds::awake() {
  source = getComponent<AudioSource>();
  // Adds a source where the object has none, so the play methods have something to play through.
  if (!source) source = gameObject().addComponent<AudioSource>();
}

void EnemySounds::PlayAudio(const AudioClip& clip, int _3dSound, bool loop) {
  if (!source) return;
  source->stop();
  source->clip = clip;
  source->loop = loop;
  source->spatialBlend = float(_3dSound);
  source->play();
}

void EnemySounds::PlayAudioPunch() {
  // Unlike the other sounds, a punch gives way to whatever is still playing.
  if (!source || source->isPlaying()) return;
  if (const AudioClip* punch = randomClip(Punchs)) PlayAudio(*punch, 0, false);
}

void EnemySounds::PlayAudiokill(int kill) {
  // Kills, acs and _3DSound are matched by index. The loop goes on after a match, so with Kills
  // {2, 2} the second clip replaces the first at once.
  for (size_t i = 0; i < Kills.size() && i < acs.size(); ++i)
    if (Kills[i] == kill) PlayAudio(acs[i], i < _3DSound.size() ? _3DSound[i] : 0, false);
}

void EnemySounds::PlayAudioDead() {
  if (Dead) PlayAudio(Dead, 0, false);
}

void EnemysHealth::start() {
  witEmenys = getComponent<WitEnemys>();
  ani = getComponent<Animator>();
  es = getComponent<EnemySounds>();
  if (GameObject* bar = gameObject().findChild("HealthBar/Bar")) HealthBar = bar;
  if (GameObject* info = world().find("Information"))
    if (GameObject* t = info->findChild("TCoins")) TCoins = t->getComponent<UIText>();
}

void EnemysHealth::ChangedHealth(const Hit& hit) {
  // An inactive fighter ignores healing as well as damage.
  if (!IsActive) return;
  // The sign flips here: damage 30 becomes -30, and damage -20 heals 20.
  const int value = -hit.damage;
  if (value < 0 && !hit.selfDestruct && !IsDead) showLandedHit(gameObject(), hit);
  CurrentHealth += value;
  bool dies = false;
  // A fighter flinches unless it is in the middle of an attack; a new hit restarts the flinch.
  if (value < 0 && CurrentHealth >= 1 && witEmenys && witEmenys->CurrentAttack == 0) {
    // The old routine is stopped first, or two flinches would run side by side. A blow that leaves
    // less than 1 health starts none.
    stopRoutine(witEmenys->waitHit);
    witEmenys->waitHit = startRoutine(witEmenys->WaitHit());
  }
  if (CurrentHealth > TotalHealth) {
    // Healing stops at the total: 990 of 1000 plus 20 gives 1000. With PlayerKill off there is no
    // lower clamp and no death.
    CurrentHealth = TotalHealth;
  } else if (CurrentHealth < 1 && PlayerKill) {
    CurrentHealth = 0;
    if (!IsDead) {
      if (IsCallHole)
        if (auto* ch = getComponent<CallHole>()) ch->InstanceHole();
      if (ani) ani->play("Dead");
      if (auto* box = getComponent<BoxCollider>()) box->setEnabled(false);
      if (auto* circle = getComponent<CircleCollider>()) circle->setEnabled(false);
      if (es) es->PlayAudioDead();
      PlusCoins();
      HideHealthBar(HealthBar.get(), gameObject());
      IsDead = dies = true;
    }
  }
  // The casts avoid integer division: 250 of 1000 gives a scale of 0.25. A total of 0 or health
  // below 0 gives an empty bar.
  if (HealthBar)
    HealthBar->setLocalScale({std::max(TotalHealth > 0 ? float(CurrentHealth) / float(TotalHealth) : 0.f, 0.f), 1});
  // Sent last, so listeners find IsDead set, the colliders off and the coins paid.
  if (dies) died.emit({gameObject(), hit});
}

void EnemysHealth::PlusCoins() {
  // A MaxCoins of 0 pays nothing, but the burst below still appears. A maximum not above the
  // minimum pays exactly MinCoins, which keeps an empty range from Random.
  if (MaxCoins != 0) {
    int reward = MaxCoins > MinCoins ? Random::range(MinCoins, MaxCoins) : MinCoins;
    Library::SetCoins(reward);
    if (TCoins) TCoins->text = std::to_string(Library::GetCoins());
  }
  if (const Template* burst = coins.get()) {
    Vec2 p = gameObject().position();
    world().spawn(*burst, {p.x, p.y + 1});
  }
}

void Coins::start() {
  // Only the vertical speed is replaced; the sideways drift stays.
  if (auto* body = getComponent<Body>()) body->setVelocity({body->velocity().x, 10});
  world().destroy(&gameObject(), 0.6f);
}

}  // namespace wf

using wf::Coins;
using wf::EnemySounds;
using wf::EnemysHealth;

WF_COMPONENT(EnemySounds) {
  WF_FIELDS(Punchs, acs, Kills, _3DSound, Dead);
  WF_METHODS(PlayAudioPunch, PlayAudiokill, PlayAudioDead);
}

WF_COMPONENT(EnemysHealth) {
  WF_FIELDS(TotalHealth, CurrentHealth, coins, MinCoins, MaxCoins, IsDead, PlayerKill, IsActive, IsCallHole);
  // ChangedHealth is overloaded, so the cast is needed to pick the int version.
  t.method("ChangedHealth", static_cast<void (EnemysHealth::*)(int)>(&EnemysHealth::ChangedHealth));
  WF_METHODS(PlusCoins);
}

WF_COMPONENT(Coins) {}
