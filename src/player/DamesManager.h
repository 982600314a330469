#pragma once
// Turns strikes into damage on enemies: the strike box, the damage roll with
// critical hits, the hit spark and the floating number.
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Collider;
class Controller;
class HealthManager;
struct RaycastHit;

class DamesManager : public Component {
 public:
  std::vector<int> dames;
  std::vector<float> distances;
  std::vector<bool> single;
  bool fixDirection = false;
  Ref<GameObject> Attack;
  TemplateRef HMText;

  Ref<Controller> ctl;
  Ref<HealthManager> hm;

  // The tags of everything the player's strikes and skills can hurt.
  static bool IsEnemyTag(const std::string& tag);
  // The combo's finisher (index 2), the blast (5) and the beam (6) land heavily.
  static bool IsHeavy(int index);

  void start() override;

  // The melee hit of the attack in progress (called by strike animations).
  void HandleDames();
  void handleAttackDame(float distance, int Minus, bool CastSingle, bool fixDirection, bool heavy = false);
  // Damage from a skill projectile of attack index `index`.
  void HandleDamageIndex(Collider& other, int index);
  // Applies base damage `Minus` to one enemy, at the hit point when there is a hit.
  void HandledMinus(const RaycastHit* hit, Collider& other, int Minus, bool heavy = false);
  // The damage roll: (percent, damage).
  static std::pair<int, int> HandleNumberMinus(int Minus);

  int baseDamage(int index) const;
};

// The floating damage number over a struck enemy.
class HMHandle : public Component {
 public:
  int Minus = 0;
  int percent = 100;
  float TimeDestroy = 0.3f;
  std::string prefix;

  void start() override;
  void update() override;
};

}  // namespace wf
