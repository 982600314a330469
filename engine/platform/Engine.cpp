/*
 * Assembles a run: the constructor seeds the random numbers, reads the build list if there is one
 * and adds the systems to the world, and each frame() advances the platform before the world.
 */
#include "engine/platform/Engine.h"

#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Random.h"
#include "engine/scene/Template.h"
#include "engine/tiled/TiledMap.h"

namespace wf {

Engine::Engine(std::uint32_t seed) {
  Random::seed(seed);  // the world's own run, made just now
  registerTiledMaps();
  auto build = Assets::path("scenes/build.json");
  if (std::filesystem::exists(build)) {
    Json j = readJsonFile(build);
    world.setBuildList(j.at("scenes").get<std::vector<std::string>>(), Assets::path("scenes"));
    startScene_ = j.value("start", "");
  }
  for (System* s : std::initializer_list<System*>{&input, &physics, &audio, &animation, &render, &ui, &overlay})
    world.addSystem(s);
  render.addPass(&ui, 100);
  render.addPass(&overlay, 200);  // canvases over the world, the platform over both
}

// Unloads before any member is destroyed, so objects go while the systems still exist.
Engine::~Engine() { world.unloadAll(); }

void Engine::frame(float dt) {
  Platform::current().tick(dt);
  world.tick(dt);
}

}  // namespace wf
