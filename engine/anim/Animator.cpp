/*
 * Plays a controller's states on one object: each state names a clip whose frames, curves and
 * events follow the animator's time. bind() must come first, for it ties the controller's
 * parameters to their values through slots_ and enters a state; the playing code then reads
 * everything through those indices. advance() moves time in steps that end at a pass end or an
 * exit time, fires the events crossed, tries transitions and shows the result. Event handlers may
 * call back into the animator, so enter() and bind() bump epoch_, and the loops stop when it has
 * changed. Misuse at run time is reported, while a file with unmatched events or curves is refused
 * on load.
 */
#include "engine/anim/Animator.h"

#include "engine/scene/Limits.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/anim/AnimationSystem.h"
#include "engine/render/Fadable.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace wf {

namespace {
// Slack in seconds of clip time. Summed float steps can land a hair short of a clip's end and must
// still count as reaching it.
constexpr float kEps = 1e-5f;
// Enough for any chain of states through one long frame, and a stop for
// transitions that bounce back and forth on conditions alone.
constexpr int kMaxTransitionsPerStep = 8;
// Past this many clip passes in one step the rest of the time passes without events.
constexpr int kMaxPassesPerStep = 1000;

// Each problem is said once a run.
struct Problems {
  // Keys of what was already said; `list` holds the messages themselves, in the order they came.
  std::set<std::string> seen;
  std::vector<std::string> list;
};

// A function's static is built on first use, so a handler can be set even while other globals are
// still being initialised.
Animator::ProblemHandler& problemHandler() {
  static Animator::ProblemHandler handler;
  return handler;
}
}  // namespace

// The result points into `values`, so adding a parameter may leave it dangling; slots_ holds
// indices for that reason.
AnimatorParameters::Value* AnimatorParameters::find(const std::string& name) {
  for (auto& v : values)
    if (v.name == name) return &v;
  return nullptr;
}

const AnimatorParameters::Value* AnimatorParameters::find(const std::string& name) const {
  for (const auto& v : values)
    if (v.name == name) return &v;
  return nullptr;
}

void FieldCodec<AnimatorParameters>::read(AnimatorParameters& v, const Json& j, LoadContext&) {
  if (!j.is_object()) wrongType("an object of parameter: value", j);
  v.values.clear();
  for (auto it = j.begin(); it != j.end(); ++it) {
    AnimatorParameters::Value value;
    value.name = it.key();
    if (it.value().is_boolean()) value.flag = it.value().get<bool>();
    else if (it.value().is_number()) value.number = floatValue(it.value(), "a number");
    else throw FieldError("parameter \"" + it.key() + "\" must be a number or true/false");
    // The kind is a guess from the way the number is written: 3 is an Int, 3.5 a Float. bind()
    // settles it against the controller's own definition.
    value.type = it.value().is_boolean() ? ParamType::Bool
                 : it.value().is_number_integer() ? ParamType::Int
                                                  : ParamType::Float;
    v.values.push_back(value);
  }
}

Json FieldCodec<AnimatorParameters>::write(const AnimatorParameters& v) {
  Json out = Json::object();
  for (const auto& p : v.values) {
    switch (p.type) {
      case ParamType::Float: out[p.name] = p.number; break;
      // Rounded to a whole number so that it reads back as an Int. A Trigger is written as
      // true/false and comes back as a Bool, which bind() accepts for a trigger.
      case ParamType::Int: out[p.name] = int(std::lround(p.number)); break;
      case ParamType::Bool:
      case ParamType::Trigger: out[p.name] = p.flag; break;
    }
  }
  return out;
}

const std::vector<std::string>& Animator::reportedProblems() { return runState<Problems>().list; }

void Animator::setProblemHandler(ProblemHandler handler) { problemHandler() = std::move(handler); }

// The key, not the text, decides what counts as the same problem: setFloat and setInt misused on
// one parameter of one animator share a key, so the first alone is reported.
void Animator::report(const std::string& key, const std::string& message) const {
  Problems& p = world().runState<Problems>();
  if (!p.seen.insert(key).second) return;
  p.list.push_back(message);
  std::fprintf(stderr, "warning: %s\n", message.c_str());
  if (problemHandler()) problemHandler()(message);
}

