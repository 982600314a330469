#pragma once
// The power that attacks cost, drawn as a two-segment meter, and the two
// power levels: level 2 while the meter is full, level 1 once it has fallen
// to half or less. Also ends the timed full-power mode.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace wf {

class Animator;
class Controller;
class ConfigLevel;
class DamesManager;
class HealthManager;
class SoundEffects;
class SoundPlayer;

class PowerManager : public Component {
 public:
  int TotalPower = 1000;
  int CurrentPower = 1000;
  std::vector<int> SkillPower;
  Color defultColor, defultColor1, MaxColor, MaxColor1;
  ControllerRef Level1, Level2;
  int CurrentLevel = 1;
  int CurrentDefPower = 0;
  bool IsAniMinus = false;
  int CountTimeMaxPower = 0;
  bool FixRecuperateAnim = false;

  Ref<GameObject> powerbar, powerbar1;
  Ref<Controller> ctl;
  Ref<DamesManager> dm;
  Ref<ConfigLevel> cl;
  Ref<SoundPlayer> sp;
  Ref<HealthManager> hm;
  Ref<Animator> anim;
  Ref<SoundEffects> sf;

  void start() override;
  void onEnable() override;

  void PlusPower(int Plus);
  // Pays a cost; false (nothing changes) when there is not enough power.
  bool UsePower(int Minus);
  void UpdataUI(float percent, bool plus);
  void FxColorBar(bool check);
  void CloseMaxPower(int current);
  // Full power halves the costs of attacks 5 and 6 once per period, however
  // many pickups are taken; its end puts back the costs it found.
  void HalveSkillCosts();
  bool FullPowerOn() const { return fullPowerOn_; }
  void SetAnimator();
  void setConfigLevel(int level);

  // The meter value: 0 to 2, one unit per segment.
  float meter(int power) const { return TotalPower > 0 ? float(power) / float(TotalPower) * 2.f : 0.f; }

 private:
  Routine WaitChagedLevel(float m);
  Routine Drain();
  Routine MaxPowerTimer(int current);
  void endFullPower();
  RoutineHandle AniMinus, waitChangedLevel, closeMaxPower;
  bool started_ = false;
  bool fullPowerOn_ = false;
  std::vector<int> costsBefore1_, costsBefore2_;
};

}  // namespace wf
