/*
 * Builds one run and steps it. The constructor seeds the random numbers, reads the build list and
 * then hands the systems and draw passes to the world. After that, each frame ticks the platform,
 * advances the world, commits the stored settings and, through frame(), draws.
 */
#include "engine/runtime/Engine.h"

#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Random.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/tiled/TiledMap.h"

namespace wf {

Engine::Engine(std::uint32_t seed, const std::filesystem::path& buildList) {
  Random::seed(seed);  // the world's own run, made just now
  registerTiledMaps();
  auto build = buildList.empty() ? Assets::path("scenes/build.json") : buildList;
  if (std::filesystem::exists(build)) {
    Json j = readJsonFile(build);
    const Json* list = j.is_object() && j.contains("scenes") ? &j["scenes"] : nullptr;
    // A list file that exists must be well formed: a missing or mistyped "scenes" throws instead
    // of leaving the list empty.
    if (!list || !list->is_array()) throw LoadError(build.string() + ", field \"scenes\": expected a list of scene names");
    std::vector<std::string> scenes;
    for (const Json& name : *list) {
      if (!name.is_string()) throw LoadError(build.string() + ", field \"scenes\": every entry must be a scene name");
      scenes.push_back(name.get<std::string>());
    }
    // The check above has already rejected anything but an object, which value() needs. Without
    // "start" the name stays empty.
    Json start = j.value("start", Json(""));
    if (!start.is_string()) throw LoadError(build.string() + ", field \"start\": expected a scene name");
    world.setBuildList(std::move(scenes), build.parent_path());
    startScene_ = start.get<std::string>();
  }
  for (System* s : std::initializer_list<System*>{&input, &physics, &audio, &animation, &render, &ui, &focus, &overlay})
    world.addSystem(s);
  render.addPass(&ui, 100);
  render.addPass(&focus, 150);
  render.addPass(&overlay, 200);  // canvases over the world, the platform over both
}

// Unloads while every system is still alive, since members are destroyed after this body.
Engine::~Engine() { world.unloadAll(); }

void Engine::frame(float dt) {
  advance(dt);
  world.draw();
}

void Engine::advance(float dt) {
  // The platform goes first, so the world's step sees this frame's state of its services.
  Platform::current().tick(dt);
  world.advance(dt);
  // A frame's writes are one step of the game: a kill keeps all or none of them.
  Prefs::current().commit();
}

}  // namespace wf