std::string Animator::who() const {
  std::string file = ctrl_ ? ctrl_->file().string() : std::string("(no controller)");
  return file + ": Animator on \"" + gameObject().path() + "\"";
}

void Animator::awake() {
  // When setController() has already bound this controller, binding again would throw away the
  // state it is in.
  if (controller && controller.controller != ctrl_) bind();
}

void Animator::onEnable() {
  if (!keepStateOnDisable && ctrl_ && state_ >= 0) {
    // Waiting triggers are dropped so that one set before the object was switched off cannot fire
    // on its return. Floats, ints and bools keep their values.
    for (size_t i = 0; i < ctrl_->parameters().size(); ++i)
      if (ctrl_->parameters()[i].type == ParamType::Trigger) parameters.values[size_t(slots_[i])].flag = false;
    enter(ctrl_->defaultState(), 0);
  }
  if (system_) return;
  if (auto* s = world().system<AnimationSystem>()) s->add(*this);
}

void Animator::onDisable() {
  if (system_) system_->remove(*this);
}

void Animator::setController(const std::string& name) { setController(&AnimatorControllers::get(name)); }

void Animator::setController(const AnimatorController* next) {
  // Setting the controller in use again changes nothing; the state plays on.
  if (next == ctrl_) return;
  // Both must be read before the swap: bind() forgets the state and its time.
  std::string keepState = ctrl_ ? currentState() : std::string();
  float keepTime = normalizedTime();
  controller.controller = next;
  if (!ctrl_) {
    bind();
    return;
  }
  // A swap keeps the state of the same name where it was.
  state = next && next->stateIndex(keepState) >= 0 ? keepState : std::string();
  // bind() starts in `state`, which now names a state the new controller has or is empty, so no
  // missing state is reported for a swap.
  bind();
  // The time kept is a share of the clip, not seconds: halfway through a 1 s clip becomes 1 s into
  // a 2 s one. After a swap to null, ctrl_ is null and nothing is entered.
  if (ctrl_ && !keepState.empty() && ctrl_->stateIndex(keepState) >= 0) enter(ctrl_->stateIndex(keepState), keepTime);
}

// Fills slots_ so that slots_[i] is the place in parameters.values of the controller's parameter
// i. Values that code or data gave earlier are kept where their kind fits; the rest take the
// controller's defaults.
void Animator::bind() {
  ctrl_ = controller.controller;
  slots_.clear();
  // Must be cleared before enter(), which would otherwise look up the old state's number in the
  // new controller.
  state_ = -1;
  ++epoch_;
  if (!ctrl_) return;
  for (const ParamDef& def : ctrl_->parameters()) {
    AnimatorParameters::Value* v = parameters.find(def.name);
    if (!v) {
      parameters.values.push_back({def.name, def.type, true, def.number, def.flag});
      v = &parameters.values.back();
    } else if (!v->typed) {
      // A starting value from data: it must fit the parameter.
      bool fits = v->type == def.type || (def.type == ParamType::Float && v->type == ParamType::Int) ||
                  (def.type == ParamType::Trigger && v->type == ParamType::Bool);
      if (!fits) {
        report(who() + "/param/" + def.name, who() + ": the starting value of parameter \"" + def.name +
                                                 "\" is not a " + paramTypeName(def.type));
        v->number = def.number;
        v->flag = def.flag;
      }
      v->type = def.type;
      // From here on the value counts as settled, and a later bind() compares kinds without
      // reporting a mismatch.
      v->typed = true;
    } else if (v->type != def.type) {
      // Same name, other kind across controllers: the new controller's default.
      v->type = def.type;
      v->number = def.number;
      v->flag = def.flag;
    }
    // An index stays right when a later push_back moves the vector; the pointer would not.
    slots_.push_back(int(v - parameters.values.data()));
  }
  // The values matched above are typed by now, so an untyped one came from data and names no
  // parameter of this controller.
  for (const auto& v : parameters.values)
    if (!v.typed)
      report(who() + "/param/" + v.name, who() + ": the controller has no parameter \"" + v.name + "\"");
  eventsChecked_ = false;
  int start = ctrl_->defaultState();
  if (!state.empty()) {
    int s = ctrl_->stateIndex(state);
    if (s >= 0) start = s;
    else report(who() + "/state/" + state, who() + ": no state \"" + state + "\" to start in");
  }
  enter(start, 0);
}

