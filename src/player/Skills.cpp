/*
 * Carries one skill object from spawn to removal. start notes the starting position and begins the
 * Lifetime timer, update stretches objScale with the distance covered, and a touch on a matching
 * tag deals the damage and starts End, which destroys the object or plays its explosion. isPlayer
 * is the flag the two routines share: once a hit sets it, Lifetime leaves the removal to End.
 */
#include "src/player/Skills.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/player/DamesManager.h"
#include "src/player/SoundPlayer.h"

namespace wf {

void Skills::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  if (GameObject* player = world().find("Player")) dm = player->getComponent<DamesManager>();
  if (objScale) {
    obj_posx = objScale->localScale().x;
    posx = gameObject().position().x;
  }
  startRoutine(Lifetime());
  // These replace any tags set in the fields, so custom tags hold only with IsPlayerTag off.
  if (IsPlayerTag) {
    Nametag = "Enmitys";
    EnemysTag = "Enemys";
  }
}

void Skills::update() {
  if (!objScale) return;
  float travelled = std::abs(gameObject().position().x - posx);
  // A start scale of 1 and a fix_scale of 0.5 give 3 after 4 units, whichever way it flew.
  objScale->setLocalScale({std::abs(obj_posx + travelled * fix_scale), 1});
}

void Skills::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  // The player's skills hit every enemy the strikes hit, flyers ("Bird") too.
  bool target = tag == Nametag || (!EnemysTag.empty() && tag == EnemysTag) ||
                (IsPlayerTag && DamesManager::IsEnemyTag(tag));
  if (!target) return;
  if (IsSound)
    if (SoundEffects* sf = SoundEffects::find(world())) sf->PlaySound(2, 2);
  if (IsDamage && !IsExplosion && dm) {
    if (rig) rig->setConstraints(Constraints::FreezeAll);
    dm->HandleDamageIndex(other, Index);
    // IsExplosion is set here, so a second target touched later takes no damage.
    IsExplosion = true;
  }
  // Without IsDestroy a hit starts no End, and the object stays until Lifetime runs out.
  if (IsDestroy && !isPlayer) {
    isPlayer = true;
    startRoutine(End());
  }
}

Routine Skills::End() {
  co_await wait(timeDestroyButtle);
  if (!Handle_Attack) {
    ObjDestroy();
    co_return;
  }
  if (rig) {
    // A hit that dealt no damage has not frozen the body yet, and the explosion would drift on
    // with it.
    rig->setConstraints(Constraints::FreezeAll);
    rig->setVelocity({0, 0});
  }
  if (!(FixExplosion == Vec2{0, 0})) gameObject().setLocalScale(FixExplosion);
  if (ani) ani->play("Explode");
  else ObjDestroy();
}

Routine Skills::Lifetime() {
  co_await wait(timeDestroy);
  if (!isPlayer) ObjDestroy();
}

void Skills::ObjDestroy() { world().destroy(obj_fix ? obj_fix.get() : &gameObject()); }

}  // namespace wf

using wf::Skills;

WF_COMPONENT(Skills) {
  WF_FIELDS(timeDestroy, objScale, obj_fix, obj_posx, posx, fix_scale, IsDestroy, isPlayer, Handle_Attack,
            timeDestroyButtle, IsPlayerTag, Nametag, EnemysTag, IsDamage, IsSound, Index, IsExplosion,
            FixExplosion);
  WF_METHODS(ObjDestroy);
}
