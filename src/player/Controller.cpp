#include "src/player/Controller.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/ads/ADS.h"
#include "src/core/Library.h"
#include "src/player/ConfigLevel.h"
#include "src/player/HealthManager.h"
#include "src/player/PowerManager.h"
#include "src/player/Skills.h"
#include "src/player/SoundPlayer.h"

namespace wf {

namespace {
bool sameName(const std::string& a, const char* b) {
  std::string x = a, y = b;
  // The cast is needed because std::tolower is undefined for negative char values.
  auto low = [](std::string& s) { for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c))); };
  low(x);
  low(y);
  return x == y;
}

bool runRight() { return Input::held(Key::D) || Input::held(Key::Button8); }
bool runLeft() { return Input::held(Key::A) || Input::held(Key::Button7); }
bool flyUp() { return Input::held(Key::W) || Input::held(Key::Button5); }
bool flyDown() { return Input::held(Key::S) || Input::held(Key::Button6); }
bool anyFlyHeld() { return flyUp() || flyDown(); }
bool anyFlyReleased() {
  return Input::released(Key::W) || Input::released(Key::S) || Input::released(Key::Button5) ||
         Input::released(Key::Button6);
}
bool jumpPressed() { return Input::pressed(Key::Space) || Input::pressed(Key::Button16); }
bool chargeHeld() { return Input::held(Key::I) || Input::held(Key::Button15) || Input::held(Key::Button11); }
bool chargeReleased() {
  return Input::released(Key::I) || Input::released(Key::Button15) || Input::released(Key::Button11);
}

constexpr float kRunSpeed = 8, kFlySpeed = 10, kDashSpeed = 30;

// The flying level's hint names the control the player has at hand: on the
// keyboard the key the settings gave "Fly up" (the stick is never moved).
std::string flyHint(InputSource device) {
  switch (device) {
    case InputSource::Touch: return "You can fly here: hold \u25B2 to rise!";
    case InputSource::Gamepad: return "You can fly here: push the stick up!";
    default: {
      int up = InputBindings::actionNamed("Fly up");
      std::string key = up < 0 ? "W" : InputBindings::controlName(InputSource::Keyboard, InputBindings::control(up, InputSource::Keyboard));
      return "You can fly here: hold " + key + " to rise!";
    }
  }
}
}  // namespace

// A scale of zero counts as facing right. Offsets and speeds are multiplied by this sign to mirror
// them for a fighter who looks left.
float Controller::facing() const { return gameObject().localScale().x < 0 ? -1.f : 1.f; }

void Controller::start() {
  GameObject& self = gameObject();
  if (auto* body = self.getComponent<SpriteRenderer>()) {
    aliveLayer_ = body->sortingLayer;
    aliveOrder_ = body->orderInLayer;
  }
  rig = self.getComponent<Body>();
  if (rig) riseGravity_ = rig->gravityScale();
  ani = self.getComponent<Animator>();
  pm = self.getComponent<PowerManager>();
  hm = self.getComponent<HealthManager>();
  sp = self.getComponent<SoundPlayer>();

  ctf = world().find("Touch Overlay");
  if (GameObject* life = world().find("Life effect")) {
    ps = life->getComponent<ParticleEmitter>();
    if (ps) ps->orderInLayer = 49;
  }
  GroundFx = self.findChild("GroundFX");

  if (GameObject* info = world().find("Information"))
    if (GameObject* w = info->findChild("Warning")) Warning = w->getComponent<UIText>();
  if (GameObject* t = world().find("THeart")) heart = t->getComponent<UIText>();
  showHearts(Library::heart());

  if (GameObject* cam = world().findWithTag("MainCamera")) ads = cam->getComponent<ADS>();
  for (GameObject* b : world().findAllWithTag("Bridge")) bridges.emplace_back(b);

  if (sameName(world().activeScene().name, "Level13") && Warning) {
    showsFlyHint_ = true;
    Warning->text = flyHint(Input::lastDevice());
    Warning->gameObject().setActive(true);
    invoke("CloseTextWarning", 3);
  }
}

