/*
 * Loads animator controllers from JSON and hands them out by name from a cache that lives as long
 * as the process. A lookup that misses the cache finds the file, folds its chain of bases into one
 * JSON object while noting which file each part came from, and then parses that object into an
 * AnimatorController. The parser reads parameters, clips, states and transitions in that order,
 * because later sections refer to earlier ones by index. Any fault it finds stops the load with a
 * LoadError naming the file and entry to blame, and nothing is cached for that name.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/scene/Assets.h"
#include "engine/scene/Limits.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Template.h"

namespace wf {

// Uses the same four words that ControllerParser::parameters accepts as types. The "?" is reached
// only by a value outside the enum.
const char* paramTypeName(ParamType type) {
  switch (type) {
    case ParamType::Float: return "float";
    case ParamType::Int: return "int";
    case ParamType::Bool: return "bool";
    case ParamType::Trigger: return "trigger";
  }
  return "?";
}

// Relies on frame starts in rising order, as ControllerParser::clip fills them in. With starts 0,
// 0.1 and 0.2, a time of 0.15 makes upper_bound stop at index 2, so the result is 1. A time past
// the end gives the last frame, and -1 means the clip has only curves.
int Clip::frameAt(float time) const {
  if (frames.empty()) return -1;
  // Frames are few; the last one whose start is not after `time`.
  auto it = std::upper_bound(frames.begin(), frames.end(), time,
                             [](float t, const ClipFrame& f) { return t < f.start; });
  // A time before the first start still shows frame 0, since -1 is kept for a clip without frames.
  if (it == frames.begin()) return 0;
  return int(it - frames.begin()) - 1;
}

// Interpolates in a straight line between keys and holds the first or last value outside them.
// There must be at least one key, which ControllerParser::curves ensures.
float Curve::valueAt(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (time < keys[i].time) {
      const CurveKey &a = keys[i - 1], &b = keys[i];
      // With keys (0, 1) and (0.5, 2), time 0.25 gives 1 + 1 * 0.25 / 0.5 = 1.5. The divisor can't
      // be zero because the parser refuses keys whose times don't rise.
      return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
    }
  return keys.back().value;
}

// Returns -1 for an unknown name; the parser turns that into a load error, so stored state indexes
// are valid.
int AnimatorController::stateIndex(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

int AnimatorController::paramIndex(const std::string& name) const {
  for (size_t i = 0; i < params_.size(); ++i)
    if (params_[i].name == name) return int(i);
  return -1;
}

namespace {

// A static inside a function is built on first use, so a call made during start-up of another
// source file still finds it ready.
std::vector<std::filesystem::path>& extraFolders() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

// Each controller sits behind a unique_ptr and no entry is removed here, so the references and
// pointers handed out stay valid as the map grows.
std::map<std::string, std::unique_ptr<AnimatorController>>& cache() {
  static std::map<std::string, std::unique_ptr<AnimatorController>> controllers;
  return controllers;
}

// Joining a path that starts with "/" would replace the folder instead of extending it, and ".."
// could climb out of it. The test is on the plain text, so "a..b" is refused too, while "ui/panel"
// passes here.
bool safeName(const std::string& name) {
  return !name.empty() && name.find("..") == std::string::npos && name.front() != '/';
}

// Added folders are searched before the game's assets, so a file there replaces an asset of the
// same name. An empty path means not found, and callers must test for it.
std::filesystem::path findFile(const std::string& name) {
  // With an error code, exists() reports a folder it can't read as not found instead of throwing.
  std::error_code unreadable;
  for (const auto& f : extraFolders())
    if (std::filesystem::exists(f / (name + ".json"), unreadable)) return f / (name + ".json");
  if (Assets::exists("anims/" + name + ".json")) return Assets::path("anims/" + name + ".json");
  return {};
}

// These sections combine with the base entry by entry. Other keys are replaced whole, so a
// controller that lists a single transition drops all those of its base.
bool mergesEntries(const std::string& key) { return key == "parameters" || key == "clips" || key == "states"; }

// Which file each part of a folded controller came from, so that a fault in a
// base is blamed on the base: "clips/Run" for an entry of a merged section,
// "transitions" for a key taken whole.
struct Origins {
  std::map<std::string, std::string> files;
  std::string main;

  // Looks for the entry first, then its section, then the main file. If a base defines clips Run
  // and Idle and the derived file redefines Run, Run is blamed on the derived file, while Idle and
  // the section itself are blamed on the base.
  const std::string& of(const std::string& section, const std::string& entry = {}) const {
    if (auto it = files.find(section + "/" + entry); !entry.empty() && it != files.end()) return it->second;
    if (auto it = files.find(section); it != files.end()) return it->second;
    return main;
  }
  void take(const std::string& key, const Json& value, const std::string& file) {
    std::string prefix = key + "/";
    // A value taken whole replaces the old entries, so their origins must go too. The map is
    // sorted, so keys with this prefix lie side by side and the loop can stop at the first one
    // without it.
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.starts_with(prefix);) it = files.erase(it);
    files[key] = file;
    if (mergesEntries(key) && value.is_object())
      for (auto e = value.begin(); e != value.end(); ++e) files[prefix + e.key()] = file;
  }
};

// The file's JSON with its base (and the base's base) folded in.
Json resolved(const std::filesystem::path& file, std::set<std::string>& seen, Origins& origins) {
  Json j = readJsonFile(file);
  if (!j.is_object()) throw LoadError(file.string() + ": a controller must be a JSON object");
  // The end of the chain: with no base left, each key belongs to this file.
  if (!j.contains("base")) {
    for (auto it = j.begin(); it != j.end(); ++it) origins.take(it.key(), it.value(), file.string());
    return j;
  }
  const Json& b = j["base"];
  // The name is checked before findFile builds a path from it.
  if (!b.is_string() || !safeName(b.get<std::string>()) || !fileNameProblem(b.get<std::string>()).empty())
    throw LoadError(file.string() + ": \"base\" must name another controller");
  std::string baseName = b.get<std::string>();
  // load() puts the requested name in the set first, so a chain such as A, B, A fails here instead
  // of recursing without end.
  if (!seen.insert(baseName).second) throw LoadError(file.string() + ": base \"" + baseName + "\" includes itself");
  auto baseFile = findFile(baseName);
  if (baseFile.empty()) throw LoadError(file.string() + ": no controller named \"" + baseName + "\" for \"base\"");
  // The base is resolved first, so that this file's values and origins are written over it. Deeper
  // bases go in before nearer ones.
  Json out = resolved(baseFile, seen, origins);
  for (auto it = j.begin(); it != j.end(); ++it) {
    // Copied into the result, "base" would be refused by parse() as an unknown key.
    if (it.key() == "base") continue;
    // Merging goes one level deep and needs an object on both sides. An entry is replaced whole: a
    // state redefined with only a "speed" loses the "clip" its base gave it and falls back to the
    // clip of its own name.
    if (mergesEntries(it.key()) && it.value().is_object() && out.contains(it.key()) && out[it.key()].is_object()) {
      for (auto e = it.value().begin(); e != it.value().end(); ++e) {
        out[it.key()][e.key()] = e.value();
        // Only the entry changes its origin; the section keeps the one it had from the base.
        origins.files[it.key() + "/" + e.key()] = file.string();
      }
    } else {
      out[it.key()] = it.value();
      origins.take(it.key(), it.value(), file.string());
    }
  }
  return out;
}

// "run3..6": the frames run3, run4, run5 and run6 (or downwards, "run6..3").
struct FrameRange {
  // The numbers stay as text so that addFrames can limit their length before converting them.
  std::string prefix, first, last;
};
// Reads backwards from the end: digits, "..", digits, and whatever is left is the prefix. In
// "run3..6" the last number starts at 6, the dots at 4 and the first number at 3. Text of another
// shape gives nullopt and is then taken as a plain sprite name.
std::optional<FrameRange> frameRange(const std::string& s) {
  auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
  std::size_t lastStart = s.size();
  while (lastStart > 0 && isDigit(s[lastStart - 1])) --lastStart;
  // The length test comes before the subtraction, which would wrap around on an unsigned value
  // below 2.
  if (lastStart == s.size() || lastStart < 2 || s.compare(lastStart - 2, 2, "..") != 0) return std::nullopt;
  std::size_t firstEnd = lastStart - 2, firstStart = firstEnd;
  while (firstStart > 0 && isDigit(s[firstStart - 1])) --firstStart;
  if (firstStart == firstEnd) return std::nullopt;
  return FrameRange{s.substr(0, firstStart), s.substr(firstStart, firstEnd - firstStart),
                    s.substr(lastStart)};
}

// Only the comparisons for floats and ints have names in the data. For bools and triggers,
// condition() picks the operator from the parameter's type.
const std::pair<const char*, CondOp> kOps[] = {{"Greater", CondOp::Greater},
                                               {"Less", CondOp::Less},
                                               {"Equals", CondOp::Equals},
                                               {"NotEqual", CondOp::NotEqual}};

}  // namespace

// Fills the controller in place, section by section. fail() reports whatever `file` holds, so each
// section, and each entry that may come from another file, must set it before its checks.
struct ControllerParser {
  const Origins& origins;
  std::string file;  // of the part being read
  std::string atlas;
  AnimatorController& c;
  // Holds only clips from the "clips" section. A clip written inside a state isn't entered, so no
  // other state can refer to it by name.
  std::map<std::string, int> clipIndex;

  [[noreturn]] void fail(const std::string& entry, const std::string& problem) const {
    throw LoadError(file + ": " + entry + ": " + problem);
  }

  // Turns a conversion fault, which knows only the value, into a LoadError that also names the
  // file, entry and key.
  float number(const Json& j, const std::string& entry, const std::string& key) const {
    if (!j.is_number()) fail(entry, "\"" + key + "\" must be a number, not " + jsonTypeName(j));
    try {
      return floatValue(j, "a number");
    } catch (const FieldError& e) {
      fail(entry, "\"" + key + "\": " + e.what());
    }
  }
  int whole(const Json& j, const std::string& entry, const std::string& key) const {
    try {
      return intValue(j, "a whole number");
    } catch (const FieldError& e) {
      fail(entry, "\"" + key + "\": " + e.what());
    }
  }

  // An unknown key is an error, so a misspelt setting stops the load instead of being silently
  // ignored.
  void checkKey(const std::string& key, std::initializer_list<const char*> allowed, const std::string& entry) const {
    if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end())
      fail(entry, "unknown key \"" + key + "\"");
  }
  void checkKeys(const Json& j, std::initializer_list<const char*> allowed, const std::string& entry) const {
    for (auto it = j.begin(); it != j.end(); ++it) checkKey(it.key(), allowed, entry);
  }

  // A name with a slash already carries its atlas. Otherwise the atlas is put in front: "run3"
  // with atlas "hero" becomes "hero/run3".
  Sprite sprite(const std::string& name, const std::string& atlasName, const std::string& entry) const {
    std::string full = name;
    if (name.find('/') == std::string::npos) {
      if (atlasName.empty()) fail(entry, "sprite \"" + shownName(name) + "\" needs \"<atlas>/\" (or set \"atlas\")");
      full = atlasName + "/" + name;
    }
    try {
      return Sprite::named(full);
    } catch (const LoadError& e) {
      fail(entry, e.what());
    }
  }

  // Accepts the short form "Speed": "float" or an object with "type" and an optional "default". A
  // parameter's position in the list is the index that conditions and states store.
  void parameters(const Json& j) {
    file = origins.of("parameters");
    if (!j.is_object()) fail("parameters", "must be an object of name: type");
    for (auto it = j.begin(); it != j.end(); ++it) {
      file = origins.of("parameters", it.key());
      const std::string entry = "parameter \"" + it.key() + "\"";
      ParamDef p;
      p.name = it.key();
      const Json* typeJson = &it.value();
      const Json* def = nullptr;
      if (it.value().is_object()) {
        checkKeys(it.value(), {"type", "default"}, entry);
        if (!it.value().contains("type")) fail(entry, "needs a \"type\"");
        typeJson = &it.value()["type"];
        if (it.value().contains("default")) def = &it.value()["default"];
      }
      // A type that isn't a string becomes empty text, which ends in the same error as an unknown
      // word.
      std::string type = typeJson->is_string() ? typeJson->get<std::string>() : "";
      if (type == "float") p.type = ParamType::Float;
      else if (type == "int") p.type = ParamType::Int;
      else if (type == "bool") p.type = ParamType::Bool;
      else if (type == "trigger") p.type = ParamType::Trigger;
      else fail(entry, "the type must be float, int, bool or trigger");
      // The value must suit the type: a float accepts 2 as well as 2.5, an int refuses 2.5, and a
      // trigger can't have a default because no branch accepts one.
      if (def) {
        if (p.type == ParamType::Bool && def->is_boolean()) p.flag = def->get<bool>();
        else if (p.type == ParamType::Int && def->is_number_integer()) p.number = float(whole(*def, entry, "default"));
        else if (p.type == ParamType::Float && def->is_number()) p.number = number(*def, entry, "default");
        else fail(entry, "the default does not fit the type " + type);
      }
      c.params_.push_back(p);
    }
  }

  // Takes a sprite name, a range or an object, and may add several frames. The start of 0 is a
  // placeholder that clip() replaces once all frames are in.
  void addFrames(Clip& clip, const Json& f, float duration, const std::string& atlasName, const std::string& entry) {
    if (f.is_string()) {
      const std::string s = f.get<std::string>();
      if (auto range = frameRange(s)) {
        // A range names frames the atlas has; a few thousand is already far more.
        if (range->first.size() > 5 || range->last.size() > 5) fail(entry, "the frame range \"" + s + "\" is too long");
        // Five digits at most always fit an int, so stoi can't overflow. Leading zeros are lost:
        // "run03..05" asks for run3, run4 and run5.
        int a = std::stoi(range->first), b = std::stoi(range->last);
        int step = a <= b ? 1 : -1;
        // The end is tested after the frame is added, so both ends are included, counting down
        // works, and "run4..4" gives one frame.
        for (int i = a;; i += step) {
          clip.frames.push_back({sprite(range->prefix + std::to_string(i), atlasName, entry), duration, 0});
          if (i == b) break;
        }
        return;
      }
      clip.frames.push_back({sprite(s, atlasName, entry), duration, 0});
      return;
    }
    if (f.is_object()) {
      checkKeys(f, {"sprite", "duration"}, entry);
      if (!f.contains("sprite") || !f["sprite"].is_string()) fail(entry, "a frame needs a \"sprite\"");
      float d = f.contains("duration") ? number(f["duration"], entry, "duration") : duration;
      clip.frames.push_back({sprite(f["sprite"].get<std::string>(), atlasName, entry), d, 0});
      return;
    }
    fail(entry, "a frame is a sprite name or {\"sprite\", \"duration\"}");
  }

  // The order matters: frames get their starts first, then curves can extend the length, and
  // events come last because they are checked against both.
  Clip clip(const std::string& name, const Json& j, const std::string& entry) {
    if (!j.is_object()) fail(entry, "must be an object with \"frames\"");
    checkKeys(j, {"frames", "curves", "loop", "fps", "frameDuration", "events", "atlas"}, entry);
    Clip clip;
    clip.name = name;
    if (j.contains("loop")) {
      if (!j["loop"].is_boolean()) fail(entry, "\"loop\" must be true or false");
      clip.loop = j["loop"].get<bool>();
    }
    float duration = 0.1f;
    if (j.contains("fps")) {
      float fps = number(j["fps"], entry, "fps");
      // Written as a negated range so that a value which compares false with everything is refused
      // too.
      if (!(fps > 0 && fps <= kMostFps))
        fail(entry, "\"fps\" must be above 0 and at most " + std::to_string(int(kMostFps)));
      duration = 1 / fps;
    }
    // Comes after "fps", so it wins when both are given. A frame's own "duration" in turn
    // overrides this one.
    if (j.contains("frameDuration")) duration = number(j["frameDuration"], entry, "frameDuration");
    std::string atlasName = atlas;
    if (j.contains("atlas")) {
      if (!j["atlas"].is_string()) fail(entry, "\"atlas\" must be a name");
      atlasName = j["atlas"].get<std::string>();
    }
    bool hasFrames = j.contains("frames"), hasCurves = j.contains("curves");
    // "frames", when present, must be a list with something in it, even if there are curves. Only
    // a clip with "curves" may leave it out.
    if (hasFrames ? !j["frames"].is_array() || j["frames"].empty() : !hasCurves)
      fail(entry, "needs a list of \"frames\" or of \"curves\"");
    if (hasFrames)
      for (size_t i = 0; i < j["frames"].size(); ++i)
        addFrames(clip, j["frames"][i], duration, atlasName, entry + " frame " + std::to_string(i));
    float t = 0;
    for (size_t i = 0; i < clip.frames.size(); ++i) {
      // This covers durations from every source, including those set on single frames, and so
      // keeps zero and negative ones out of the running sum. Durations 0.1, 0.1 and 0.2 give
      // starts 0, 0.1 and 0.2.
      if (!(clip.frames[i].duration >= 1 / kMostFps))
        fail(entry + " frame " + std::to_string(i), "the duration must be at least " + limits::number(1 / kMostFps) + " s");
      clip.frames[i].start = t;
      t += clip.frames[i].duration;
    }
    if (hasCurves) curves(clip, j["curves"], entry);
    // The length is the later of the frames' end and the last curve key. Frames lasting 0.4 s with
    // a curve ending at 1 s make a clip of 1 s, and frameAt keeps giving the last frame for the
    // rest.
    for (const Curve& c : clip.curves) t = std::max(t, c.keys.back().time);
    clip.length = t;
    if (j.contains("events")) {
      if (!j["events"].is_array()) fail(entry, "\"events\" must be a list");
      for (size_t i = 0; i < j["events"].size(); ++i) {
        const Json& e = j["events"][i];
        const std::string where = entry + " event " + std::to_string(i);
        if (!e.is_object()) fail(where, "an event is {\"time\" or \"frame\", \"method\", \"arg\"}");
        checkKeys(e, {"time", "frame", "method", "arg"}, where);
        ClipEvent ev;
        if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty())
          fail(where, "needs a \"method\" name");
        ev.method = e["method"].get<std::string>();
        // "frame" wins if "time" is given too. A clip with only curves has no frames, so any frame
        // number is refused there.
        if (e.contains("frame")) {
          if (!e["frame"].is_number_integer()) fail(where, "\"frame\" must be a frame number");
          int f = whole(e["frame"], where, "frame");
          if (f < 0 || size_t(f) >= clip.frames.size())
            fail(where, "frame " + std::to_string(f) + " is not in the clip (" + std::to_string(clip.frames.size()) +
                            " frames)");
          ev.time = clip.frames[size_t(f)].start;
        } else if (e.contains("time")) {
          ev.time = number(e["time"], where, "time");
        } else {
          fail(where, "needs a \"time\" or a \"frame\"");
        }
        // Adding up durations leaves rounding errors, so a time meant as the very end may lie just
        // past it. With a length of 0.999995, a time of 1 is within the tolerance and is then
        // stored as 0.999995.
        if (ev.time < 0 || ev.time > clip.length + 1e-5f)
          fail(where, "time " + std::to_string(ev.time) + " s is outside the clip (" + std::to_string(clip.length) +
                          " s)");
        ev.time = std::min(ev.time, clip.length);
        if (e.contains("arg")) {
          const Json& a = e["arg"];
          // Integers are tested first because is_number() accepts them too: 1 is passed as an int
          // and 1.0 as a float.
          if (a.is_number_integer()) ev.arg = whole(a, where, "arg");
          else if (a.is_number()) ev.arg = number(a, where, "arg");
          else if (a.is_string()) ev.arg = a.get<std::string>();
          else if (a.is_boolean()) ev.arg = a.get<bool>();
          else fail(where, "\"arg\" must be an int, float, string or bool");
        }
        clip.events.push_back(std::move(ev));
      }
      // Stable, so events at the same time keep the order in which the data lists them.
      std::stable_sort(clip.events.begin(), clip.events.end(),
                       [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    return clip;
  }

  void curves(Clip& clip, const Json& j, const std::string& entry) {
    if (!j.is_array() || j.empty()) fail(entry, "\"curves\" must be a list of {\"path\", \"property\", \"keys\"}");
    for (size_t i = 0; i < j.size(); ++i) {
      const Json& cj = j[i];
      const std::string where = entry + " curve " + std::to_string(i);
      if (!cj.is_object()) fail(where, "a curve is {\"path\", \"property\", \"keys\"}");
      checkKeys(cj, {"path", "property", "keys"}, where);
      Curve curve;
      if (cj.contains("path")) {
        if (!cj["path"].is_string()) fail(where, "\"path\" must be a child's name or path");
        curve.path = cj["path"].get<std::string>();
      }
      // Checked before value(), which would throw the JSON library's own type error without naming
      // the curve. A missing property becomes empty text and fails below.
      if (cj.contains("property") && !cj["property"].is_string())
        fail(where, "\"property\" must be \"scale\" or \"alpha\", not " + jsonTypeName(cj["property"]));
      std::string property = cj.value("property", "");
      if (property == "scale") curve.property = CurveProperty::Scale;
      else if (property == "alpha") curve.property = CurveProperty::Alpha;
      else fail(where, "\"property\" must be \"scale\" or \"alpha\"");
      if (!cj.contains("keys") || !cj["keys"].is_array() || cj["keys"].empty())
        fail(where, "needs a list of \"keys\" [time, value]");
      for (const Json& k : cj["keys"]) {
        if (!k.is_array() || k.size() != 2) fail(where, "a key is [time, value]");
        CurveKey key{number(k[0], where, "time"), number(k[1], where, "value")};
        if (key.time < 0) fail(where, "a key's time must not be below 0");
        // Equal times are refused as well, since Curve::valueAt divides by the gap between
        // neighbouring keys.
        if (!curve.keys.empty() && key.time <= curve.keys.back().time)
          fail(where, "the keys' times must rise");
        curve.keys.push_back(key);
      }
      clip.curves.push_back(std::move(curve));
    }
  }

  void clips(const Json& j) {
    file = origins.of("clips");
    if (!j.is_object()) fail("clips", "must be an object of name: clip");
    for (auto it = j.begin(); it != j.end(); ++it) {
      file = origins.of("clips", it.key());
      // Taken before the clip is added, so the current size is the index it will get.
      clipIndex[it.key()] = int(c.clips_.size());
      c.clips_.push_back(clip(it.key(), it.value(), "clip \"" + it.key() + "\""));
    }
  }

  // Only floats and ints can scale the speed. The lookup needs the parameters to be parsed
  // already.
  int numericParam(const Json& j, const std::string& entry) const {
    if (!j.is_string()) fail(entry, "\"speedParameter\" must name a parameter");
    int p = c.paramIndex(j.get<std::string>());
    if (p < 0) fail(entry, "no parameter \"" + j.get<std::string>() + "\"");
    ParamType t = c.params_[size_t(p)].type;
    if (t != ParamType::Float && t != ParamType::Int) fail(entry, "the speed parameter must be a float or an int");
    return p;
  }

  void states(const Json& j) {
    file = origins.of("states");
    if (!j.is_object() || j.empty()) fail("states", "must be an object of name: state, with at least one state");
    for (auto it = j.begin(); it != j.end(); ++it) {
      file = origins.of("states", it.key());
      const std::string entry = "state \"" + it.key() + "\"";
      const Json& s = it.value();
      if (!s.is_object()) fail(entry, "must be an object");
      checkKeys(s, {"clip", "speed", "speedParameter"}, entry);
      AnimState st;
      st.name = it.key();
      // Without "clip", the state plays the clip of its own name. A string names another clip, and
      // anything else is read as a clip written in place.
      if (!s.contains("clip") || s["clip"].is_string()) {
        std::string clipName = s.contains("clip") ? s["clip"].get<std::string>() : it.key();
        auto found = clipIndex.find(clipName);
        if (found == clipIndex.end()) fail(entry, "no clip \"" + clipName + "\"");
        st.clip = found->second;
      } else {
        // The clip in place takes the state's name and is appended after the shared ones, so
        // indexes already given out don't move.
        st.clip = int(c.clips_.size());
        c.clips_.push_back(clip(it.key(), s["clip"], entry + " clip"));
      }
      if (s.contains("speed")) {
        st.speed = number(s["speed"], entry, "speed");
        if (st.speed < 0 || st.speed > kFastestSpeed) fail(entry, "\"speed\" must be from 0 to " + std::to_string(int(kFastestSpeed)));
      }
      if (s.contains("speedParameter")) st.speedParam = numericParam(s["speedParameter"], entry);
      c.states_.push_back(st);
    }
  }

  int stateRef(const Json& j, const std::string& entry, const char* key) const {
    if (!j.contains(key) || !j[key].is_string()) fail(entry, std::string("needs \"") + key + "\", a state name");
    int s = c.stateIndex(j[key].get<std::string>());
    if (s < 0) fail(entry, std::string("\"") + key + "\": no state \"" + j[key].get<std::string>() + "\"");
    return s;
  }

  // Reduces the list and object forms to a name, an operator and a value, then lets the
  // parameter's type decide which of them must be present. ["Jump"] suits a trigger, ["Grounded",
  // true] a bool and ["Speed", "Greater", 0.1] a number.
  Condition condition(const Json& j, const std::string& entry) const {
    std::string param, op;
    const Json* value = nullptr;
    if (j.is_array() && !j.empty() && j.size() <= 3 && j[0].is_string()) {
      param = j[0].get<std::string>();
      if (j.size() == 2) value = &j[1];
      if (j.size() == 3) {
        if (!j[1].is_string()) fail(entry, "the operator must be a name");
        op = j[1].get<std::string>();
        value = &j[2];
      }
    } else if (j.is_object() && j.contains("param") && j["param"].is_string()) {
      checkKeys(j, {"param", "op", "value"}, entry);
      param = j["param"].get<std::string>();
      if (j.contains("op")) {
        if (!j["op"].is_string()) fail(entry, "the operator must be a name");
        op = j["op"].get<std::string>();
      }
      if (j.contains("value")) value = &j["value"];
    } else {
      fail(entry, "a condition is [param], [param, true|false] or [param, op, value]");
    }
    Condition cond;
    cond.param = c.paramIndex(param);
    if (cond.param < 0) fail(entry, "no parameter \"" + param + "\"");
    ParamType type = c.params_[size_t(cond.param)].type;
    switch (type) {
      case ParamType::Trigger:
        if (value || !op.empty()) fail(entry, "the trigger \"" + param + "\" takes no operator or value");
        cond.op = CondOp::Trigger;
        break;
      case ParamType::Bool:
        if (!op.empty() || !value || !value->is_boolean())
          fail(entry, "the bool \"" + param + "\" is tested with true or false");
        cond.op = value->get<bool>() ? CondOp::IsTrue : CondOp::IsFalse;
        break;
      case ParamType::Int:
      case ParamType::Float: {
        // A missing operator is empty text and matches no name, so ["Speed", 1] is refused here.
        auto found = std::find_if(std::begin(kOps), std::end(kOps), [&](const auto& o) { return op == o.first; });
        if (found == std::end(kOps))
          fail(entry, "\"" + param + "\" needs an operator: Greater, Less, Equals or NotEqual");
        if (!value || !value->is_number()) fail(entry, "\"" + param + "\" is compared with a number");
        if (type == ParamType::Int && !value->is_number_integer())
          fail(entry, "the int \"" + param + "\" is compared with an integer");
        cond.op = found->second;
        cond.value = number(*value, entry, param);
        break;
      }
    }
    return cond;
  }

  void transitions(const Json& j) {
    file = origins.of("transitions");
    if (!j.is_array()) fail("transitions", "must be a list");
    for (size_t i = 0; i < j.size(); ++i) {
      const Json& t = j[i];
      const std::string entry = "transition " + std::to_string(i);
      if (!t.is_object()) fail(entry, "must be an object");
      checkKeys(t, {"from", "to", "when", "exitTime", "interrupt", "toSelf"}, entry);
      Transition tr;
      // "any" is reserved: it stands for every state, stored as -1, even if a state has that name.
      if (t.contains("from") && t["from"].is_string() && t["from"].get<std::string>() == "any") tr.from = -1;
      else tr.from = stateRef(t, entry, "from");
      tr.to = stateRef(t, entry, "to");
      if (t.contains("when")) {
        if (!t["when"].is_array()) fail(entry, "\"when\" must be a list of conditions");
        for (size_t k = 0; k < t["when"].size(); ++k)
          tr.conditions.push_back(condition(t["when"][k], entry + " condition " + std::to_string(k)));
      }
      if (t.contains("exitTime")) {
        tr.exitTime = number(t["exitTime"], entry, "exitTime");
        if (*tr.exitTime < 0) fail(entry, "\"exitTime\" can't be below 0");
      }
      // The types are checked first because value() with a default throws on a wrong type, and
      // that error wouldn't name the transition.
      for (const char* key : {"interrupt", "toSelf"})
        if (t.contains(key) && !t[key].is_boolean()) fail(entry, std::string("\"") + key + "\" must be true or false");
      tr.interrupt = t.value("interrupt", true);
      tr.toSelf = t.value("toSelf", false);
      // With neither, the transition would have nothing to wait for.
      if (tr.conditions.empty() && !tr.exitTime) fail(entry, "needs conditions (\"when\") or an \"exitTime\"");
      c.transitions_.push_back(std::move(tr));
    }
  }

  // Parameters must precede clips in states, and states must precede transitions, since each name
  // is looked up in lists already filled.
  void parse(const Json& j) {
    // All keys are checked before any section is read, so a misspelt section name is reported
    // against the file that holds it.
    for (auto it = j.begin(); it != j.end(); ++it) {
      file = origins.of(it.key());
      checkKey(it.key(), {"atlas", "parameters", "clips", "states", "default", "transitions"}, "the controller");
    }
    file = origins.of("atlas");
    if (j.contains("atlas")) {
      if (!j["atlas"].is_string()) fail("atlas", "must be an atlas name");
      atlas = j["atlas"].get<std::string>();
    }
    if (j.contains("parameters")) parameters(j["parameters"]);
    if (j.contains("clips")) clips(j["clips"]);
    file = origins.of("states");
    if (!j.contains("states")) fail("states", "missing");
    states(j["states"]);
    file = origins.of("default");
    if (j.contains("default")) {
      if (!j["default"].is_string()) fail("default", "must be a state name");
      c.default_ = c.stateIndex(j["default"].get<std::string>());
      if (c.default_ < 0) fail("default", "no state \"" + j["default"].get<std::string>() + "\"");
    } else if (c.states_.size() == 1) {
      c.default_ = 0;
    } else {
      fail("default", "missing: name the state to start in");
    }
    if (j.contains("transitions")) transitions(j["transitions"]);
    // Lists for each state the transitions that can leave it: those from any state first, then its
    // own, each group in data order. With 0 from Idle, 1 from any and 2 from Run, Idle gets 1, 0
    // and Run gets 1, 2.
    c.candidates_.assign(c.states_.size(), {});
    for (size_t s = 0; s < c.states_.size(); ++s) {
      for (size_t t = 0; t < c.transitions_.size(); ++t)
        if (c.transitions_[t].from < 0) c.candidates_[s].push_back(int(t));
      for (size_t t = 0; t < c.transitions_.size(); ++t)
        if (c.transitions_[t].from == int(s)) c.candidates_[s].push_back(int(t));
    }
  }
};

// The controller stays in the unique_ptr until parsing ends, so a failed load frees the
// half-filled object.
std::unique_ptr<AnimatorController> AnimatorController::load(const std::string& name,
                                                             const std::filesystem::path& file) {
  auto c = std::make_unique<AnimatorController>();
  c->name_ = name;
  c->file_ = file;
  std::set<std::string> seen{name};
  Origins origins;
  origins.main = file.string();
  Json j = resolved(file, seen, origins);
  ControllerParser parser{origins, file.string(), "", *c, {}};
  try {
    parser.parse(j);
  } catch (const nlohmann::json::exception& e) {
    // A shape no check above foresaw is still this file's fault.
    throw LoadError(file.string() + ": " + e.what());
  }
  return c;
}

// The cache is asked first, so a name is checked and its file read only until it has loaded once.
// A failed load throws before emplace, and the next call tries again.
const AnimatorController& AnimatorControllers::get(const std::string& name) {
  auto& c = cache();
  auto it = c.find(name);
  if (it != c.end()) return *it->second;
  if (std::string problem = fileNameProblem(name); !problem.empty()) throw LoadError("no animator controller: " + problem);
  if (!safeName(name)) throw LoadError("no animator controller named \"" + name + "\"");
  auto file = findFile(name);
  if (file.empty())
    throw LoadError("no animator controller named \"" + name + "\" (looked for anims/" + name + ".json)");
  auto loaded = AnimatorController::load(name, file);
  return *c.emplace(name, std::move(loaded)).first->second;
}

// Goes in front, so the folder added last is searched first. Controllers already cached aren't
// read again, so a folder must be added before the names it replaces are first requested.
void AnimatorControllers::addFolder(const std::filesystem::path& folder) {
  extraFolders().insert(extraFolders().begin(), folder);
}

// Null clears the reference. A name loads the controller at once if needed, so a fault in its file
// shows up while this field is read.
void FieldCodec<ControllerRef>::read(ControllerRef& v, const Json& j, LoadContext&) {
  if (j.is_null()) {
    v = {};
    return;
  }
  if (!j.is_string()) wrongType("an animator controller name or null", j);
  try {
    v.controller = &AnimatorControllers::get(j.get<std::string>());
  } catch (const LoadError& e) {
    // Passes the message on as a FieldError, the type that value conversions throw elsewhere in
    // this code.
    throw FieldError(e.what());
  }
}

}  // namespace wf
