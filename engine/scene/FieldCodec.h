#pragma once
// How field values are read from data and written to the dump. A module that
// brings its own field type (sprites, clips, templates, masks) specialises
// FieldCodec for it.
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/LoadError.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace wf {

using Json = nlohmann::json;
class GameObject;
class Component;
class World;

// Where a value is being read, for error messages and for object references.
struct LoadContext {
  std::string file;
  std::string object;
  std::string component;
  std::string field;
  // Root of the template copy being built: references without a leading "/"
  // resolve inside it. Null in a scene, where every path is scene-wide.
  GameObject* refRoot = nullptr;
  World* world = nullptr;
  // Reference assignments run after the whole tree exists; null while only
  // checking a file's values.
  std::vector<std::function<void()>>* fixups = nullptr;

  std::string where() const;
  [[noreturn]] void fail(const std::string& problem) const;
};

// Queues the resolution of a reference path; `assign` gets the object (it may
// throw FieldError when the object lacks what the field needs).
void deferObjectRef(LoadContext& ctx, const std::string& path, std::function<void(GameObject*)> assign);
Json objectPathJson(const GameObject* object);
Component* firstComponentWhere(GameObject* object, bool (*match)(Component*));
std::string jsonTypeName(const Json& j);
[[noreturn]] void wrongType(const char* expected, const Json& got);
// The start of a value for an error message, read no deeper than it shows.
std::string preview(const Json& j, std::size_t most = 40);
// A number that fits a float (an int): beyond it a value would wrap or turn
// into infinity on its way to physics and drawing.
float floatValue(const Json& j, const char* expected);
int intValue(const Json& j, const char* expected);

template <class T, class Enable = void>
struct FieldCodec;  // specialise: name(), read(T&, const Json&, LoadContext&), write(const T&)

template <>
struct FieldCodec<int> {
  static const char* name() { return "int"; }
  static void read(int& v, const Json& j, LoadContext&) { v = intValue(j, "an integer"); }
  static Json write(int v) { return v; }
};

template <>
struct FieldCodec<float> {
  static const char* name() { return "float"; }
  static void read(float& v, const Json& j, LoadContext&) {
    v = floatValue(j, "a number");
  }
  static Json write(float v) { return v; }
};

template <>
struct FieldCodec<bool> {
  static const char* name() { return "bool"; }
  static void read(bool& v, const Json& j, LoadContext&) {
    if (!j.is_boolean()) wrongType("true or false", j);
    v = j.get<bool>();
  }
  static Json write(bool v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static const char* name() { return "string"; }
  static void read(std::string& v, const Json& j, LoadContext&) {
    if (!j.is_string()) wrongType("a string", j);
    v = j.get<std::string>();
  }
  static Json write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
  static const char* name() { return "vec2"; }
  static void read(Vec2& v, const Json& j, LoadContext&) {
    if (!j.is_array() || j.size() != 2) wrongType("[x, y]", j);
    v = {floatValue(j[0], "[x, y]"), floatValue(j[1], "[x, y]")};
  }
  static Json write(Vec2 v) { return Json::array({v.x, v.y}); }
};

// "#RRGGBBAA" or [r, g, b, a] with components 0..1.
Color parseColorJson(const Json& j);
template <>
struct FieldCodec<Color> {
  static const char* name() { return "color"; }
  static void read(Color& v, const Json& j, LoadContext&) { v = parseColorJson(j); }
  static Json write(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string name() { return std::string("list of ") + FieldCodec<T>::name(); }
  static void read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) wrongType("a list", j);
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        if constexpr (std::is_same_v<T, bool>) {
          bool b = false;
          FieldCodec<bool>::read(b, j[i], ctx);
          v[i] = b;
        } else {
          FieldCodec<T>::read(v[i], j[i], ctx);
        }
      } catch (const FieldError& e) {
        throw FieldError("item " + std::to_string(i) + ": " + e.what());
      }
    }
  }
  static Json write(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& item : v) out.push_back(FieldCodec<T>::write(item));
    return out;
  }
};

// A reference to a scene object: a path ("Right", "a/b"; "/x/y" from the scene root) or null.
template <>
struct FieldCodec<Ref<GameObject>> {
  static const char* name() { return "object"; }
  static void read(Ref<GameObject>& v, const Json& j, LoadContext& ctx);
  static Json write(const Ref<GameObject>& v) { return objectPathJson(v.get()); }
};

// A reference to a component: the path of its object, which must have one.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static const char* name() { return "component"; }
  static void read(Ref<T>& v, const Json& j, LoadContext& ctx) {
    v.reset();
    if (j.is_null()) return;
    if (!j.is_string()) wrongType("an object path or null", j);
    auto* slot = &v;
    deferObjectRef(ctx, j.get<std::string>(), [slot](GameObject* o) {
      Component* c = firstComponentWhere(o, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
      if (!c) throw FieldError("the object has no component of the field's type");
      slot->reset(static_cast<T*>(c));
    });
  }
  static Json write(const Ref<T>& v) { return objectPathJson(v ? &v->gameObject() : nullptr); }
};

// Enumerations: specialise EnumNames<E> with `static constexpr std::pair<const char*, E> names[]`.
template <class E>
struct EnumNames;

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const char* name() { return "enum"; }
  static void read(E& v, const Json& j, LoadContext&) {
    if (j.is_string()) {
      for (const auto& [n, e] : EnumNames<E>::names)
        if (j.get<std::string>() == n) { v = e; return; }
      std::string all;
      for (const auto& [n, e] : EnumNames<E>::names) all += std::string(all.empty() ? "" : ", ") + n;
      throw FieldError("unknown value \"" + j.get<std::string>() + "\" (one of: " + all + ")");
    }
    wrongType("a name", j);
  }
  static Json write(E v) {
    for (const auto& [n, e] : EnumNames<E>::names)
      if (e == v) return n;
    return static_cast<int>(v);
  }
};

}  // namespace wf
