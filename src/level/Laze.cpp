/*
 * Runs a repeating cycle of warning and burning over a row of beams. Cycle picks the safe beam,
 * blinks the set through show and then opens the damage window by setting IsTakeDamage. update
 * looks in that window for a beam other than the safe one that the player is touching, and
 * HoldFire spaces the hits. Each _Laze only keeps its own touch state, which update reads.
 */
#include "src/level/Laze.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Limits.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
// Must be odd: blinks 1, 3, 5 and 7 show the beams and 2, 4 and 6 hide them, so the warning ends
// with the beams on. At 0.3 s each it lasts 2.1 s.
constexpr int kBlinks = 7;
constexpr float kBlinkEvery = 0.3f;
constexpr float kBurnFor = 2;
constexpr float kHitEvery = 0.5f;
constexpr int kBurnDamage = 150;
constexpr float kPush = 5;
const Color kSafe{0, 1, 0, 1}, kBurning{1, 0, 0, 1};
}  // namespace

// ------------------------------------------------------------------ a beam

void _Laze::onEnable() {
  // show switches the beams off and on between blinks, so touches from before are dropped and a
  // beam has to be entered anew.
  IsTrigger = false;
  playerTouches_ = {};
}

void _Laze::onDisable() {
  IsTrigger = false;
  playerTouches_ = {};
}

void _Laze::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Player") && playerTouches_.enter(other)) IsTrigger = true;
}

void _Laze::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player") && playerTouches_.exit(other)) IsTrigger = false;
}

// ------------------------------------------------------------------ the set

void Laze::start() {
  hm = PlayerTarget::find(world()).health;
  for (GameObject* beam : gameObject().children()) {
    Lazes.emplace_back(beam);
    // Missing components are stored as empty entries, so that one index names the same beam in all
    // four lists.
    Scripts.emplace_back(beam->getComponent<_Laze>());
    Sprites.emplace_back(beam->getComponent<SpriteRenderer>());
    widths_.push_back(beam->localScale());
  }
  started_ = true;
  cycle_ = startRoutine(Cycle());
}

void Laze::onEnable() {
  // Before start the lists are still empty, so the first cycle is left to start; later enables
  // begin a new one.
  if (started_) cycle_ = startRoutine(Cycle());
}

void Laze::onDisable() {
  IsTakeDamage = false;
  // A HoldFire cut short by the switch-off would otherwise leave this set, and update would never
  // strike again.
  waitTakeDamage = false;
}

void Laze::show(bool shown, bool burning) {
  for (size_t i = 0; i < Lazes.size(); ++i) {
    GameObject* beam = Lazes[i].get();
    if (!beam) continue;
    if (shown) {
      if (Sprites[i]) Sprites[i]->color = int(i) == Index ? kSafe : kBurning;
      const Vec2 full = widths_[i];
      // Only the width shrinks: a beam of scale 2 by 5 is drawn 0.6 by 5 at an aimWidth of 0.3.
      // The last blink restores the full scale.
      beam->setLocalScale(burning ? full : Vec2{full.x * aimWidth, full.y});
    }
    beam->setActive(shown);
  }
}

Routine Laze::Cycle() {
  auto* source = getComponent<AudioSource>();
  for (;;) {
    // Chosen once per cycle, so the beam shown green during the warning is the one update spares
    // during the burn.
    Index = Lazes.empty() ? 0 : Random::range(0, int(Lazes.size()));
    for (int blink = 1; blink <= kBlinks; ++blink) {
      co_await wait(kBlinkEvery);
      const bool shown = blink % 2 == 1;
      const bool last = blink == kBlinks;
      show(shown, last);
      if (source) {
        // The last blink starts the looping hum instead of the beep; without a burn clip it beeps
        // like the other shown blinks.
        if (last && burn) {
          source->loop = true;
          source->play(burn);
        } else if (shown && charge) {
          source->loop = false;
          source->play(charge);
        }
      }
    }
    IsTakeDamage = true;
    co_await wait(kBurnFor);
    IsTakeDamage = false;
    if (source && source->loop) {
      source->stop();
      source->loop = false;
    }
  }
}

void Laze::update() {
  if (!IsTakeDamage || !hm || waitTakeDamage) return;
  for (size_t i = 0; i < Scripts.size(); ++i) {
    // The break below means one hit at a time, however many beams the player stands in. With half
    // a second between hits, staying inside for a whole burn brings about four.
    if (int(i) == Index || !Scripts[i] || !Scripts[i]->IsTrigger) continue;
    hm->MinusHealth({.damage = kBurnDamage, .direction = 1, .knockBack = kPush, .showEffect = true,
                     .source = &gameObject()});
    startRoutine(HoldFire());
    break;
  }
}

Routine Laze::HoldFire() {
  waitTakeDamage = true;
  co_await wait(kHitEvery);
  waitTakeDamage = false;
}

}  // namespace wf

using wf::_Laze;
using wf::Laze;

WF_COMPONENT(_Laze) { WF_FIELDS(IsTrigger); }

WF_COMPONENT(Laze) {
  WF_FIELDS(Index, IsTakeDamage, waitTakeDamage, charge, burn);
  t.field("aimWidth", &Laze::aimWidth, wf::limits::within(0, 1));
}
