#pragma once
// One blow, as everything that hurts describes it: an enemy's punch on the
// player, a strike or skill of the player on an enemy, a pit. The player's
// health reads the knock-back and its hit effect; an enemy's health the place
// of its hit effect and whether it dies by its own doing.
#include "engine/scene/Math.h"

namespace wf {

class GameObject;
struct Template;

struct Hit {
  int damage = 0;  // negative heals
  // The knock-back on the player: direction (-1 left, 1 right, or any factor)
  // times speed replaces its velocity; a speed of 0 stops it where it stands.
  float direction = 0;
  float knockBack = 0;
  bool showEffect = true;
  const Template* effect = nullptr;  // the player's hit effect; none: its own
  Vec2 effectOffset{};               // from the player, where its effect shows
  Vec2 effectAt{};                   // where an enemy's effect shows; (0, 0): on the enemy
  // A self-destruct: the enemy dies without its death sound and pays no coins.
  bool selfDestruct = false;
  GameObject* source = nullptr;  // what dealt it; none for a pit or a death zone
  // A combo's finisher, a blast or a beam: the view shakes when it lands.
  bool heavy = false;
};

// A death as its listeners hear of it.
struct Death {
  GameObject& owner;
  const Hit& blow;  // the last one
};

}  // namespace wf