void Controller::showHearts(int hearts) {
  if (heart) heart->setFormatted("{0:00}", hearts);
}

// A plank is ground only under feet that come down onto it, not while the
// fighter jumps up through it.
bool Controller::IsGround() const {
  if (!Bottom) return false;
  Vec2 feet = Bottom->position();
  float rise = rig ? rig->velocity().y : 0.f;
  // A turning marker of the creatures shares the wall layer but holds no one up.
  for (Collider* c : Physics::overlapCircleAll(feet, 0.1f, mask_ground))
    if (!c->isTrigger() && c->bears(feet.y, rise)) return true;
  return false;
}

bool Controller::onEnemy() const {
  if (!Bottom) return false;
  for (Collider* c : Physics::overlapCircleAll(Bottom->position(), 0.1f, Layers::mask({"Enemy"})))
    if (!c->isTrigger()) return true;
  return false;
}

bool Controller::IsGroundFX() const {
  return Bottom && Physics::overlapCircle(Bottom->position(), 0.1f, Layers::mask({"GroundFX"})) != nullptr;
}

bool Controller::ISDead() const {
  return Bottom && Physics::overlapCircle(Bottom->position(), 0.01f, mask_deadGround) != nullptr;
}

void Controller::update() {
  // While the game stands still the keys and buttons drive the menus over it:
  // the pad's A pressing RESUME is no jump.
  if (world().timeScale() == 0) return;
  // A player who picks up the pad or a key while the hint shows reads its own control.
  if (showsFlyHint_ && Warning) Warning->text = flyHint(Input::lastDevice());
  Speed = 0;
  fly = 0;
  // An enemy's head is footing too: she can always jump or strike off it.
  bool grounded = IsGround() || onEnemy();

  if (grounded && IsDustJump) {
    intDustJump(true);
    IsDustJump = false;
  }
  if (!grounded) IsDustJump = true;
  if (grounded && IsFly) {
    if (GroundFx) GroundFx->setActive(false);
    if (rig) rig->setConstraints(Constraints::FreezeRotation);
  }
  if (IsFly) grounded = grounded || IsGroundFX();
  bool inDeathZone = ISDead();
  bool dying = hm && hm->dead;

  if (UseAttack == 0 && !dying && !inDeathZone) {
    if (runRight()) {
      Speed = kRunSpeed;
      gameObject().setLocalScale({1, 1});
    } else if (runLeft()) {
      Speed = -kRunSpeed;
      gameObject().setLocalScale({-1, 1});
    }

    if (flyUp() && IsFly) fly = kFlySpeed;
    else if (flyDown() && IsFly) fly = -kFlySpeed;
    if (fly != 0) {
      if (GroundFx) GroundFx->setActive(true);
      if (rig) {
        rig->setConstraints(Constraints::FreezeRotation);
        rig->setVelocity({rig->velocity().x, fly});
      }
    } else if (flyUp() && !IsFly && !IsTextWarning) {
      if (Warning) {
        Warning->gameObject().setActive(true);
        IsTextWarning = true;
        invoke("CloseTextWarning", 3);
      }
    } else if (anyFlyReleased() && IsFly && !IsGround()) {
      if (rig) rig->setConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
    }

    if (grounded) {
      if (Input::pressed(Key::J) || Input::pressed(Key::Button17)) {
        handleAttack(AttackJ);
      } else if (chargeHeld()) {
        handleAttack(4);
      } else if (Input::pressed(Key::K) || Input::pressed(Key::Button18)) {
        if (++AttackK > 2) {
          handleAttack(6);
          AttackK = 0;
        } else {
          handleAttack(5);
        }
      } else if (Input::pressed(Key::L) || Input::pressed(Key::Button19)) {
        handleAttack(7);
      }
    }

    if (jumpPressed() && !(anyFlyHeld() && IsFly)) {
      bool jumped = false;
      if (grounded) {
        DoubleJump = true;
        jumped = true;
      } else if (DoubleJump || IsFly) {
        DoubleJump = IsFly;  // flying levels allow any number of air jumps
        jumped = true;
      }
      // Free the hover first: a frozen axis takes no velocity.
      if (rig) rig->setConstraints(Constraints::FreezeRotation);
      if (jumped) {
        intDustJump(false);
        if (rig) rig->setVelocity({rig->velocity().x, Jump});
        if (sp) sp->PlaySound(7, false, 1);
      }
      if (GroundFx) GroundFx->setActive(false);
    }
  }

  if (chargeReleased()) EndAttack();
  std::erase_if(walls_, [](const Ref<Collider>& w) { return !w || !w->attached(); });
  RightGround = !walls_.empty();
  if (RightGround && wallToward(Speed)) Speed = 0;
  if ((inDeathZone || dying) && !isdead) startDeath();

  IsJumpWalk = grounded || Speed != 0;
  if (ani) {
    ani->setBool("Ground", grounded);
    ani->setFloat("Speed", std::abs(Speed));
    // Up on the flight pad, off the real ground: the flight and hover poses.
    ani->setBool("Fly", IsFly && GroundFx && GroundFx->activeSelf() && !IsGround());
  }
  if (!LockX && rig) rig->setVelocity({Speed, rig->velocity().y});
}