void Animator::checkEventMethods() {
  eventsChecked_ = true;
  // Event methods can only be checked against the object they play on, once
  // it is complete (code may add components after the animator).
  for (const Clip& clip : ctrl_->clips())
    for (const ClipEvent& e : clip.events) {
      bool found = false;
      // The animator is among these components, so a clip's event may call the animator's own
      // methods.
      for (const auto& c : gameObject().components())
        if (c->type() && c->type()->method(e.method)) found = true;
      if (!found)
        report(who() + "/event/" + e.method,
               who() + ": clip \"" + clip.name + "\" has an event calling \"" + e.method +
                   "\", but no component of the object has that method");
    }
}

// Starts state `s` at `normalized` passes into its clip. With a looping clip of 0.8 s, 2.25 gives
// passes_ = 2 and time_ = 0.2 s; a clip that does not loop is held to its end, so there 2.25 means
// 1.
void Animator::enter(int s, float normalized) {
  // The state being left shows where its curves got to (its end, at an exit time).
  if (state_ >= 0) applyCurves(ctrl_->clips()[size_t(ctrl_->states()[size_t(state_)].clip)]);
  state_ = s;
  // Bumped even when `s` is the state being left, so that an event which restarts its own state is
  // noticed too.
  ++epoch_;
  const Clip& clip = ctrl_->clips()[size_t(ctrl_->states()[size_t(s)].clip)];
  normalized = std::max(0.f, normalized);
  if (clip.loop) {
    // Capped while still a double, since converting a larger value to int is undefined.
    passes_ = int(std::min(std::floor(double(normalized)), double(INT_MAX)));
    time_ = float(std::fmod(double(normalized), 1.0)) * clip.length;
  } else {
    passes_ = 0;
    time_ = std::min(normalized, 1.f) * clip.length;
  }
  state = ctrl_->states()[size_t(s)].name;
  showFrame();
}

void Animator::play(const std::string& stateName, float normalizedTime) {
  if (!ctrl_) {
    // This key leaves out the object, so one message per state name covers a whole run.
    report("play/" + stateName, "Animator on \"" + gameObject().path() + "\": play(\"" + stateName +
                                    "\") without a controller");
    return;
  }
  int s = ctrl_->stateIndex(stateName);
  if (s < 0) {
    report(who() + "/state/" + stateName, who() + ": play(\"" + stateName + "\"): no such state");
    return;
  }
  // Entering the state already playing restarts it at the given time.
  enter(s, normalizedTime);
}

const std::string& Animator::currentState() const {
  // A reference is returned, so the empty name must outlive the call.
  static const std::string none;
  return ctrl_ && state_ >= 0 ? ctrl_->states()[size_t(state_)].name : none;
}

float Animator::normalizedTime() const {
  if (!ctrl_ || state_ < 0) return 0;
  const Clip& clip = ctrl_->clips()[size_t(ctrl_->states()[size_t(state_)].clip)];
  // The reverse of enter(): 2 passes and 0.2 s of a 0.8 s clip give 2.25. A clip of no length
  // counts as played through, which also avoids a division by zero.
  return float(passes_) + (clip.length > 0 ? time_ / clip.length : 1.f);
}

// ---------------------------------------------------------------- parameters

const AnimatorParameters::Value* Animator::param(const std::string& name, ParamType type, const char* what) const {
  return const_cast<Animator*>(this)->param(name, type, what);
}

AnimatorParameters::Value* Animator::param(const std::string& name, ParamType type, const char* what) {
  AnimatorParameters::Value* v = parameters.find(name);
  if (!ctrl_) {
    // Before a controller: remembered for when one comes.
    if (!v) {
      // Marked typed, so a later bind() keeps the value if the kind agrees and otherwise takes the
      // controller's default without a report.
      parameters.values.push_back({name, type, true, 0, false});
      v = &parameters.values.back();
    }
    return v;
  }
  // A value can be left over from an earlier controller, so being in `parameters` is not enough.
  // The kind must match exactly: setFloat on an Int parameter is refused.
  bool known = ctrl_->paramIndex(name) >= 0;
  if (!v || !known || v->type != type) {
    report(who() + "/param/" + name, who() + ": " + what + "(\"" + name + "\"): no " + paramTypeName(type) +
                                         " parameter of that name");
    return nullptr;
  }
  return v;
}

