/*
 * Keeps the power, its meter and the level that follows from it. CurrentPower changes at once,
 * while CurrentDefPower is the figure the meter shows as Drain brings it down. Each redraw in
 * UpdataUI restarts WaitChagedLevel, which swaps the animator's controller and has setConfigLevel
 * copy that level's tables into the other player components. Full power runs beside this:
 * HalveSkillCosts lowers the costs, MaxPowerTimer counts the seconds and endFullPower undoes it.
 */
#include "src/player/PowerManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UIImage.h"
#include "src/core/Library.h"
#include "src/player/ConfigLevel.h"
#include "src/player/Controller.h"
#include "src/player/DamesManager.h"
#include "src/player/HealthManager.h"
#include "src/player/SoundPlayer.h"

namespace wf {

void PowerManager::start() {
  ctl = getComponent<Controller>();
  dm = getComponent<DamesManager>();
  cl = getComponent<ConfigLevel>();
  sp = getComponent<SoundPlayer>();
  hm = getComponent<HealthManager>();
  anim = getComponent<Animator>();
  defultColor = Library::HexColor("#FFB800FF");
  defultColor1 = Library::HexColor("#A700FFFF");
  MaxColor = Library::HexColor("#00BFFFFF");
  MaxColor1 = Library::HexColor("#FF6900FF");
  powerbar = world().find("power");
  powerbar1 = world().find("power (1)");
  sf = SoundEffects::find(world());
  // Costs already filled in are kept; the level's tables are loaded here only when there are none.
  if (SkillPower.empty()) setConfigLevel(CurrentLevel);
  FxColorBar(false);
  started_ = true;
  UpdataUI(meter(CurrentPower), false);
}

// Full power counts 30 s of active play: switched off and on, it goes on.
void PowerManager::onEnable() {
  // The count survives being switched off: stopped at 12, the timer runs for 18 more seconds.
  // started_ keeps this from running before start has found the components.
  if (started_ && CountTimeMaxPower != 0) CloseMaxPower(CountTimeMaxPower);
}

void PowerManager::PlusPower(int Plus) {
  CurrentPower = std::min(TotalPower, CurrentPower + Plus);
  UpdataUI(meter(CurrentPower), true);
}

bool PowerManager::UsePower(int Minus) {
  if (CurrentPower < Minus) return false;
  // A cost during a drain drains on from what the meter shows; starting from
  // the power itself would end a free attack's drain before it drew the rest.
  bool draining = world().scheduler().routineRunning(AniMinus) && CurrentDefPower > CurrentPower;
  if (!draining) CurrentDefPower = CurrentPower;
  // The cost is taken at once and only the display lags: paying 200 from 1000 leaves 800 for the
  // next check while the bar still slides down.
  CurrentPower -= Minus;
  stopRoutine(AniMinus);
  AniMinus = startRoutine(Drain());
  return true;
}

void PowerManager::UpdataUI(float percent, bool) {
  // The first bar shows the part up to 1 and the second the rest: 1.5 is one full bar and one half
  // full.
  if (powerbar) powerbar->setLocalScale({std::min(percent, 1.f), 1});
  if (powerbar1) powerbar1->setLocalScale({percent > 1 ? percent - 1 : 0.f, 1});
  // Dropping the pending check means that only the latest meter value can change the level.
  stopRoutine(waitChangedLevel);
  waitChangedLevel = startRoutine(WaitChagedLevel(percent));
}

Routine PowerManager::WaitChagedLevel(float m) {
  while (ctl && ctl->UseAttack != 0 && ctl->UseAttack != 4) co_await wait(0.01f);
  int attack = ctl ? ctl->UseAttack : 0;
  // Between 1 and 2 neither branch applies and the level stays, so it doesn't flip back and forth
  // around one threshold. Testing for exactly 2 works because full power divides to 1 before
  // doubling.
  if (CurrentLevel != 1 && m <= 1) {
    if (anim) {
      anim->setController(Level1.get());
      // Passes the attack on to the new controller, so that a swap during attack 4 doesn't lose
      // it.
      anim->setInt("Attacks", attack);
    }
    if (attack == 0) SetAnimator();
    CurrentLevel = 1;
    setConfigLevel(1);
  } else if (CurrentLevel == 1 && m == 2) {
    if (anim) {
      anim->setController(Level2.get());
      anim->setInt("Attacks", attack);
    }
    if (attack == 0) SetAnimator();
    if (attack == 4 && anim) anim->play(FixRecuperateAnim ? "Recuperate2" : "Recuperate");
    CurrentLevel = 2;
    setConfigLevel(2);
  }
}

Routine PowerManager::Drain() {
  IsAniMinus = true;
  // Twenty equal steps, with any remainder taken in one last jump: 1000 down to 785 goes by 10 to
  // 790, then to 785. A drop below 20 gives a step of 0 and jumps at once.
  int step = (CurrentDefPower - CurrentPower) / 20;
  while (CurrentDefPower != CurrentPower) {
    co_await wait(0.01f);
    // If power is gained during the drain and passes the shown value, the difference turns
    // negative and the display snaps to the real power, which ends the loop.
    if (step > 0 && CurrentDefPower - CurrentPower >= step) CurrentDefPower -= step;
    else CurrentDefPower = CurrentPower;
    UpdataUI(meter(CurrentDefPower), false);
  }
  IsAniMinus = false;
}

void PowerManager::FxColorBar(bool check) {
  auto paint = [](GameObject* bar, Color c) {
    if (!bar) return;
    if (auto* image = bar->getComponent<UIImage>()) image->color = c;
  };
  paint(powerbar.get(), check ? MaxColor : defultColor);
  paint(powerbar1.get(), check ? MaxColor1 : defultColor1);
}

void PowerManager::CloseMaxPower(int current) {
  // Without this the earlier timer would go on counting and end the new period early.
  stopRoutine(closeMaxPower);
  // A pickup taken during full power starts its 30 s afresh.
  CountTimeMaxPower = current;
  closeMaxPower = startRoutine(MaxPowerTimer(current));
}

Routine PowerManager::MaxPowerTimer(int current) {
  for (int i = current; i < 30; ++i) {
    co_await wait(1);
    // Counted along with the loop so that onEnable knows where to resume.
    ++CountTimeMaxPower;
  }
  endFullPower();
}

void PowerManager::endFullPower() {
  GameObject& self = gameObject();
  if (GameObject* aura = self.child(0)) aura->setActive(false);
  if (auto* sprite = self.getComponent<SpriteRenderer>()) sprite->material = ctl ? ctl->Mdefault : Material::Normal;
  if (ctl) ctl->PlusDame = 1;
  FxColorBar(false);
  if (cl && fullPowerOn_) {
    // Doubling the halves would turn an odd cost like 25 into 24.
    cl->SkillPowers1 = costsBefore1_;
    cl->SkillPowers2 = costsBefore2_;
    setConfigLevel(CurrentLevel);
  }
  fullPowerOn_ = false;
  if (sf) sf->PlaySound(0, 0);
  CountTimeMaxPower = 0;
}

void PowerManager::HalveSkillCosts() {
  // A second pickup must stop here: it would save the halved costs as the originals and halve them
  // again.
  if (fullPowerOn_ || !cl) return;
  fullPowerOn_ = true;
  costsBefore1_ = cl->SkillPowers1;
  costsBefore2_ = cl->SkillPowers2;
  for (auto* costs : {&cl->SkillPowers1, &cl->SkillPowers2})
    for (int i : {4, 5})
      if (i < int(costs->size())) (*costs)[i] /= 2;
  // The costs in force are a copy of the level's list.
  setConfigLevel(CurrentLevel);
}

// Picks the pose from the player's movement, for a controller that has just been swapped in. The
// death pose is played last so that it overrides the others.
void PowerManager::SetAnimator() {
  if (!anim || !ctl) return;
  bool ground = ctl->IsGround();
  anim->setBool("Ground", ground);
  anim->setFloat("Speed", std::abs(ctl->Speed));
  if (ground && ctl->Speed != 0) anim->play("Walk");
  else if (!ground) anim->play("Jump");
  else anim->play("Idlea");
  if (hm && hm->dead) anim->play("Dead");
}

// Copies one level's tables into the components that use them; a level other than 1 or 2 changes
// nothing. Later edits to ConfigLevel take effect only after another call.
void PowerManager::setConfigLevel(int level) {
  if ((level != 1 && level != 2) || !cl) return;
  bool one = level == 1;
  ConfigLevel& c = *cl;
  if (ctl) {
    ctl->fixPosEffect = one ? c.FixPosEffect1 : c.FixPosEffect2;
    ctl->SpeedSkill = one ? c.SpeedKills1 : c.SpeedKills2;
    ctl->Effect_skill_3 = one ? c.effect_skill_3_1 : c.effect_skill_3_2;
    ctl->Effect_skill_5 = one ? c.effect_skill_5_1 : c.effect_skill_5_2;
    ctl->Effect_skill_6 = one ? c.effect_skill_6_1 : c.effect_skill_6_2;
    ctl->Effect_skill_7 = one ? c.effect_skill_7_1 : c.effect_skill_7_2;
    // With no second shadow set, the controller keeps the one it has at both levels. The sounds
    // below follow the same rule.
    if (c.Shadow2) ctl->Shadow = one ? c.Shadow1 : c.Shadow2;
  }
  SkillPower = one ? c.SkillPowers1 : c.SkillPowers2;
  if (dm) {
    dm->dames = one ? c.Dames1 : c.Dames2;
    dm->distances = one ? c.Distances1 : c.Distances2;
    dm->single = one ? c.singles1 : c.singles2;
    dm->fixDirection = one ? c.FixDirection1 : c.FixDirection2;
  }
  if (sp && !c.Acs2.empty()) sp->acs = one ? c.Acs1 : c.Acs2;
}

}  // namespace wf

using wf::PowerManager;

WF_COMPONENT(PowerManager) {
  WF_FIELDS(TotalPower, CurrentPower, SkillPower, Level1, Level2, CurrentLevel, CurrentDefPower, IsAniMinus,
            CountTimeMaxPower, FixRecuperateAnim);
  WF_METHODS(CloseMaxPower, SetAnimator, setConfigLevel);
}
