/*
 * Runs one game world: it owns the objects, wakes and updates them, removes them, and swaps one
 * scene for the next. Trees described by data are built without callbacks, then get their fixups,
 * then are marked active, and wake last. A frame starts waiting components, runs the physics
 * steps, updates, routines and late updates, and then carries out removals and a requested scene
 * load. Removed objects are first marked and taken out of the lists; their memory goes in
 * compactLists, once the callbacks are over.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {
// Not owned. One pointer serves the whole process, so with two worlds the last makeCurrent decides
// which one callbacks reach.
World* currentWorld = nullptr;
// With the default step of 0.02 s this covers 0.16 s of game time per frame.
constexpr int kMaxPhysicsStepsPerFrame = 8;

// The cast matters: std::tolower is undefined for negative values, which a plain char holds for
// bytes above 127.
std::string lower(std::string s) {
  for (auto& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}
}  // namespace

World::World() { makeCurrent(); }

// Unloads first, while the members still exist and current() still answers, because onDisable and
// onDestroy run here. Systems are called too, so they must outlive the world.
World::~World() {
  unloadAll();
  // Another world may have become current since; its pointers must stay.
  if (currentWorld == this) {
    currentWorld = nullptr;
    RunState::setCurrent(nullptr);
  }
}

World& World::current() {
  if (!currentWorld) throw std::logic_error("no World exists");
  return *currentWorld;
}

// Sets the world and its RunState as a pair. advance and draw repeat this, so worlds run in turn
// each see their own values.
void World::makeCurrent() {
  currentWorld = this;
  RunState::setCurrent(&run_);
}

// ---------------------------------------------------------------- objects

void World::refuseUnderRemoval(const GameObject* parent, const char* verb, const std::string& name) const {
  // A null parent means a root object, which is never refused.
  if (parent && parent->removing_)
    throw std::logic_error(std::string("cannot ") + verb + " \"" + name + "\" under \"" + parent->path() +
                           "\" while it is being removed");
}

// objects_ owns the object; the parent's child list or roots_ only points to it. The refusal comes
// before any list changes, so a throw leaves the world as it was and frees the object.
GameObject* World::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  refuseUnderRemoval(parent, "put", object->name());
  GameObject* raw = object.get();
  raw->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(raw);
  objects_.push_back(std::move(object));
  return raw;
}

GameObject* World::createObject(const std::string& name, GameObject* parent) {
  GameObject* o = adopt(std::make_unique<GameObject>(*this, name), parent);
  activeChanged(*o);
  return o;
}

// Only the root's name gets "(Clone)"; children keep the names from the description.
GameObject* World::instantiate(const ObjectDesc& desc, GameObject* parent, const std::string& file, bool asClone) {
  BuildState state;
  state.file = file;
  GameObject* root = build(desc, parent, nullptr, state, asClone ? desc.name + "(Clone)" : desc.name);
  // Field reads can postpone work through ctx.fixups until each object of the tree exists, so a
  // reference may point to an object built later.
  for (auto& f : state.fixups) f();
  markActive(*root, parent ? parent->activeInHierarchy_ : true);
  activeChanged(*root);
  return root;
}

// Builds depth first, parents before children, and calls no awake or onEnable itself. refRoot is
// passed by value, so a nested template root changes it for its own subtree and not for its
// siblings.
GameObject* World::build(const ObjectDesc& desc, GameObject* parent, GameObject* refRoot, BuildState& state,
                         const std::string& name) {
  auto owned = std::make_unique<GameObject>(*this, name);
  GameObject* o = owned.get();
  o->tag_ = desc.tag;  // checked when the file loaded
  o->setLayer(desc.layer);
  o->setLocalPosition(desc.position);
  o->setDepth(desc.depth);
  o->setLocalRotation(desc.rotation);
  o->setLocalScale(desc.scale);
  // Joined before the components are read, so path() below is asked with the parent already set.
  adopt(std::move(owned), parent);
  // Not active until the whole tree exists; World::activeChanged wakes it.
  o->activeSelf_ = desc.active;
  if (desc.templateRoot) refRoot = o;
  LoadContext ctx;
  ctx.file = desc.file.empty() ? state.file : desc.file;
  ctx.object = o->path();
  ctx.refRoot = refRoot;
  ctx.world = this;
  ctx.fixups = &state.fixups;
  for (const auto& cs : desc.components) {
    if (!cs.type->create) continue;
    auto comp = cs.type->create();
    // Written directly: going through componentEnabledChanged could wake the component before its
    // fields are read.
    comp->enabled_ = cs.enabled;
    Component* c = o->attach(std::move(comp), cs.type);
    ctx.component = cs.type->name;
    for (const auto& [field, value] : cs.fields) {
      ctx.field = field->name;
      try {
        field->read(*c, value, ctx);
      } catch (const FieldError& e) {
        // By now ctx names the file, object, component and field, so the failure can say where it
        // happened.
        ctx.fail(e.what());
      }
    }
  }
  for (const auto& child : desc.children) build(child, o, refRoot, state, child.name);
  return o;
}

GameObject* World::spawn(const Template& tmpl, Vec2 position, float rotation, GameObject* parent) {
  // A copy, since name, rotation and position change per spawn while the template serves later
  // ones.
  ObjectDesc root = tmpl.root;
  root.name = tmpl.name;
  root.rotation = rotation;
  // The caller gives a world position, but the description holds a local one.
  root.position = parent ? parent->inverseTransformPoint(position) : position;
  return instantiate(root, parent, tmpl.file.string(), true);
}

GameObject* World::spawn(const std::string& templateName, Vec2 position, float rotation, GameObject* parent) {
  return spawn(Templates::get(templateName), position, rotation, parent);
}

// Defined here because World.h only declares Template, so its inline spawn can't read the root
// itself.
float World::templateRotation(const Template& tmpl) { return tmpl.root.rotation; }

// Queues the removal by game time: at 10 s with a delay of 1.5 it falls due at 11.5, and it waits
// while the time scale is 0. A negative delay counts as 0. Queuing an object twice is harmless:
// the earlier time wins and the later entry finds its Ref empty.
void World::destroy(GameObject* object, float delay) {
  if (!object || object->removing_) return;
  removals_.emplace_back(Ref<GameObject>(object), clocks_.game + std::max(0.f, delay));
}

void World::destroy(Component* component) {
  if (component && !component->removed_) componentRemovals_.emplace_back(component);
}

void World::removeComponentNow(Component& c) {
  if (c.removed_) return;
  if (c.live_) {
    c.live_ = false;
    c.onDisable();
  }
  // onDestroy pairs with awake: a component that never woke gets neither.
  if (c.awoken_) c.onDestroy();
  c.removed_ = true;
  leaveLists(c);
  scheduler_.stopRoutinesOf(c);
  scheduler_.cancelInvoke(c, nullptr);
  c.expire();
  // The component's memory stays until compactLists runs; this flag asks for that.
  listsDirty_ = true;
}

std::vector<GameObject*> World::allObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    out.push_back(o);
    for (GameObject* c : o->children_) walk(c);
  };
  for (GameObject* r : roots_) walk(r);
  return out;
}

GameObject* World::find(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos) {
    // "/a" becomes "a" and matches only a root, while a plain "a" is looked up among objects at
    // any depth.
    GameObject* o = findByPath(nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath);
    return o && o->activeInHierarchy_ && !o->removing_ ? o : nullptr;
  }
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->removing_ && o->name_ == nameOrPath) return o.get();
  return nullptr;
}

GameObject* World::findWithTag(const std::string& tag) const {
  Tags::check(tag);
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->removing_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
  Tags::check(tag);
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->removing_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

// Splits "a/b/c" into the root name "a" and the rest "b/c". Roots may share a name, so when one
// lacks the rest the next is tried. During a scene load roots_ holds only the new tree, which
// confines references to it.
GameObject* World::findByPath(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (GameObject* r : roots_)
    if (r->name_ == head && !r->removing_) {
      if (slash == std::string::npos) return r;
      if (GameObject* c = r->findChild(path.substr(slash + 1))) return c;
    }
  return nullptr;
}

// ---------------------------------------------------------------- life cycle

void World::activeChanged(GameObject& object) {
  // A root has nothing above it that could switch it off.
  bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  refreshActive(object, parentActive);
}

// Every object of a new tree counts as active before the first creation call,
// so look-ups made while waking find the objects that follow.
void World::markActive(GameObject& o, bool parentActive) {
  o.activeInHierarchy_ = parentActive && o.activeSelf_;
  for (GameObject* c : o.children_) markActive(*c, o.activeInHierarchy_);
}

// Works out the state from the parent down and calls back only where it changed, so repeating it
// on a settled tree calls nothing.
void World::refreshActive(GameObject& o, bool parentActive) {
  bool now = parentActive && o.activeSelf_;
  bool was = o.activeInHierarchy_;
  o.activeInHierarchy_ = now;
  // markActive has already set the flag on a built tree, so now equals was there; the missing
  // awoken_ is what lets its first wake through.
  if (now != was || (now && !o.awoken_)) {
    if (now) o.awoken_ = true;
    // Index loop: callbacks may add components.
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      // enabled_ plays no part here: a disabled component still gets awake, and onEnable only once
      // it is enabled.
      if (now && !c.awoken_ && !c.removed_) {
        c.awoken_ = true;
        c.awake();
      }
      refreshComponent(c);
      // The nested call has already brought the components to the newer state; going on would work
      // from a stale one.
      if (o.activeInHierarchy_ != now) break;  // a callback switched the object again
    }
    if (!o.activeInHierarchy_)
      for (const auto& c : o.components_) scheduler_.stopRoutinesOf(*c);
  }
  // Children may be added or removed by the callbacks above.
  for (size_t i = 0; i < o.children_.size(); ++i) refreshActive(*o.children_[i], o.activeInHierarchy_);
}

void World::componentEnabledChanged(Component& c) {
  GameObject& o = c.gameObject();
  // Nothing to do yet: enabled_ is read when the object becomes active.
  if (!o.activeInHierarchy_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  refreshComponent(c);
}

// Compares what the state should be with live_, so onEnable and onDisable alternate however often
// this is called. live_ changes before the callback, so a nested call sees the new state.
void World::refreshComponent(Component& c) {
  bool should = c.enabled_ && c.awoken_ && !c.removed_ && c.object_->activeInHierarchy_;
  if (should && !c.live_) {
    c.live_ = true;
    c.onEnable();
    // live_ is tested again because onEnable may have switched the component off. start is queued
    // once in a lifetime; enabling again later does not repeat it.
    if (!c.started_ && !c.startQueued_ && c.live_) {
      c.startQueued_ = true;
      startQueue_.add(&c);
    }
  } else if (!should && c.live_) {
    c.live_ = false;
    c.onDisable();
  }
}

void World::runStarts() {
  // Index loop: a start may spawn objects whose components queue behind it.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_.at(i);
    if (!c) continue;  // removed while waiting
    c->startQueued_ = false;
    if (!c->live_) continue;  // turned off before its first frame: starts when enabled again
    c->started_ = true;
    c->start();
    const ComponentType* t = c->type_;
    // A component joins only the lists its type has calls for, or all three when the type is
    // unknown. It stays in them while disabled; eachLive passes over it.
    if (!t || t->hasFixedUpdate) fixedUpdaters_.add(c);
    if (!t || t->hasUpdate) updaters_.add(c);
    if (!t || t->hasLateUpdate) lateUpdaters_.add(c);
  }
  startQueue_.clear();
}

// Members that join during the walk wait for the next one.
template <class List, class F>
void World::eachLive(const List& list, F&& f) {
  // Removed members leave empty slots until compactLists, so the indices hold during the walk.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list.at(i);
    if (c && c->live_) f(*c);
  }
}

void World::tick(float dt) {
  advance(dt);
  draw();
}

void World::draw() {
  makeCurrent();
  for (System* s : systems_) s->draw(*this);
}

void World::advance(float dt) {
  makeCurrent();
  // Counted before anything runs, so the first frame is number 1.
  clocks_.frame = ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  clocks_.real += dt;
  // Read once per frame: a time scale set by a callback counts from the next frame. With dt 0.016
  // and scale 0.5, game time gains 0.008 and real time 0.016.
  float scaled = dt * time_.timeScale;
  time_.deltaTime = scaled;
  time_.time += scaled;
  clocks_.game += scaled;

  for (System* s : systems_) s->beginFrame(*this);
  runStarts();

  physicsDebt_ += scaled;
  int steps = 0;
  // A frame of 0.05 with steps of 0.02 runs two and carries 0.01 over; the next such frame runs
  // three. The slack admits a step that rounding leaves a hair short.
  while (physicsDebt_ + kClockSlack >= time_.fixedDeltaTime) {
    physicsDebt_ -= time_.fixedDeltaTime;
    // A frame of 0.5 s runs eight steps of 0.02, and the ninth pass drops the remaining 0.34 s.
    if (++steps > kMaxPhysicsStepsPerFrame) {
      physicsDebt_ = 0;  // a long stall: drop the backlog rather than spiral
      break;
    }
    runPhysicsStep(time_.fixedDeltaTime);
  }

  // Objects spawned by the physics steps start before this frame's updates; those spawned by an
  // update start in the next frame.
  runStarts();
  eachLive(updaters_, [](Component& c) { c.update(); });
  scheduler_.runRoutines();
  scheduler_.runDelayed();
  for (System* s : systems_) s->animate(*this, scaled);
  eachLive(lateUpdaters_, [](Component& c) { c.lateUpdate(); });
  runRemovals();
  // Comes after the walks over the component lists, because loading a scene empties and compacts
  // them.
  applyPendingScene();
  for (System* s : systems_) s->endFrame(*this);
}

void World::runPhysicsStep(float dt) {
  runStarts();
  for (System* s : systems_) s->fixedStepStarting(*this);
  // During the step deltaTime is the step length, so code shared by update and fixedUpdate reads
  // the right value; the frame's own is put back after.
  float frameDelta = time_.deltaTime;
  time_.deltaTime = dt;
  eachLive(fixedUpdaters_, [](Component& c) { c.fixedUpdate(); });
  for (System* s : systems_) s->physicsStep(*this, dt);
  time_.deltaTime = frameDelta;
}

float World::physicsFraction() const {
  // A debt of 0.01 with steps of 0.02 gives 0.5. The slack can leave the debt just below zero,
  // hence the clamp.
  return time_.fixedDeltaTime > 0 ? std::clamp(physicsDebt_ / time_.fixedDeltaTime, 0.f, 1.f) : 0.f;
}

// ---------------------------------------------------------------- removal

void World::runRemovals() {
  bool any = false;
  for (System* s : systems_) s->removalsStarting(*this);
  std::vector<Ref<Component>> components;
  // Swapped out, so components destroyed by these callbacks wait for the next pass. Objects
  // destroyed without delay join removals_ and still go in this one.
  components.swap(componentRemovals_);
  for (auto& c : components)
    if (c) removeComponentNow(*c);
  for (size_t i = 0; i < removals_.size();) {
    if (!removals_[i].first) {
      removals_.erase(removals_.begin() + long(i));
    } else if (removals_[i].second <= clocks_.game + kClockSlack) {
      GameObject* o = removals_[i].first.get();
      // Erased before the callbacks run, since they may add to removals_ and move its entries.
      removals_.erase(removals_.begin() + long(i));
      removeNow(*o);
      any = true;
    } else {
      ++i;
    }
  }
  // Calls that removals set off (ends of overlaps) reach the others now, before anything is freed.
  for (System* s : systems_) s->removalsDone(*this);
  if (any || listsDirty_) compactLists();
  // Thrown last, when the lists are whole again, and cleared first so it is not raised twice.
  if (removalError_) std::rethrow_exception(std::exchange(removalError_, nullptr));
}

// Takes an object and its subtree out of the world but frees nothing; each caller runs
// compactLists afterwards.
void World::removeNow(GameObject& o) {
  if (o.removing_) return;
  // Leaving the hierarchy: disable, then destroy, children first.
  std::vector<GameObject*> subtree;
  // Children first: A holding B holding C gives C, B, A.
  std::function<void(GameObject*)> walk = [&](GameObject* g) {
    for (GameObject* c : g->children_) walk(c);
    subtree.push_back(g);
  };
  walk(&o);
  // The whole subtree is marked before the first callback, so none can put a new object under any
  // part of it.
  for (GameObject* g : subtree) g->removing_ = true;
  // A callback that fails (one refused below, say) does not stop the removal
  // half way; the first failure goes on once the removal is whole.
  auto guarded = [&](auto&& call) {
    try {
      call();
    } catch (...) {
      if (!removalError_) removalError_ = std::current_exception();
    }
  };
  // Index loops: the objects refuse new children and components, but a
  // callback may still reach for the list.
  for (GameObject* g : subtree) {
    // The whole subtree is disabled before the first onDestroy, so no component is destroyed while
    // another one in it is still live.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->live_) {
        c->live_ = false;
        guarded([&] { c->onDisable(); });
      }
    }
  }
  for (GameObject* g : subtree) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->awoken_ && !c->removed_) guarded([&] { c->onDestroy(); });
      c->removed_ = true;
      leaveLists(*c);
      scheduler_.stopRoutinesOf(*c);
      scheduler_.cancelInvoke(*c, nullptr);
      c->expire();
    }
    for (System* s : systems_) s->objectRemoved(*g);
    g->expire();
  }
  // Only the top is unlinked. Links inside the subtree stay until it is freed.
  auto& siblings = o.parent_ ? o.parent_->children_ : roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &o), siblings.end());
  o.parent_ = nullptr;
  listsDirty_ = true;
}

void World::leaveLists(Component& c) {
  startQueue_.remove(&c);
  updaters_.remove(&c);
  fixedUpdaters_.remove(&c);
  lateUpdaters_.remove(&c);
}

// The rosters hold plain pointers, so they are compacted before the components and objects are
// freed. Must not run during a walk over them, as entries move.
void World::compactLists() {
  startQueue_.compact();
  updaters_.compact();
  fixedUpdaters_.compact();
  lateUpdaters_.compact();
  for (auto& o : objects_)
    o->components_.erase(std::remove_if(o->components_.begin(), o->components_.end(),
                                        [](const std::unique_ptr<Component>& c) { return c->removed_; }),
                         o->components_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const std::unique_ptr<GameObject>& o) { return o->removing_; }),
                 objects_.end());
  listsDirty_ = false;
}

// ---------------------------------------------------------------- scenes

void World::setBuildList(std::vector<std::string> names, std::filesystem::path folder) {
  buildList_ = std::move(names);
  sceneFolder_ = std::move(folder);
}

// Ignores case and returns the first match, or -1 for a name not in the list.
int World::buildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (lower(buildList_[i]) == lower(name)) return int(i);
  return -1;
}

// The last request in a frame wins. The name is not checked until the load itself.
void World::loadScene(const std::string& name) { pendingScene_ = name; }

void World::loadScene(int buildIndex) {
  if (buildIndex >= 0 && size_t(buildIndex) < buildList_.size()) {
    pendingScene_ = buildList_[buildIndex];
    return;
  }
  // A scene from a file outside the build list has no number to load again: say so, as a failed load.
  failedLoad_ = "no scene number " + std::to_string(buildIndex) + " in the build list (it has " +
                std::to_string(buildList_.size()) + ")";
  std::fprintf(stderr, "scene load failed: %s\n", failedLoad_->c_str());
}


void World::applyPendingScene() {
  if (!pendingScene_) return;
  std::string target = *pendingScene_;
  // Cleared before loading: a component waking in the new scene may request another, which must
  // survive, and a failed load is not tried again each frame.
  pendingScene_.reset();
  try {
    loadSceneNow(target);
  } catch (const std::exception& e) {
    // The old scene stays; a broken level must not end the game. The runner
    // decides what the player sees (the window) or how the run ends (headless).
    std::fprintf(stderr, "scene load failed: %s\n", e.what());
    failedLoad_ = e.what();
  }
}

void World::loadSceneNow(const std::string& nameOrPath) {
  std::filesystem::path file;
  std::string name;
  int index = -1;
  bool isPath = nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".json");
  if (isPath) {
    file = nameOrPath;
    // With an error code exists() doesn't throw, so a path that can't be examined is reported as a
    // LoadError too.
    std::error_code unreadable;
    if (!std::filesystem::exists(file, unreadable)) throw LoadError(shownName(nameOrPath) + ": no such scene file");
  } else {
    index = buildIndexOf(nameOrPath);
    if (index < 0) throw LoadError("no scene named \"" + nameOrPath + "\" in the build list");
    // Takes the list's spelling: asking for "LEVEL1" where the list says "Level1" opens
    // "Level1.json".
    name = buildList_[index];
    file = sceneFolder_ / (name + ".json");
  }
  SceneDesc desc = loadSceneDesc(file);  // may throw: the running scene stays intact
  if (isPath) {
    name = desc.name;
    index = buildIndexOf(name);
  }
  // Built beside the running scene, which its paths can't see: a failure here
  // (a reference to an object lacking its component, say) drops the new tree,
  // which never woke, and leaves the running scene as it was.
  std::vector<GameObject*> running = std::exchange(roots_, {});
  try {
    BuildState state;
    state.file = file.string();
    for (const auto& os : desc.objects) build(os, nullptr, nullptr, state, os.name);
    for (auto& f : state.fixups) f();
  } catch (...) {
    // Walks a copy, because removeNow erases from roots_. Nothing here has woken, so no onDisable
    // or onDestroy is called.
    for (GameObject* r : std::vector<GameObject*>(roots_)) removeNow(*r);
    roots_ = std::move(running);
    compactLists();
    throw;
  }
  // The old roots go back so that unloadAll removes only them. The new objects are already in
  // objects_ but not marked as removing, so the compaction keeps them.
  std::vector<GameObject*> roots = std::exchange(roots_, std::move(running));
  unloadAll();
  // Set before the waking below, so awake already sees the new active scene.
  scene_ = {name, index, file};
  roots_.insert(roots_.end(), roots.begin(), roots.end());
  // All roots are marked before the first one wakes, so an awake can find objects under a later
  // root.
  for (GameObject* r : roots) markActive(*r, true);
  for (GameObject* r : roots) activeChanged(*r);
}

void World::unloadAll() {
  // Removes the objects and pending work but leaves time and scene_ alone: game time runs on
  // across scenes.
  std::vector<GameObject*> roots = roots_;
  for (System* s : systems_) s->removalsStarting(*this);
  for (GameObject* r : roots) removeNow(*r);
  for (System* s : systems_) s->removalsDone(*this);
  removalError_ = nullptr;  // the scene is gone; what failed on the way out does not matter to the next
  removals_.clear();
  scheduler_.clear();
  compactLists();
  startQueue_.clear();
  for (System* s : systems_) s->sceneUnloaded(*this);
}

// ---------------------------------------------------------------- systems

void World::addSystem(System* system) {
  // Adding a system twice has no effect, so its hooks run once per pass. Systems are called in the
  // order they were added, and are not owned.
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

}  // namespace wf
