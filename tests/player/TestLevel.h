#pragma once
// A small level for the player's tests.
#include <string>

namespace wf::test {

// Flat ground from x -40 to 40 with its top at y 0, a wall at x 12, a strip
// of killing floor from x -32 to -28, the start point at the origin, the
// camera with its ads, and the HUD.
inline std::string level(bool fly) {
  return std::string(R"({"name": ")") + (fly ? "level13" : "level1") + R"(", "objects": [
    {"name": "Config", "components": [{"type": "Config", "Character": ["Nova"], "IsFly": )" +
         (fly ? "true" : "false") + R"(}]},
    {"name": "sp0", "position": [0, 0.05]},
    {"name": "ground", "tag": "Ground", "layer": "Ground", "position": [6, -1],
     "components": [{"type": "BoxCollider", "size": [68, 2]}]},
    {"name": "far ground", "tag": "Ground", "layer": "Ground", "position": [-36, -1],
     "components": [{"type": "BoxCollider", "size": [8, 2]}]},
    {"name": "wall", "tag": "Ground", "layer": "Ground-FX", "position": [12, 2],
     "components": [{"type": "BoxCollider", "size": [1, 4]}]},
    {"name": "pit", "layer": "DeadZone", "position": [-30, -1],
     "components": [{"type": "BoxCollider", "size": [4, 2]}]},
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "ADS"}]},
    {"template": "LevelHUD"}, {"template": "SoundEffects"}, {"template": "LifeEffect"}]})";
}


}  // namespace wf::test
