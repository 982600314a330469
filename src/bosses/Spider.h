#pragma once
// The spider: climbs up and down a strand between its turning markers
// (TrenDuoi), or walks along a ceiling and now and then lowers itself on its
// thread, hangs a second and climbs back. Every touch hurts.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "src/core/PerObject.h"

namespace wf {

class Animator;
class Body;
class EnmitysHealth;
class HealthManager;
class SpriteRenderer;

class Spider : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> anim;
  Ref<SpriteRenderer> sr;
  Ref<SpriteRenderer> RaySR;
  Ref<HealthManager> hm;
  float TocDo = 6;  // the current speed, signed
  float DefSpeed = 0;
  int Damage = 30;
  int Count = 0;
  Vec2 DefPosition;
  Vec2 ThoiGianXuong{2, 4};    // lowest and highest seconds between drops
  Vec2 DoDaiCuaToNhen{20, 30};  // lowest and highest thread length, in steps
  Ref<GameObject> Right;
  Ref<GameObject> Ray;
  Ref<GameObject> Player;
  bool TrenDuoi = true;  // climbs a strand instead of walking a ceiling
  bool IsTurn = false;
  bool IsDropDown = false;

  void onEnable() override;
  void start() override;
  void update() override;
  void onDisable() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  bool IsGround() const;

 private:
  Routine Turn();
  Routine DropDown();
  // The thread's length in steps, and the spider at its end.
  void lowerTo(int steps, float fixY);
  void restoreConstraints();

  RoutineHandle turning_, dropping_;
  Ref<EnmitysHealth> eh_;
  Touches touches_;
  bool started_ = false;
};

}  // namespace wf