void Controller::fixedUpdate() {
  if (!rig) return;
  // Flying down is no fall.
  bool falling = rig->velocity().y < 0 && fly == 0;
  float scale = falling ? riseGravity_ * FallGravity : riseGravity_;
  if (scale != rig->gravityScale()) rig->setGravityScale(scale);
}

void Controller::startDeath() {
  if (hm) hm->loseAllHealth();
  if (ani) ani->play("Dead");
  lookAlive(false);
  if (const Template* effect = DeadEffect.get()) {
    GameObject* fx = world().spawn(*effect, gameObject().position(), gameObject().rotation());
    fx->setParent(&gameObject());
    fx->setLocalScale({1, 1});
    deadEffect = fx;
  }
  isdead = true;
}

namespace {
// The fighter runs through a plank from the side: no wall.
bool isWall(const Collider& c) { return !c.oneWay() && c.gameObject().tag().find("Ground") != std::string::npos; }
}  // namespace

// The trigger area is wider than the body, so it still touches a wall after
// the turn: a wall only stops the run toward it, and the contact ends with
// the last overlapping wall, not the first to leave.
// A body lying against a step or a pit's side would cover the dirt: dead, it
// draws behind the ground, in the decor's place, and the star badge goes.
void Controller::lookAlive(bool alive) {
  if (auto* body = gameObject().getComponent<SpriteRenderer>()) {
    body->sortingLayer = alive ? aliveLayer_ : SortingLayer::named("Default");
    body->orderInLayer = alive ? aliveOrder_ : -1;
    // Equal orders draw in the order they were enabled: enabled anew, the
    // body lies in front of the bushes and rocks.
    body->setEnabled(false);
    body->setEnabled(true);
  }
  if (auto* cl = gameObject().getComponent<ConfigLevel>()) cl->ShowStar(alive);
}

void Controller::onTriggerEnter(Collider& other) {
  if (!isWall(other)) return;
  if (std::none_of(walls_.begin(), walls_.end(), [&](const Ref<Collider>& w) { return w.get() == &other; }))
    walls_.emplace_back(&other);
  RightGround = true;
}

void Controller::onTriggerExit(Collider& other) {
  if (!isWall(other)) return;
  // Clears references that have gone null along with the wall that is leaving, so RightGround
  // depends on live contacts only.
  std::erase_if(walls_, [&](const Ref<Collider>& w) { return !w || w.get() == &other; });
  RightGround = !walls_.empty();
}

// Overlaps begin again, as new, when the player is switched back on.
void Controller::onDisable() {
  walls_.clear();
  RightGround = false;
}

// A wall lies toward the run when it starts beyond the player's middle on
// that side; ground under the feet or a roof overhead spans it and blocks neither way.
bool Controller::wallToward(float speed) const {
  if (speed == 0) return false;
  float x = gameObject().position().x;
  for (const auto& w : walls_) {
    if (!w || !w->attached()) continue;
    Bounds b = w->bounds();
    // For a player at x = 5 running right, a wall from 5.4 to 7 blocks because 5.4 >= 5. A floor
    // from 0 to 20 blocks neither way: its left edge is below 5 and its right edge above.
    if (speed > 0 ? b.min().x >= x : b.max().x <= x) return true;
  }
  return false;
}

