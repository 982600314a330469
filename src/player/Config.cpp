#include "src/player/Config.h"

#include "engine/scene/World.h"
#include "src/core/Library.h"
#include "src/player/Controller.h"

namespace wf {

std::vector<const Template*> Config::roster() const {
  std::vector<const Template*> out;
  for (const auto& c : Character) out.push_back(c.get());
  for (const char* name : kResourceCharacters) out.push_back(Templates::tryGet(name));
  return out;
}

void Config::awake() {
  std::vector<const Template*> characters = roster();
  world().createObject("Temp");
  if (!Active) return;
  int index = Library::GetCharacter();
  if (index < 0 || index >= int(characters.size()) || !characters[index]) return;
  const Template& chosen = *characters[index];
  GameObject* root = world().spawn(chosen, {0, 0});
  GameObject* player = root->child(0);
  if (!player) return;
  if (GameObject* start = world().find("sp0")) {
    player->setPosition(start->position());
    // Until a checkpoint is reached the player comes back at the start, not
    // where the last level's checkpoint was.
    Library::run().SavePosition = start->position();
  }
  if (IsFly)
    if (auto* controller = player->getComponent<Controller>()) controller->IsFly = true;
}

}  // namespace wf

using wf::Config;

WF_COMPONENT(Config) {
  t.field("Character", &Config::Character).field("Active", &Config::Active).field("IsFly", &Config::IsFly);
}
