#pragma once
// Test components that record what the engine calls on them.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MethodBinding.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace wf::test {

// The calls made on every Probe, as "<object>.<call>".
std::vector<std::string>& probeLog();

class Probe : public Component {
 public:
  int health = 10;
  float speed = 1.5f;
  bool flag = false;
  std::string label;
  Vec2 offset;
  std::vector<int> costs;
  Ref<GameObject> target;
  TemplateRef spawnable;
  MethodBinding onUse;

  void awake() override { log("awake"); }
  void onEnable() override { log("enable"); }
  void start() override { log("start"); }
  void fixedUpdate() override { log("fixed"); }
  void update() override { log("update"); }
  void lateUpdate() override { log("late"); }
  void onDisable() override { log("disable"); }
  void onDestroy() override { log("destroy"); }

  void Hello() { log("Hello"); }
  void Add(int n) { health += n; log("Add " + std::to_string(n)); }
  void log(const std::string& what) { probeLog().push_back(gameObject().name() + "." + what); }
};

// Logs only frame updates, for counting.
class Ticker : public Component {
 public:
  int updates = 0;
  void update() override { ++updates; }
};

}  // namespace wf::test