// Replaces the previous puff, so one at most exists. Landing passes true and the dust follows the
// player; a jump passes false and it stays where the feet left the ground.
void Controller::intDustJump(bool IsParent) {
  if (dustJump) world().destroy(dustJump.get());
  const Template* dust = DustJump.get();
  if (!dust) return;
  float footY = Bottom ? Bottom->position().y : gameObject().position().y;
  // The x offset follows the facing: an offset of 0.5 puts the dust half a unit to the left of a
  // fighter who looks left.
  Vec2 at{gameObject().position().x + facing() * FixDustPosition.x, footY + 0.3f + FixDustPosition.y};
  GameObject* copy = world().spawn(*dust, at);
  if (IsParent) copy->setParent(&gameObject());
  copy->setLocalScale({1, 1});
  dustJump = copy;
}

void Controller::CloseTextWarning() {
  // The object is destroyed, not hidden, so after the flying hint or the warning has closed,
  // neither shows again in this level.
  if (Warning) world().destroy(&Warning->gameObject());
}

// ---------------------------------------------------------------- attacks

void Controller::handleAttack(int Skill) {
  // Skills count from 1 while SkillPower counts from 0: skill 5 pays SkillPower[4]. A skill
  // outside the list or one the player cannot afford is refused before any state changes.
  if (!pm || Skill < 1 || Skill > int(pm->SkillPower.size())) return;
  int cost = pm->SkillPower[Skill - 1];
  if (pm->CurrentPower < cost) return;
  // UseAttack is the lock that EndAttack() clears; CurrentAttack keeps its value, and DamesManager
  // uses it to pick the damage.
  CurrentAttack = UseAttack = Skill;
  // Skill 4, the charge, makes no sound here because Refill() starts its own and stops it again.
  if (Skill != 4) {
    if (sp) sp->PlaySound(Skill - 1, false, 0);
    if (Skill == 7 && UseShadow) {
      if (const Template* shadow = Shadow.get()) {
        shadows = world().spawn(*shadow, {0, 0});
        // The bridges vanish for as long as the shadow is out; EndAttack() brings them back.
        SetBridges(false);
      }
    }
  }
  if (ani) ani->setInt("Attacks", Skill);
  pm->UsePower(cost);
}

void Controller::EndAttack() {
  UseAttack = 0;
  // Bridges are restored only if a shadow was really spawned, so a call with no attack running
  // changes nothing in the level.
  if (UseShadow && shadows) {
    world().destroy(shadows.get());
    shadows.reset();
    SetBridges(true);
  }
  if (ani) ani->setInt("Attacks", 0);
}

// The index is the skill number minus one, so case 2 serves skill 3. Skills 1, 2 and 4 have no
// effect here and give null.
const Template* Controller::GetEffectByIndex(int index) const {
  switch (index) {
    case 2: return Effect_skill_3.get();
    case 4: return Effect_skill_5.get();
    case 5: return Effect_skill_6.get();
    case 6: return Effect_skill_7.get();
    default: return nullptr;
  }
}

// Takes the skill counted from 1. The null template makes IntEffectKill() look up the effect
// itself and also hold the pose.
void Controller::Effects(int Skill) { IntEffectKill(Skill - 1, nullptr, false); }

