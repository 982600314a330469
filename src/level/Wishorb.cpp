/*
 * Takes an orb from its appearance to the HUD. At start it picks its gem and fills in the portal's
 * place; on a touch it joins the camera, raises the run's TotalWishorb and, at seven, opens the
 * portal. From then on update steers it to the icon and destroys it on arrival. IsPlayer separates
 * the lying orb from the flying one.
 */
#include "src/level/Wishorb.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "src/bosses/CallHole.h"
#include "src/core/Library.h"
#include "src/player/SoundPlayer.h"

namespace wf {

namespace {
constexpr float kFlightSpeed = 10;
}  // namespace

std::string Wishorb::NextScene(int buildIndex) {
  // The next scene is used only if currentLevel has reached its number. From build index 3, a
  // currentLevel of 3 is below 4 and gives the menu, while 4 or more gives "level4".
  return Library::run().currentLevel < buildIndex + 1 ? "Main Scene" : "level" + std::to_string(buildIndex + 1);
}

void Wishorb::start() {
  ch = getComponent<CallHole>();
  rig = getComponent<Body>();
  if (GameObject* info = world().find("Information")) {
    if (GameObject* t = info->findChild("TWishorb")) text = t->getComponent<UIText>();
    IWishorb = info->findChild("IWishorb");
  }
  // The next of the seven colours after the orbs taken and those still lying,
  // so a level's orbs differ, those its enemies drop included.
  int lying = 0;
  for (GameObject* o : world().allObjects())
    if (auto* other = o->getComponent<Wishorb>(); other && other != this && other->Gem > 0 && !other->IsPlayer) ++lying;
  Gem = (Library::run().TotalWishorb + lying) % 7 + 1;
  if (auto* ani = getComponent<Animator>()) ani->play("Gem" + std::to_string(Gem));
  // Whichever orb comes seventh, the portal opens at the level's exit.
  if (ch && ch->Position == Vec2{})
    if (GameObject* exit = world().find("exit")) ch->Position = exit->position();
}

void Wishorb::onTriggerEnter(Collider& other) {
  if (IsPlayer || !other.gameObject().compareTag("Player")) return;
  // As a child of the camera, the orb moves with the view while it flies to an icon that is fixed
  // on the screen.
  if (GameObject* cam = world().findWithTag("MainCamera")) gameObject().setParent(cam);
  IsPlayer = true;
  ++Library::run().TotalWishorb;
  if (text) text->setFormatted("{0:00}", Library::run().TotalWishorb);
  if (clip)
    if (SoundEffects* sf = SoundEffects::find(world())) sf->PlaySound(0, SoundEffects::kPickupChannel, clip);
  if (Library::run().TotalWishorb == 7) {
    // Back to zero for the next set of seven; the HUD text was written before this and keeps
    // showing 07.
    Library::run().TotalWishorb = 0;
    if (ch) {
      ch->SetScene(NextScene(world().activeScene().buildIndex));
      ch->InstanceHole();
    }
  }
}

Vec2 Wishorb::iconInWorld() const {
  // Without an icon the orb is its own target, so update counts it as arrived and removes it on
  // its next run.
  if (!IWishorb) return gameObject().position();
  Camera* cam = Camera::main(world());
  auto* rect = IWishorb->getComponent<UIRect>();
  if (!cam || !rect) return IWishorb->position();
  // The HUD is laid out when it is drawn, and a headless frame draws nothing.
  if (UISystem* ui = world().system<UISystem>()) ui->layout(world(), Screen::width(), Screen::height());
  Rect r = rect->screenRect();
  return cam->screenToWorld({r.x + r.w / 2, r.y + r.h / 2});
}

void Wishorb::update() {
  if (!IsPlayer) return;
  Vec2 icon = iconInWorld();
  Vec2 orb = gameObject().position();
  Distance = (orb - icon).normalized();
  // Arrival is judged on x alone, for a flight that goes to the right: an orb already level with
  // the icon or past it ends at once, whatever its height.
  if (orb.x >= icon.x) {
    if (rig) rig->setVelocity({0, 0});
    if (auto* sprite = getComponent<SpriteRenderer>()) sprite->setEnabled(false);
    if (IWishorb)
      if (auto* ani = IWishorb->getComponent<Animator>()) ani->setTrigger("Plus");
    world().destroy(&gameObject());
  } else if (rig) {
    // Distance points from the icon to the orb, so the minus sign turns the flight towards the
    // icon.
    rig->setVelocity(Distance * -kFlightSpeed);
  }
}

}  // namespace wf

using wf::Wishorb;

WF_COMPONENT(Wishorb) { WF_FIELDS(Distance, IsPlayer, clip, Gem); }