void Animator::setFloat(const std::string& name, float value) {
  if (auto* v = param(name, ParamType::Float, "setFloat")) v->number = value;
}
void Animator::setInt(const std::string& name, int value) {
  // Ints pass through a float, which is exact up to 16,777,216; larger ones may be rounded.
  if (auto* v = param(name, ParamType::Int, "setInt")) v->number = float(value);
}
void Animator::setBool(const std::string& name, bool value) {
  if (auto* v = param(name, ParamType::Bool, "setBool")) v->flag = value;
}
void Animator::setTrigger(const std::string& name) {
  // Stays set until a transition uses it, resetTrigger() clears it or a restart in onEnable()
  // drops it.
  if (auto* v = param(name, ParamType::Trigger, "setTrigger")) v->flag = true;
}
void Animator::resetTrigger(const std::string& name) {
  if (auto* v = param(name, ParamType::Trigger, "resetTrigger")) v->flag = false;
}
float Animator::getFloat(const std::string& name) const {
  auto* v = param(name, ParamType::Float, "getFloat");
  return v ? v->number : 0.f;
}
int Animator::getInt(const std::string& name) const {
  auto* v = param(name, ParamType::Int, "getInt");
  return v ? int(std::lround(v->number)) : 0;
}
bool Animator::getBool(const std::string& name) const {
  auto* v = param(name, ParamType::Bool, "getBool");
  return v && v->flag;
}
bool Animator::hasParameter(const std::string& name) const { return ctrl_ && ctrl_->paramIndex(name) >= 0; }

// ---------------------------------------------------------------- playing

float Animator::stateRate() const {
  const AnimState& st = ctrl_->states()[size_t(state_)];
  float rate = st.speed;
  // A negative parameter counts as 0 and holds the clip still; clips do not play backwards through
  // it.
  if (st.speedParam >= 0) rate *= std::max(0.f, parameters.values[size_t(slots_[size_t(st.speedParam)])].number);
  return rate;
}

bool Animator::conditionHolds(const Condition& c) const {
  const auto& v = parameters.values[size_t(slots_[size_t(c.param)])];
  switch (c.op) {
    case CondOp::Greater: return v.number > c.value;
    case CondOp::Less: return v.number < c.value;
    // Compared exactly, which suits whole numbers; a computed float may miss by a rounding error.
    case CondOp::Equals: return v.number == c.value;
    case CondOp::NotEqual: return v.number != c.value;
    case CondOp::IsTrue: return v.flag;
    case CondOp::IsFalse: return !v.flag;
    case CondOp::Trigger: return v.flag;
  }
  return false;
}

// Takes the first candidate whose timing and conditions all hold, so the order of candidates() is
// their priority.
bool Animator::checkTransitions(bool passEnded) {
  const Clip& clip = ctrl_->clips()[size_t(ctrl_->states()[size_t(state_)].clip)];
  // A looping clip has its time back at 0 when this is called after a pass, so the caller has to
  // say that the pass ended.
  bool atPassEnd = passEnded || (!clip.loop && time_ >= clip.length - kEps);
  float n = normalizedTime();
  for (int ti : ctrl_->candidates(state_)) {
    const Transition& t = ctrl_->transitions()[size_t(ti)];
    // A transition from any state would otherwise restart its own target at every check while its
    // conditions hold.
    if (t.from < 0 && t.to == state_ && !t.toSelf) continue;
    if (t.exitTime && n + 1e-4f < *t.exitTime) continue;
    // Without `interrupt` a transition waits for the end of a pass, even when its exit time came
    // earlier.
    if (!t.interrupt && !atPassEnd) continue;
    bool holds = true;
    for (const Condition& c : t.conditions)
      if (!conditionHolds(c)) {
        holds = false;
        break;
      }
    if (!holds) continue;
    // Triggers are used up only once the whole transition holds; a trigger set while another
    // condition fails stays waiting.
    for (const Condition& c : t.conditions)
      if (c.op == CondOp::Trigger) parameters.values[size_t(slots_[size_t(c.param)])].flag = false;
    enter(t.to, 0);
    return true;
  }
  return false;
}

