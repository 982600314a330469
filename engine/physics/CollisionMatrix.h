#pragma once
// Which physics layers touch each other in this run (each World starts from
// the shipped file); applies to solid contacts and to trigger overlaps
// alike. Every pair collides unless assets/layers.json says:
//
//   "collisions": {"ignore": {"Effect": ["Player", "Enemy"], "UI": ["*"]}}
//
// Each entry is symmetric: "Effect" ignoring "Player" is also "Player"
// ignoring "Effect"; "*" stands for every layer.
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace wf {

class CollisionMatrix {
 public:
  static bool collides(int layerA, int layerB);
  // The layers that `layer` collides with, as bits.
  static std::uint32_t maskOf(int layer);
  static void setCollides(int layerA, int layerB, bool collide);
  // Everything collides again.
  static void reset();
  // Reads the "collisions" key of a layers file; throws LoadError naming `file`.
  static void load(const nlohmann::json& layersFile, const std::string& file);
  static void loadFile(const std::filesystem::path& file);
  // Grows with every change, so the simulation can refilter its shapes.
  static std::uint64_t version();
};

}  // namespace wf