void Controller::IntEffectKill(int index, const Template* effect, bool IsDamage) {
  float face = facing();
  // A caller who brings a template gets just the spawned effect; the pose is held only when the
  // effect came from the index.
  bool passed = effect != nullptr;
  if (!effect) effect = GetEffectByIndex(index);
  if (effect && index >= 0) {
    Vec2 fix = index < int(fixPosEffect.size()) ? fixPosEffect[index] : Vec2{};
    Vec2 hand = Right ? Right->position() : gameObject().position();
    float rotation = Right ? Right->rotation() : gameObject().rotation();
    // The effect starts at the hand, or at the body if Right is unset. A hand at x = 2 with an
    // offset of 0.5 gives 2.5 facing right and 1.5 facing left.
    GameObject* copy = world().spawn(*effect, {hand.x + face * fix.x, hand.y + fix.y}, rotation);
    copy->setLocalScale(copy->localScale() * face);
    GameObject* moving = copy->childCount() > 0 ? copy->child(2) : copy;
    if (moving) {
      float speed = index < int(SpeedSkill.size()) ? SpeedSkill[index] : 0.f;
      if (auto* body = moving->getComponent<Body>()) body->setVelocity({face * speed, 0});
      if (IsDamage)
        if (auto* skill = moving->getComponent<Skills>()) {
          skill->IsDamage = true;
          skill->Index = index;
        }
    }
  }
  if (passed) return;
  float pause = 0;
  switch (index) {
    // The first three skills are not held; what ends them is a call to EndAttack() from elsewhere.
    case 0: case 1: case 2: return;
    case 3: pause = 0.3f; break;
    case 4: pause = WaitAttack5; break;
    case 5: pause = WaitAttack6; break;
    case 6: pause = WaitAttack7; break;
    default: pause = 0.5f; break;
  }
  // A wait of 0, the default of the WaitAttack fields, means half a second rather than no pause.
  if (pause == 0) pause = 0.5f;
  // An older pause still running would end the new strike too early.
  stopRoutine(waitAni_);
  waitAni_ = startRoutine(WaitAni(pause));
}

// Holds the current pose by stopping the animator, then ends the attack. Attacks is reset before
// the animator runs again, so it resumes with the strike already over.
Routine Controller::WaitAni(float time) {
  if (ani) ani->speed = 0;
  co_await wait(time);
  // With FixAttack7 set, skill 7 outlasts the pause and keeps the player locked until EndAttack()
  // is called some other way.
  if (!FixAttack7 || UseAttack != 7) EndAttack();
  if (ani) ani->speed = 1;
}

// Unlike Effects(), this takes the index counted from 0, places the effect from the player's own
// position and neither gives it speed nor pauses the strike.
void Controller::InitEffectKillFX(int Index) {
  const Template* effect = GetEffectByIndex(Index);
  if (!effect) return;
  Vec2 fix = Index >= 0 && Index < int(fixPosEffect.size()) ? fixPosEffect[Index] : Vec2{};
  Vec2 p = gameObject().position();
  GameObject* copy = world().spawn(*effect, {p.x + facing() * fix.x, p.y + fix.y});
  copy->setLocalScale(gameObject().localScale());
}

void Controller::setSpeedX(float X) {
  // The vertical speed is passed through, so a dash does not cancel a fall.
  if (rig) rig->setVelocity({facing() * X, rig->velocity().y});
}

void Controller::WalkAttack(float time) {
  // Two dashes at once would both write the speed, and the first to finish would release LockX
  // under the other.
  stopRoutine(dash_);
  dash_ = startRoutine(Dash(time));
}

// Runs at 30 for the given time, then slows down by 1 at each wait of 0.01: 31 steps from 30 to 0.
// LockX must stay set through all of it, or update() would overwrite the speed.
Routine Controller::Dash(float time) {
  LockX = true;
  if (ani) ani->speed = 0;
  setSpeedX(kDashSpeed);
  co_await wait(time);
  for (int s = int(kDashSpeed); s >= 0; --s) {
    setSpeedX(float(s));
    co_await wait(0.01f);
  }
  if (ani) ani->speed = 1;
  LockX = false;
}

void Controller::PlusSkillJ() { AttackJ = AttackJ >= 3 ? 1 : AttackJ + 1; }

// Repeated calls with 1 start a single refill; 0 lets the loop run out, and other values are
// ignored.
void Controller::StatePlusPW(int check) {
  if (check == 1) {
    if (!plusPW) {
      plusPW = true;
      PlusPower();
    }
  } else if (check == 0) {
    plusPW = false;
  }
}

