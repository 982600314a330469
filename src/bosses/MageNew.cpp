/*
 * Casts volleys of orbs into a box and lets each volley hurt once. The first touch wakes the mage;
 * update() then schedules OnCreate(), which spawns the orbs and hands them one shared Volley. Each
 * orb bursts on its own timer, and the first to hurt marks the rest through spend(). The mage's
 * death schedules OnCreateEnemy(), which activates Boss.
 */
#include "src/bosses/MageNew.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/HealthManager.h"
#include "src/player/SoundPlayer.h"
#include "src/ui/BossBar.h"

namespace wf {

namespace {
// The shared clip of a blow, which every orb's burst is heard as.
constexpr int kBurstClip = 2;
}  // namespace

void MageNew::start() {
  GameObject* root = gameObject().parent();
  if (!root) return;
  if (GameObject* lock = root->findChild("Lock Ground")) LockGround = lock;
  // A limit whose marker is not found keeps the value its field already has.
  if (GameObject* limits = root->findChild("Limits")) {
    if (GameObject* p = limits->findChild("Top")) top = p->position().y;
    if (GameObject* p = limits->findChild("Bottom")) bottom = p->position().y;
    if (GameObject* p = limits->findChild("Left")) left = p->position().x;
    if (GameObject* p = limits->findChild("Right")) right = p->position().x;
  }
  eh = root->getComponent<EnemysHealth>();
  player_ = PlayerTarget::find(world()).object;
}

void MageNew::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (LockGround) LockGround->setActive(true);
  if (!IsPlayer) BossBar::follow(world(), eh, Title);
  IsPlayer = true;
}

void MageNew::update() {
  if (GameObject* root = gameObject().parent(); root && IsPlayer && !(eh && eh->IsDead)) faceWithSprite(*root, player_.get());
  // IsCreate stays up until OnCreate() has run, so one volley at most is pending.
  if (!IsCreate && IsPlayer) {
    IsCreate = true;
    invoke("OnCreate", TimeCreate);
  }
  if (eh && eh->IsDead && !IsDead) {
    // Latched, so that the partner is called once and not on each frame after the death.
    IsDead = true;
    invoke("OnCreateEnemy", 0.3f);
  }
}

void MageNew::OnCreate() {
  const Template* orb = bullet.get();
  const int count = Random::range(10, 20);
  List.clear();
  // A new list rather than a cleared one: orbs of the last volley may still hold theirs and must
  // not mark these.
  latest_ = std::make_shared<Volley>();
  if (orb) {
    for (int i = 0; i < count; ++i) {
      Vec2 at{Random::range(left, right), Random::range(bottom, top)};
      GameObject* copy = world().spawn(*orb, at);
      if (auto* b = copy->getComponent<MageBullet>()) {
        b->IsAudio = i == 0;
        // The list is shared while still being filled, so the first orb also reaches those spawned
        // after it.
        b->volley_ = latest_;
      }
      List.emplace_back(copy);
      latest_->emplace_back(copy);
    }
    // The mage's cast is its warning: the orbs it calls burst a second later.
    if (GameObject* root = gameObject().parent()) {
      if (auto* a = root->getComponent<Animator>(); a && !(eh && eh->IsDead)) a->play("Cast");
      if (auto* voice = root->getComponent<AudioSource>(); voice && SoundCast) voice->play(SoundCast);
    }
  }
  IsCreate = false;
}

void MageNew::spend(const Volley& volley) {
  // Orbs that are already gone leave empty references, which are passed over.
  for (const Ref<GameObject>& o : volley)
    if (o)
      if (auto* b = o->getComponent<MageBullet>()) b->HandleDamage = true;
}

// Reaches the latest volley only, as OnCreate() clears List before filling it.
void MageNew::IsDamage() { spend(Volley(List.begin(), List.end())); }

void MageNew::OnCreateEnemy() {
  // The closure outlasts the mage: the partner is fought in the same shut arena.
  if (LockGround) LockGround->setParent(nullptr);
  if (Boss) Boss->setActive(true);
}

void MageBullet::start() {
  anim = getComponent<Animator>();
  Audio = getComponent<AudioSource>();
  Player = PlayerTarget::find(world()).object;
  if (!IsAudio && Audio) Audio->stop();
  invoke("AutoExplosion", TimeExplsion);
}

void MageBullet::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !touches_.enter(other)) return;
  // Before the burst a touch is only remembered for AutoExplosion(); after it, walking in hurts at
  // once.
  if (IsExplosion) OnDamage();
  else IsPlayer = true;
}

void MageBullet::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player") && touches_.exit(other)) IsPlayer = false;
}

void MageBullet::AutoExplosion() {
  if (IsExplosion) return;
  IsExplosion = true;
  if (anim) anim->play("Explosion");
  if (IsAudio && Audio) {
    Audio->stop();
    if (SoundEffects* sf = SoundEffects::find(world()); sf && kBurstClip < int(sf->clips.size()))
      Audio->play(sf->clips[kBurstClip]);
  }
  // She was inside before the burst, so no new touch would come to hurt her.
  if (IsPlayer) OnDamage();
}

void MageBullet::OnDamage() {
  // Here the volley's limit works: of 12 orbs the first deals Damage, and the other 11 return,
  // marked by its spend().
  if (HandleDamage && !IsDead) return;
  if (Player)
    if (auto* health = Player->getComponent<HealthManager>(); playerStanding(health))
      health->MinusHealth({.damage = Damage, .direction = gameObject().localScale().x, .knockBack = 5,
                           .source = &gameObject()});
  // Its whole volley is spent, this orb too; this one alone may hurt again on a new touch.
  if (volley_) MageNew::spend(*volley_);
  // Must follow spend(), which marks this orb as well.
  HandleDamage = false;
}

void MageBullet::Hide() {
  // The orb is hidden and stops touching, but its object stays so that its sound can play out;
  // update() then destroys it.
  IsDead = true;
  if (auto* sprite = getComponent<SpriteRenderer>()) sprite->setEnabled(false);
  if (auto* circle = getComponent<CircleCollider>()) circle->setEnabled(false);
}

void MageBullet::update() {
  // An orb without an audio source has nothing to wait for and goes at the first update after
  // Hide().
  if (IsDead && !(Audio && Audio->isPlaying())) world().destroy(&gameObject());
}

}  // namespace wf

using wf::MageBullet;
using wf::MageNew;

WF_COMPONENT(MageNew) {
  WF_FIELDS(Boss, bullet, TimeCreate, IsPlayer, IsCreate, IsDead, top, bottom, left, right, SoundCast, Title);
  // OnCreate and OnCreateEnemy are invoked by name, so a rename must reach those strings too.
  WF_METHODS(IsDamage, OnCreate, OnCreateEnemy);
}

WF_COMPONENT(MageBullet) {
  WF_FIELDS(TimeExplsion, Damage, IsExplosion, IsPlayer, HandleDamage, IsDead, IsAudio);
  WF_METHODS(AutoExplosion, OnDamage, Hide);
}
