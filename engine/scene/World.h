#pragma once
// The running game: the objects of the active scene, the life cycle, time,
// scene loads and the per-frame order.
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Roster.h"
#include "engine/scene/RunState.h"
#include "engine/scene/Scheduler.h"

namespace wf {

struct Template;
struct ObjectDesc;

struct Time {
  float time = 0;               // game time, seconds
  float deltaTime = 0;          // game time of this frame (0 while time scale is 0)
  float unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  std::uint64_t frameCount = 0;
};

// Engine services that take part in the frame: physics, animation, drawing,
// sound, input. They plug in here so the scene core knows none of them.
class System {
 public:
  virtual ~System() = default;
  virtual void beginFrame(World&) {}
  // Before the fixed updates of a physics step, and the step itself after them.
  virtual void fixedStepStarting(World&) {}
  virtual void physicsStep(World&, float /*dt*/) {}
  virtual void animate(World&, float /*dt*/) {}
  virtual void endFrame(World&) {}
  virtual void draw(World&) {}
  virtual void objectRemoved(GameObject&) {}
  // Around each pass of removals: calls the removals set off wait for the end of the pass.
  virtual void removalsStarting(World&) {}
  virtual void removalsDone(World&) {}
  virtual void sceneUnloaded(World&) {}
  virtual void dump(nlohmann::json&) const {}
  // Writes a PNG of the last frame; false when this system does not draw.
  virtual bool screenshot(const std::filesystem::path&) { return false; }
};

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  std::filesystem::path file;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world being run (the last one created, unless another is made current).
  static World& current();
  void makeCurrent();
  // This run's values of kind T (see RunState).
  template <class T> T& runState() const { return run_.get<T>(); }

  // Objects.
  GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
  // Spawns a copy of a template: the root is named "<template>(Clone)".
  GameObject* spawn(const Template& tmpl, Vec2 position, float rotation, GameObject* parent = nullptr);
  GameObject* spawn(const Template& tmpl, Vec2 position) { return spawn(tmpl, position, templateRotation(tmpl)); }
  GameObject* spawn(const std::string& templateName, Vec2 position, float rotation, GameObject* parent = nullptr);
  static float templateRotation(const Template& tmpl);
  // Removal is deferred to the end of the frame (or after `delay` seconds of game time).
  void destroy(GameObject* object, float delay = 0);
  void destroy(Component* component);
  const std::vector<GameObject*>& roots() const { return roots_; }
  // Every object, parents before children, in creation order.
  std::vector<GameObject*> allObjects() const;

  // Scene-wide look-ups of active objects; a name may be a path "a/b".
  GameObject* find(const std::string& nameOrPath) const;
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  // By path from the scene root, inactive objects too (used for references).
  GameObject* findByPath(const std::string& path) const;

  // Time.
  const Time& time() const { return time_; }
  float timeScale() const { return time_.timeScale; }
  void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  // How far game time has gone into the next physics step, 0 to 1: drawing
  // shows bodies that far between their last two steps.
  float physicsFraction() const;

  // One frame of `dt` real seconds, in the engine's order: advance, then draw.
  void tick(float dt);
  // The frame's logic without drawing, and the drawing alone (a display
  // faster than the game draws the same game frame again).
  void advance(float dt);
  void draw();

  // Routines and delayed calls (components reach them through their own methods).
  Scheduler& scheduler() { return scheduler_; }
  const Scheduler& scheduler() const { return scheduler_; }

  // Scenes: the build list maps names (any case) and indices to files.
  void setBuildList(std::vector<std::string> names, std::filesystem::path folder);
  const std::vector<std::string>& buildList() const { return buildList_; }
  int buildIndexOf(const std::string& name) const;
  // Deferred to the end of the frame.
  void loadScene(const std::string& name);
  void loadScene(int buildIndex);
  // At once (start-up and tests); throws LoadError.
  void loadSceneNow(const std::string& nameOrPath);
  const SceneInfo& activeScene() const { return scene_; }
  // The message of a deferred load that failed since the last call (the old scene stayed).
  std::optional<std::string> takeFailedLoad() { return std::exchange(failedLoad_, std::nullopt); }
  void unloadAll();

  // Systems.
  void addSystem(System* system);
  const std::vector<System*>& systems() const { return systems_; }
  template <class S> S* system() const;

  // Instantiates an object tree from loaded data (templates, scenes).
  GameObject* instantiate(const ObjectDesc& desc, GameObject* parent, const std::string& file, bool asClone);

  // Activation state changes (called by GameObject).
  void activeChanged(GameObject& object);
  void componentEnabledChanged(Component& component);

 private:
  struct BuildState {
    std::vector<std::function<void()>> fixups;
    std::string file;
  };
  GameObject* adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  // Nothing may join an object that is being removed: it would outlive its parent.
  void refuseUnderRemoval(const GameObject* parent, const char* verb, const std::string& name) const;
  GameObject* build(const ObjectDesc& desc, GameObject* parent, GameObject* refRoot, BuildState& state,
                    const std::string& name);
  void refreshActive(GameObject& object, bool parentActive);
  void markActive(GameObject& object, bool parentActive);
  void refreshComponent(Component& c);
  void removeComponentNow(Component& c);
  void runStarts();
  void runPhysicsStep(float dt);
  void runRemovals();
  void removeNow(GameObject& object);
  void finalizeRemoval(GameObject& object);
  void applyPendingScene();
  void leaveLists(Component& c);
  void compactLists();
  template <class List, class F> static void eachLive(const List& list, F&& f);

  mutable RunState run_;  // first in, last out: everything below may use it
  Time time_;
  Clocks clocks_;
  Scheduler scheduler_{clocks_};
  float physicsDebt_ = 0;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  // Components waiting for their start, and the started ones by the calls they have.
  Roster<Component, &Component::startSlot_> startQueue_;
  Roster<Component, &Component::updateSlot_> updaters_;
  Roster<Component, &Component::fixedSlot_> fixedUpdaters_;
  Roster<Component, &Component::lateSlot_> lateUpdaters_;
  bool listsDirty_ = false;
  std::vector<std::pair<Ref<GameObject>, double>> removals_;  // object, due game time
  std::vector<Ref<Component>> componentRemovals_;
  std::vector<System*> systems_;
  std::vector<std::string> buildList_;
  std::filesystem::path sceneFolder_;
  SceneInfo scene_;
  std::optional<std::string> pendingScene_;
  std::optional<std::string> failedLoad_;
  std::exception_ptr removalError_;

  friend class GameObject;
};

template <class S>
S* World::system() const {
  for (System* s : systems_)
    if (auto* t = dynamic_cast<S*>(s)) return t;
  return nullptr;
}

}  // namespace wf
