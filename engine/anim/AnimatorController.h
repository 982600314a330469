#pragma once
// Animator controllers from data: assets/anims/<name>.json.
//
// {
//   "base": "fighter",        optional: start from another controller's entries
//                             (parameters, clips and states merge by name; the
//                             rest, transitions included, is replaced when given)
//   "atlas": "nova",          frames named without "<atlas>/" come from this atlas
//   "parameters": {"Speed": "float", "Grounded": {"type": "bool", "default": true},
//                  "Hits": "int", "Jump": "trigger"},
//   "clips": {
//     "Walk": {"loop": true, "fps": 12, "frames": ["Walk_1..8"],
//              "events": [{"frame": 2, "method": "Footstep"}, {"time": 0.5, "method": "Step", "arg": 1}]},
//     "Hit":  {"frames": [{"sprite": "Hit_1", "duration": 0.05}, "Hit_2"], "frameDuration": 0.1},
//     "Pop":  {"curves": [{"property": "scale", "keys": [[0, 1], [0.1, 1.3], [0.25, 1]]},
//                         {"path": "Glow", "property": "alpha", "keys": [[0, 0], [0.25, 1]]}]}
//   },
//   "states": {"Idle": {"clip": "Idle"}, "Walk": {"clip": "Walk", "speed": 1.5, "speedParameter": "Speed"},
//              "Hit": {}},    a state without "clip" plays the clip of its own name;
//                             "clip" may also be a clip object written in place
//   "default": "Idle",
//   "transitions": [
//     {"from": "Idle", "to": "Walk", "when": [["Speed", "Greater", 0.1]]},
//     {"from": "any", "to": "Jump", "when": [["Jump"]]},           a trigger
//     {"from": "any", "to": "Fall", "when": [["Grounded", false]], "interrupt": false},
//     {"from": "Hit", "to": "Idle", "exitTime": 1}
//   ]
// }
//
// Frames: "Walk_3" or {"sprite": "Walk_3", "duration": s}; "Walk_1..8" is eight
// frames (counting down works too). A frame lasts `frameDuration` (or 1/fps,
// default 1/10 s) unless it says. Events fire at `time` seconds into the clip,
// or at the start of `frame` (0-based), with an optional int, float or string
// `arg`, once per pass of the clip.
// Curves key a property of the animator's object, or of a child by `path`,
// over the clip's time: "scale" (uniform local scale) or "alpha" (of its UI
// graphic or sprite colour), linear between keys [time, value] and held
// before the first and after the last. A clip needs frames, curves or both;
// it lasts as long as the longer.
// Conditions: [param, op, value] with op Greater/Less/Equals/NotEqual for
// int and float; [param, true|false] for bool; [param] for a trigger (the
// transition consumes it). Object form: {"param": .., "op": .., "value": ..}.
// A transition fires when all its conditions hold and, with `exitTime`, once
// the state's normalized time (passes of its clip) has reached it; one
// without conditions needs an exit time. "interrupt": false makes it wait for
// the end of the clip's current pass. A transition from "any" doesn't fire
// into the state already playing unless "toSelf": true. Any-state transitions
// are checked first, then the state's own, each in file order.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace wf {

// Playback faster than this is no animation any more, and far past it times overflow.
constexpr float kFastestSpeed = 1000;
// Frames shorter than a millisecond are never seen, and shorter still the clip's passes overflow.
constexpr float kMostFps = 1000;

enum class ParamType { Float, Int, Bool, Trigger };
const char* paramTypeName(ParamType type);

struct ParamDef {
  std::string name;
  ParamType type = ParamType::Float;
  float number = 0;  // default of a float or int
  bool flag = false;  // default of a bool
};

struct ClipFrame {
  Sprite sprite;
  float duration = 0.1f;
  float start = 0;  // seconds from the clip's start
};

struct ClipEvent {
  float time = 0;
  std::string method;
  MethodArg arg;
};

enum class CurveProperty { Scale, Alpha };

struct CurveKey {
  float time = 0;
  float value = 0;
};

struct Curve {
  std::string path;  // empty: the animator's own object
  CurveProperty property = CurveProperty::Scale;
  std::vector<CurveKey> keys;  // by time
  float valueAt(float time) const;
};

struct Clip {
  std::string name;
  std::vector<ClipFrame> frames;
  std::vector<Curve> curves;
  std::vector<ClipEvent> events;  // by time
  bool loop = false;
  float length = 0;
  // The frame showing at `time` seconds into a pass (the last one past the end).
  int frameAt(float time) const;
};

enum class CondOp { Greater, Less, Equals, NotEqual, IsTrue, IsFalse, Trigger };

struct Condition {
  int param = -1;
  CondOp op = CondOp::Trigger;
  float value = 0;
};

struct Transition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<Condition> conditions;
  std::optional<float> exitTime;
  bool interrupt = true;
  bool toSelf = false;
};

struct AnimState {
  std::string name;
  int clip = 0;
  float speed = 1;
  int speedParam = -1;  // a float or int parameter multiplying the speed
};

class AnimatorController {
 public:
  // Reads and checks a controller file; throws LoadError naming the file and the entry.
  static std::unique_ptr<AnimatorController> load(const std::string& name, const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  const std::vector<ParamDef>& parameters() const { return params_; }
  const std::vector<Clip>& clips() const { return clips_; }
  const std::vector<AnimState>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  int defaultState() const { return default_; }
  int stateIndex(const std::string& name) const;
  int paramIndex(const std::string& name) const;
  // Any-state transitions first, then the state's own (indices into transitions()).
  const std::vector<int>& candidates(int state) const { return candidates_[size_t(state)]; }

 private:
  std::string name_;
  std::filesystem::path file_;
  std::vector<ParamDef> params_;
  std::vector<Clip> clips_;
  std::vector<AnimState> states_;
  std::vector<Transition> transitions_;
  std::vector<std::vector<int>> candidates_;
  int default_ = 0;
  friend struct ControllerParser;
};

// Controllers by name, from anims/<name>.json in the asset roots (and any
// folders added first, for tests); loaded once and kept.
class AnimatorControllers {
 public:
  static const AnimatorController& get(const std::string& name);  // throws LoadError
  static void addFolder(const std::filesystem::path& folder);
};

// A controller field, named in data.
struct ControllerRef {
  const AnimatorController* controller = nullptr;
  const AnimatorController* get() const { return controller; }
  explicit operator bool() const { return controller != nullptr; }
  bool operator==(const ControllerRef&) const = default;
};

template <>
struct FieldCodec<ControllerRef> {
  static const char* name() { return "animator controller"; }
  static void read(ControllerRef& v, const Json& j, LoadContext& ctx);
  static Json write(const ControllerRef& v) { return v ? Json(v.controller->name()) : Json(); }
};

}  // namespace wf
