/*
 * Reads the input map from JSON, turning SDL's names for keys, buttons and axes into numbers and
 * key code names into Key values. The keyboard and gamepad tables are filled before the actions,
 * because each action's controls are checked against them. A bad entry throws a LoadError that
 * says where it stands, and no partly filled map is returned.
 */
#include "engine/input/InputMap.h"

#include <SDL.h>

#include "engine/scene/Assets.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {

// Takes one name or a list of them, keeping order and repeats. An empty list gives no codes, while
// null or a number throws.
std::vector<Key> keysOf(const Json& v, const std::string& where) {
  std::vector<Key> out;
  auto one = [&](const Json& name) {
    auto key = name.is_string() ? Input::keyNamed(name.get<std::string>()) : std::nullopt;
    if (!key) throw LoadError(where + ": " + name.dump() + " is not a key code (A, Space, Button16, ...)");
    out.push_back(*key);
  };
  if (v.is_array())
    for (const auto& n : v) one(n);
  else
    one(v);
  return out;
}

const Json& section(const Json& j, const char* key, const std::string& where) {
  // Presence is tested first because reading a missing key from a const Json is undefined. The
  // reference returned points into j, which must outlive it.
  if (!j.contains(key) || !j[key].is_object()) throw LoadError(where + ": \"" + key + "\" must be an object");
  return j[key];
}

}  // namespace

InputMap InputMap::load(const std::filesystem::path& file) {
  Json j = readJsonFile(file);
  const std::string f = file.string();
  InputMap map;
  if (!j.is_object()) throw LoadError(f + ": expected an object");
  for (auto& [name, v] : section(j, "keyboard", f).items()) {
    SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN) throw LoadError(f + ": keyboard: SDL knows no key \"" + name + "\"");
    map.keyboard[code] = keysOf(v, f + ": keyboard \"" + name + "\"");
  }
  const Json& pad = section(j, "gamepad", f);
  for (auto& [name, v] : section(pad, "buttons", f + ": gamepad").items()) {
    auto b = SDL_GameControllerGetButtonFromString(name.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID)
      throw LoadError(f + ": gamepad buttons: SDL knows no controller button \"" + name + "\"");
    map.buttons[b] = keysOf(v, f + ": gamepad button \"" + name + "\"");
  }
  for (auto& [name, v] : section(pad, "axes", f + ": gamepad").items()) {
    // "leftx-" splits into the axis leftx and direction -1. An empty name gets sign 0 and is
    // refused below.
    char sign = name.empty() ? 0 : name.back();
    auto a = SDL_GameControllerGetAxisFromString(name.substr(0, name.size() - 1).c_str());
    if ((sign != '-' && sign != '+') || a == SDL_CONTROLLER_AXIS_INVALID)
      throw LoadError(f + ": gamepad axes: \"" + name + "\" is not an axis and a direction (leftx-, righttrigger+)");
    map.axes[{a, sign == '-' ? -1 : 1}] = keysOf(v, f + ": gamepad axis \"" + name + "\"");
  }
  if (pad.contains("axisThreshold")) {
    const Json& t = pad["axisThreshold"];
    // Both ends are refused: at 0 an axis at rest would already count as pushed in SdlInput::axis.
    // Without the entry the default of 0.5 stays.
    if (!t.is_number() || !(t.get<double>() > 0 && t.get<double>() < 1))
      throw LoadError(f + ": gamepad axisThreshold must be a number between 0 and 1");
    map.axisThreshold = float(t.get<double>());
  }
  if (j.contains("actions")) {
    if (!j["actions"].is_array()) throw LoadError(f + ": \"actions\" must be a list");
    for (const Json& a : j["actions"]) {
      // Built before the checks so that even a malformed action can be shown in the message, by
      // its name or else in full.
      const std::string where = f + ": action " + (a.is_object() && a.contains("name") ? a["name"].dump() : a.dump());
      if (!a.is_object() || !a.contains("name") || !a["name"].is_string())
        throw LoadError(where + ": needs a \"name\"");
      InputAction act;
      act.name = a["name"].get<std::string>();
      auto code = [&](const char* field) {
        // A missing field becomes null, which keysOf() refuses; a list passes if it holds exactly
        // one code.
        auto keys = keysOf(a.value(field, Json()), where + " \"" + field + "\"");
        if (keys.size() != 1) throw LoadError(where + ": \"" + field + "\" is one key code");
        return keys[0];
      };
      act.key = code("key");
      act.button = code("button");
      auto controls = [&](const char* field, auto parse, const auto& table) {
        std::vector<int> out;
        if (!a.contains(field) || !a[field].is_array() || a[field].empty())
          throw LoadError(where + ": \"" + field + "\" must list its controls");
        for (const Json& n : a[field]) {
          int c = n.is_string() ? parse(n.get<std::string>()) : -1;
          // A control must already feed something in the file's table, and the list can't be
          // empty; InputBindings::defaultControl counts on that when it takes the first.
          if (c < 0 || !table.count(c))
            throw LoadError(where + ": " + n.dump() + " is not a control of the \"" + field + "\" map");
          out.push_back(c);
        }
        return out;
      };
      act.keys = controls("keyboard", [](const std::string& n) {
        SDL_Keycode k = SDL_GetKeyFromName(n.c_str());
        // SDLK_UNKNOWN is 0 and would slip past the test for negatives, so it becomes -1.
        return k == SDLK_UNKNOWN ? -1 : int(k);
      }, map.keyboard);
      act.buttons = controls("gamepad", [](const std::string& n) {
        // SDL's invalid button is already -1 and needs no such step.
        return int(SDL_GameControllerGetButtonFromString(n.c_str()));
      }, map.buttons);
      map.actions.push_back(std::move(act));
    }
  }
  return map;
}

const InputMap& InputMap::standard() {
  // Loaded on the first call and kept for the whole program. If loading throws, the next call
  // tries again.
  static const InputMap map = load(Assets::path("input.json"));
  return map;
}

}  // namespace wf
