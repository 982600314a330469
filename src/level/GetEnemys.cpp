/*
 * Fills its list in awake from the two levels below the group, filtering by name; without a group
 * the list stays empty.
 */
#include "src/level/GetEnemys.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/GameObject.h"

namespace wf {

bool GetEnemys::Counted(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  // Matches anywhere in the lowered name, so "Spider (3)" and "Campfire" are both left out.
  for (const char* left : {"spider", "fire", "bossbeetle", "eggalien"})
    if (lower.find(left) != std::string::npos) return false;
  return true;
}

void GetEnemys::awake() {
  list.clear();
  if (!BQ) return;
  for (GameObject* wave : BQ->children())
    for (GameObject* enemy : wave->children())
      if (Counted(enemy->name())) list.emplace_back(enemy);
}

}  // namespace wf

using wf::GetEnemys;

WF_COMPONENT(GetEnemys) { WF_FIELDS(BQ, list); }
