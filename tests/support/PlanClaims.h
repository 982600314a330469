#pragma once
// What a play-through's plan says its run does, checked on the run's first
// and last dumps: a plan that no longer does it fails its test.
#include <nlohmann/json.hpp>

namespace wf::test {

struct PlanClaims {
  const char* hearts;  // the HUD's hearts at the end ("05": two taken, none lost)
  const char* orbs;    // the HUD's orbs at the end
  int beaten;          // enemies of the level beaten (dead or gone)
};

// The level's enemies at `start` that `end` shows beaten.
int enemiesBeaten(const nlohmann::json& start, const nlohmann::json& end);

void expectClaimsKept(const nlohmann::json& start, const nlohmann::json& end, const PlanClaims& claims);

}  // namespace wf::test
