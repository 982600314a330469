#pragma once
// Plays an AnimatorController on its object and drives the object's
// SpriteRenderer, and the scale and alpha its clips' curves key. Advances in the frame's animate phase (AnimationSystem) by
// game time, or by real time with updateMode UnscaledTime (menus in pause).
//
// - Parameters: setFloat/setInt/setBool/setTrigger by name; a trigger stays
//   set until a transition uses it (or resetTrigger).
// - play("State") jumps to a state at once, from its start.
// - speed 0 holds the pose: no time passes and no transition fires.
// - setController swaps the controller and keeps the parameter values (by
//   name) and the state of the same name with its time (power levels).
// - With keepStateOnDisable off, switching the object on again starts over in
//   the default state with the triggers cleared (a panel opens with its
//   opening animation each time).
// - Clip events call the named method on every component of the object that
//   has it, at their time, once per pass of the clip, however long the frame.
//   An event method that no component has is reported once (see
//   reportedProblems).
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace wf {

class AnimationSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimatorUpdateMode> {
  static constexpr std::pair<const char*, AnimatorUpdateMode> names[] = {
      {"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};
};

// Parameter values by name. In data: {"Speed": 1.5, "Grounded": true} sets
// starting values; the dump shows the values in force.
struct AnimatorParameters {
  struct Value {
    std::string name;
    ParamType type = ParamType::Float;
    bool typed = false;  // false while only read from data
    float number = 0;
    bool flag = false;
  };
  std::vector<Value> values;
  Value* find(const std::string& name);
  const Value* find(const std::string& name) const;
};

template <>
struct FieldCodec<AnimatorParameters> {
  static const char* name() { return "animator parameters"; }
  static void read(AnimatorParameters& v, const Json& j, LoadContext& ctx);
  static Json write(const AnimatorParameters& v);
};

class Animator : public Component {
 public:
  ControllerRef controller;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  AnimatorParameters parameters;
  // The state to start in (empty: the controller's default); the dump shows the current one.
  std::string state;
  bool keepStateOnDisable = true;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void setController(const AnimatorController* controller);
  void setController(const std::string& name);  // throws LoadError
  const AnimatorController* currentController() const { return ctrl_; }

  void play(const std::string& stateName, float normalizedTime = 0);
  const std::string& currentState() const;
  bool isInState(const std::string& stateName) const { return currentState() == stateName; }
  // Passes of the current state's clip: 0.5 halfway through the first, 2.25 a quarter into the third.
  float normalizedTime() const;
  // Seconds into the current pass of the clip.
  float clipTime() const { return time_; }

  void setFloat(const std::string& name, float value);
  void setInt(const std::string& name, int value);
  void setBool(const std::string& name, bool value);
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  float getFloat(const std::string& name) const;
  int getInt(const std::string& name) const;
  bool getBool(const std::string& name) const;
  bool hasParameter(const std::string& name) const;

  // Named methods (for events, buttons and messages).
  void Play(std::string stateName) { play(stateName); }
  void SetTrigger(std::string name) { setTrigger(name); }
  void ResetTrigger(std::string name) { resetTrigger(name); }

  // One step of `dt` seconds (the AnimationSystem calls it with the frame's time).
  void advance(float dt);

  // Problems reported so far in this run (unknown event methods, parameters or
  // states), each once. The game plays on past them with a warning.
  static const std::vector<std::string>& reportedProblems();
  // Told of each problem as it is reported, for the whole process: tests
  // fail on them.
  using ProblemHandler = std::function<void(const std::string& problem)>;
  static void setProblemHandler(ProblemHandler handler);

 public:
  std::size_t rosterSlot_ = 0;  // AnimationSystem's bookkeeping
  AnimationSystem* system_ = nullptr;

 private:
  void bind();
  void checkEventMethods();
  void enter(int stateIndex, float normalizedTime);
  bool checkTransitions(bool passEnded);
  bool conditionHolds(const Condition& c) const;
  void fireEvents(const Clip& clip, float from, float to, bool includeEnd);
  void showFrame();
  void applyCurves(const Clip& clip);
  float stateRate() const;
  AnimatorParameters::Value* param(const std::string& name, ParamType type, const char* what);
  const AnimatorParameters::Value* param(const std::string& name, ParamType type, const char* what) const;
  void report(const std::string& key, const std::string& message) const;
  std::string who() const;

  const AnimatorController* ctrl_ = nullptr;
  std::vector<int> slots_;  // controller parameter -> parameters.values index
  int state_ = -1;
  float time_ = 0;   // seconds into the current pass
  int passes_ = 0;   // passes of the clip completed in this state
  std::uint64_t epoch_ = 0;  // grows with every state entry or controller swap
  bool eventsChecked_ = false;
  Ref<SpriteRenderer> renderer_;
};

}  // namespace wf