// Fires the events from `from` up to but not including `to`, so one lying on a step's border fires
// once: at 0.5 it is left by the step 0.4 to 0.5 and fired by 0.5 to 0.6. At a pass end no step
// follows in that pass, hence includeEnd. The early break relies on events sorted by time.
void Animator::fireEvents(const Clip& clip, float from, float to, bool includeEnd) {
  const std::uint64_t epoch = epoch_;
  for (const ClipEvent& e : clip.events) {
    if (e.time < from) continue;
    if (e.time >= to && !includeEnd) break;
    // The handler sees the animator at the event's own time.
    time_ = e.time;
    if (!gameObject().trySendMessage(e.method, e.arg))
      report(who() + "/event/" + e.method, who() + ": clip \"" + clip.name + "\" has an event calling \"" + e.method +
                                               "\", but no component of the object has that method taking that argument");
    // The event moved the animator on (play, a swap) or switched it off.
    if (epoch != epoch_ || !isActiveAndEnabled()) return;
  }
  time_ = to;
}

void Animator::advance(float dt) {
  // Picks up a controller put straight into the field after awake().
  if (!ctrl_ && controller) bind();
  // A speed of 0 stops transitions as well as time: triggers set meanwhile wait.
  if (!ctrl_ || state_ < 0 || speed <= 0 || dt <= 0) return;
  if (!eventsChecked_) checkEventMethods();
  float remaining = dt * speed;
  int transitions = 0;
  auto transition = [&](bool passEnded) {
    if (transitions >= kMaxTransitionsPerStep || !checkTransitions(passEnded)) return false;
    ++transitions;
    return true;
  };
  // Parameters changed since the last frame act before time passes, so the new state gets the
  // whole frame.
  transition(false);
  int passes = 0;
  while (remaining > 0) {
    const Clip& clip = ctrl_->clips()[size_t(ctrl_->states()[size_t(state_)].clip)];
    float rate = stateRate();
    // A still clip would never use up `remaining`, and the step below divides by the rate.
    if (rate <= 0 || clip.length <= 0) break;
    const float len = clip.length;
    if (!clip.loop && time_ >= len) break;  // finished: holds its last frame
    if (passes >= kMaxPassesPerStep) {
      // In doubles: a fast speed parameter on a short clip makes more passes than an int holds.
      double t = double(time_) + double(remaining) * double(rate);
      if (clip.loop) {
        // Jumps the leftover passes at once: with a 0.1 s clip, t = 0.35 adds 3 passes and leaves
        // time_ at 0.05.
        passes_ = int(std::min(double(passes_) + std::floor(t / len), double(INT_MAX)));
        time_ = float(std::fmod(t, len));
      } else {
        time_ = float(std::min(t, double(len)));
      }
      break;
    }
    // Step to the end of this pass, or to an exit time inside it.
    float stop = len;
    // Stopping at an exit time lets its transition happen there rather than at the frame's end.
    // Exit times count passes: 2.5 on a 0.8 s clip stops 0.4 s into the third pass and is skipped
    // before that.
    for (int ti : ctrl_->candidates(state_)) {
      const Transition& t = ctrl_->transitions()[size_t(ti)];
      if (!t.exitTime) continue;
      float at = (*t.exitTime - float(passes_)) * len;
      if (at > time_ + kEps && at < stop) stop = at;
    }
    // `step` is clip time and `remaining` is not yet scaled by the rate. At rate 2, with 0.1 left
    // and 0.05 of clip to the stop, the step is 0.05 and costs 0.025.
    float step = std::min(remaining * rate, stop - time_);
    float from = time_;
    float to = from + step;
    bool passEnded = to >= len - kEps;
    remaining -= step / rate;
    if (passEnded) {
      to = len;
      // A rounding remainder must not begin a sliver of another pass.
      if (remaining < kEps / rate) remaining = 0;
    }
    time_ = to;
    const std::uint64_t epoch = epoch_;
    fireEvents(clip, from, to, passEnded);
    // A handler changed the state or switched the animator off, so `clip` and the times here no
    // longer apply; the rest of the frame's time is dropped.
    if (epoch != epoch_ || !isActiveAndEnabled()) break;
    if (passEnded && clip.loop) {
      // Wrapped before transitions are tried, so after the first pass normalizedTime() is exactly
      // 1 and an exit time of 1 is met.
      time_ = 0;
      if (passes_ < INT_MAX) ++passes_;
      ++passes;
    }
    transition(passEnded);
  }
  showFrame();
}