void Controller::PlusPower() {
  stopRoutine(refill_);
  // If charging stops and starts again within one wait, the old loop would see plusPW true and go
  // on beside the new one, adding 12 a step instead of 6.
  refill_ = startRoutine(Refill());
}

Routine Controller::Refill() {
  if (sp) sp->PlaySound(UseAttack - 1, true, 0);
  while (plusPW) {
    co_await wait(0.01f);
    // The charge may have ended during the wait; without this second test one more portion would
    // be added.
    if (!plusPW) break;
    if (pm) pm->PlusPower(6);
  }
  if (sp) sp->CloseSound(0);
}

void Controller::SetBridges(bool set) {
  for (auto& b : bridges)
    if (b) b->setActive(set);
}

// ---------------------------------------------------------------- death and revival

void Controller::Dead() {
  if (ani) ani->speed = 0;
  if (deadEffect) world().destroy(deadEffect.get());
  if (hm) hm->dead = true;
  if (rig) rig->setConstraints(Constraints::FreezeAll);
  bool adShown = false;
  if (Random::range(0, 3) <= 1 && ads) adShown = ads->ShowFullScreenAd();
  // The wait is longer when an ad was shown; without the ADS component it is 1.
  startRoutine(Revival(adShown ? 2.f : 1.f));
}

Routine Controller::Revival(float waitTime) {
  co_await wait(waitTime);
  if (CurrentAttack != 0) EndAttack();
  gameObject().setRotation(0);
  if (rig) rig->setConstraints(Constraints::FreezeRotation);
  LockX = false;
  if (ani) ani->speed = 1;
  int h = Library::heart();
  if (h == 1) {
    if (ctf) ctf->setActive(false);
    if (GameObject* info = world().find("Information"))
      if (GameObject* lose = info->findChild("Lose Menu")) lose->setActive(true);
    AudioListener::setVolume(0);
  } else {
    if (hm) hm->revive();
    isdead = false;
    lookAlive(true);
  }
  showHearts(h - 1);
  // With no heart left this switches the player off; the routine still runs
  // to its end, as it ends only at its next wait.
  Library::RevivalPlayer(&gameObject());
  plusPW = false;
  playRevivalGlow();
  if (ani) ani->play("Idlea");
}

// The shared "Life effect" glows where the player comes back.
void Controller::playRevivalGlow() {
  if (!ps) return;
  ps->gameObject().setPosition(gameObject().position());
  ps->Play();
}

void Controller::PlusRevival(bool HideButton) {
  if (CurrentAttack != 0) EndAttack();
  if (hm) hm->revive();
  isdead = false;
  lookAlive(true);
  if (ctf) ctf->setActive(true);
  if (GameObject* info = world().find("Information"))
    if (GameObject* lose = info->findChild("Lose Menu")) {
      if (GameObject* cont = lose->findChild("Continue")) cont->setActive(!HideButton);
      lose->setActive(false);
    }
  plusPW = false;
  playRevivalGlow();
  if (ani) ani->play("Idlea");
  LockX = false;
  if (rig) {
    rig->setConstraints(Constraints::None);
    rig->setConstraints(Constraints::FreezeRotation);
  }
}

}  // namespace wf

using wf::Controller;

WF_COMPONENT(Controller) {
  WF_FIELDS(mask_ground, mask_deadGround, Right, Bottom, Jump, FallGravity, IsFly, DeadEffect, DustJump,
            FixDustPosition, Mdefault, MFullPower, FixAttack7, UseShadow, WaitAttack5, WaitAttack6,
            WaitAttack7, fixPosEffect, SpeedSkill, Effect_skill_3, Effect_skill_5, Effect_skill_6,
            Effect_skill_7, Shadow, PlusDame, Speed, fly, DoubleJump, isdead, plusPW, RightGround, IsJumpWalk,
            LockX, IsDustJump, IsTextWarning, AttackJ, AttackK, CurrentAttack, UseAttack);
  WF_METHODS(Effects, InitEffectKillFX, WalkAttack, PlusSkillJ, PlusPower, StatePlusPW, EndAttack, Dead,
             CloseTextWarning, intDustJump, PlusRevival);
}
