// Tiled maps, read into a scene description.
#include "engine/tiled/TiledMap.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = wf::fuzz::writeInput("map.tmj", data, size);
  wf::SceneDesc scene;
  try {
    wf::readTiledMap(scene, file);
  } catch (const wf::LoadError&) {
  }
  return 0;
}