void Animator::showFrame() {
  if (!ctrl_ || state_ < 0) return;
  const Clip& clip = ctrl_->clips()[size_t(ctrl_->states()[size_t(state_)].clip)];
  if (!clip.curves.empty()) applyCurves(clip);
  if (clip.frames.empty()) return;
  // Looked up on first need, and again at each call while the object has none.
  if (!renderer_) renderer_.reset(getComponent<SpriteRenderer>());
  if (!renderer_) return;
  int f = clip.frameAt(time_);
  // Written only when it differs. A sprite set by other code is replaced the next time the
  // animator shows its frame.
  if (f >= 0 && renderer_->sprite != clip.frames[size_t(f)].sprite) renderer_->sprite = clip.frames[size_t(f)].sprite;
}

void Animator::applyCurves(const Clip& clip) {
  for (const Curve& c : clip.curves) {
    // An empty path means the animator's own object.
    GameObject* target = c.path.empty() ? &gameObject() : gameObject().findChild(c.path);
    if (!target) {
      report(who() + "/curve/" + c.path, who() + ": clip \"" + clip.name + "\" keys \"" + c.path + "\", which is no child");
      continue;
    }
    float v = c.valueAt(time_);
    // Scale is set equally on both axes. Any other property is treated as alpha, and a target
    // without a Fadable is passed over silently.
    if (c.property == CurveProperty::Scale) {
      target->setLocalScale({v, v});
    } else if (auto* faded = target->getComponent<Fadable>()) {
      faded->setAlpha(v);
    }
  }
}

WF_COMPONENT(Animator) {
  WF_FIELDS(controller);
  t.field("speed", &Animator::speed, limits::within(0, kFastestSpeed));
  // `state` works both ways: bind() reads it as the state to start in, and enter() overwrites it
  // with the state playing.
  WF_FIELDS(updateMode, parameters, state, keepStateOnDisable);
  WF_METHODS(Play, SetTrigger, ResetTrigger);
}

}  // namespace wf

namespace wf {
namespace {

// An animator read from a file must find a handler for each of its clips'
// events among its object's components, and each child its curves key, or the
// file does not load.
const bool eventsCheckedOnLoad = [] {
  // Works on the object's description, before code can add components: a handler that code would
  // add later does not count here, and the file is refused.
  registerObjectCheck([](const ObjectDesc& object, const std::string& path, const std::string& file) {
    for (const auto& comp : object.components) {
      if (comp.type->name != "Animator") continue;
      for (const auto& [field, value] : comp.fields) {
        if (field->name != "controller" || !value.is_string()) continue;
        const AnimatorController& ctrl = AnimatorControllers::get(value.get<std::string>());
        for (const Clip& clip : ctrl.clips())
          for (const Curve& c : clip.curves)
            if (!c.path.empty() && !object.findChild(c.path))
              throw LoadError(file + ": object \"" + path + "\", component \"Animator\", field \"controller\": " +
                              "controller \"" + ctrl.name() + "\", clip \"" + clip.name + "\" keys the child \"" +
                              c.path + "\", which the object has not");
        for (const Clip& clip : ctrl.clips())
          for (const ClipEvent& e : clip.events) {
            bool handled = false;
            // Compares method names alone; whether the argument fits shows when the event fires.
            for (const auto& other : object.components) handled = handled || other.type->method(e.method);
            if (!handled)
              throw LoadError(file + ": object \"" + path + "\", component \"Animator\", field \"controller\": " +
                              "controller \"" + ctrl.name() + "\", clip \"" + clip.name + "\" calls \"" + e.method +
                              "\", which no component of the object has");
          }
      }
    }
  });
  // The value exists so that the registration runs while globals are initialised.
  return true;
}();

}  // namespace
}  // namespace wf
