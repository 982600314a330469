#include "src/player/Config.h"

#include <iterator>

#include "engine/scene/World.h"
#include "src/core/Library.h"
#include "src/player/Controller.h"

namespace wf {

const Template* Config::character(int index) const {
  if (index < 0) return nullptr;
  if (index < int(Character.size())) return Character[index].get();
  // With three editor characters, index 4 becomes 1 here and picks "Zalvo", while index 7 becomes
  // 4 and gives null.
  index -= int(Character.size());
  if (index < int(std::size(kResourceCharacters))) return Templates::tryGet(kResourceCharacters[index]);
  return nullptr;
}

void Config::awake() {
  world().createObject("Temp");
  if (!Active) return;
  const Template* character = this->character(Library::GetCharacter());
  if (!character) return;
  const Template& chosen = *character;
  GameObject* start = world().find("sp0");
  const Vec2 at = start ? start->position() : Vec2{};
  // Made at the start: until the first physics step her colliders stay where
  // she was made, and an enemy there would hit her. The root then goes back
  // to the origin, and she keeps her place in the world.
  GameObject* root = world().spawn(chosen, at);
  GameObject* player = root->child(0);
  if (!player) return;
  root->setPosition({0, 0});
  player->setPosition(at);
  if (start) {
    // Until a checkpoint is reached the player comes back at the start, not
    // where the last level's checkpoint was.
    Library::run().SavePosition = start->position();
  }
  if (IsFly)
    if (auto* controller = player->getComponent<Controller>()) controller->IsFly = true;
}

}  // namespace wf

using wf::Config;

WF_COMPONENT(Config) { WF_FIELDS(Character, Active, IsFly); }
