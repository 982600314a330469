/*
 * Compares a run's first and last dumps with its plan. Hearts and orbs must match the HUD text
 * exactly, leading zero included, while the beaten count is a minimum.
 */
#include "support/PlanClaims.h"

#include <gtest/gtest.h>

#include "support/GameDump.h"

namespace wf::test {

namespace {
// Health sits under either of two component names; null means the object has neither and so is not
// counted as an enemy.
const nlohmann::json* healthOf(const nlohmann::json& object) {
  for (const char* kind : {"EnmitysHealth", "EnemysHealth"})
    if (object["components"].contains(kind)) return &object["components"][kind];
  return nullptr;
}

std::string hud(const nlohmann::json& dump, const std::string& text) {
  const nlohmann::json& o = dumpedObject(dump, "Information/" + text);
  return o.is_null() ? "" : std::string(o["components"]["UIText"]["text"]);
}
}  // namespace

int enemiesBeaten(const nlohmann::json& start, const nlohmann::json& end) {
  int beaten = 0;
  // Only enemies in the first dump count, matched by path, so ones spawned later add nothing.
  for (const auto& o : start["objects"]) {
    if (!healthOf(o)) continue;
    const nlohmann::json& later = dumpedObject(end, o["path"]);
    const nlohmann::json* health = later.is_null() ? nullptr : healthOf(later);
    // Gone, flagged dead under either spelling, out of health or inactive all count as beaten. A
    // missing CurrentHealth reads as 1, so its absence alone proves nothing.
    beaten += !health || health->value("Isdead", false) || health->value("IsDead", false) ||
              health->value("CurrentHealth", 1) <= 0 || !later.value("activeInHierarchy", true);
  }
  return beaten;
}

void expectClaimsKept(const nlohmann::json& start, const nlohmann::json& end, const PlanClaims& claims) {
  EXPECT_EQ(hud(end, "THeart"), claims.hearts) << "the hearts the plan says it ends with";
  EXPECT_EQ(hud(end, "TWishorb"), claims.orbs) << "the orbs the plan says it takes";
  EXPECT_GE(enemiesBeaten(start, end), claims.beaten) << "the enemies the plan says it beats";
}

}  // namespace wf::test
