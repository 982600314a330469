#pragma once
// The runner's JSON picture of a world: every object with its registered
// fields, the stored settings, and what the systems add (sounds played).
#include <nlohmann/json.hpp>

namespace wf {

class World;
nlohmann::json dumpWorld(const World& world);

}  // namespace wf
