#pragma once
// Templates and scenes as loaded from JSON: object trees with components and
// their field values, checked when the file loads.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Math.h"

namespace wf {

struct ComponentType;
struct FieldInfo;

struct ComponentDesc {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::vector<std::pair<const FieldInfo*, Json>> fields;
};

struct ObjectDesc {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec2 position;
  float depth = 0;  // a third "position" value
  float rotation = 0;
  Vec2 scale{1, 1};
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
  // References without a leading "/" resolve inside this subtree.
  bool templateRoot = false;
  std::string file;

  const ObjectDesc* findChild(const std::string& path) const;
  ObjectDesc* findChild(const std::string& path);
  std::size_t objectCount() const;  // this one and all below it
};

// The most objects one file may build, far above what the game's own hold (a
// template at most 71, a level about 1,700 with its map): past them a file is a
// mistake, and building it would take minutes and gigabytes.
constexpr std::size_t kMostObjectsPerTemplate = 1000;
constexpr std::size_t kMostObjectsPerScene = 20000;

struct Template {
  std::string name;
  std::filesystem::path file;
  ObjectDesc root;
};

struct SceneDesc {
  std::string name;
  std::filesystem::path file;
  std::vector<ObjectDesc> objects;
};

// Parses one object node (a plain object or a template instance).
ObjectDesc parseObjectDesc(const Json& node, const std::string& file, const std::string& parentPath);
// Reads and checks a scene file; throws LoadError.
SceneDesc loadSceneDesc(const std::filesystem::path& file);
// Reads a JSON file; a parse error names the file, line and column.
Json readJsonFile(const std::filesystem::path& file);

// A scene file may carry extra sections ("map": a Tiled level); a module
// registers a reader that adds objects to the scene.
using SceneSectionReader = std::function<void(SceneDesc&, const Json& value, const std::filesystem::path& file)>;
void registerSceneSection(const std::string& key, SceneSectionReader reader);

// A module may check each object read from a file against what the module
// knows (an animator's events against the object's components); it throws
// LoadError naming the file, object, component and field.
using ObjectCheck = std::function<void(const ObjectDesc&, const std::string& objectPath, const std::string& file)>;
void registerObjectCheck(ObjectCheck check);

// Templates by resource name, from assets/templates/<name>.json (and any
// folders added, for tests). Loaded once and kept.
class Templates {
 public:
  static const Template& get(const std::string& name);  // throws LoadError
  static const Template* tryGet(const std::string& name);
  static bool exists(const std::string& name);
  // Loads the template now so its errors surface where it is named; a
  // template that is being loaded (a cycle) is checked by that load.
  static void check(const std::string& name);
  static void addFolder(const std::filesystem::path& folder);
  static void clear();
  static const Template& add(Template t);
};

// A field naming a template; checked at load, loaded on first use.
struct TemplateRef {
  std::string name;
  const Template* get() const { return name.empty() ? nullptr : Templates::tryGet(name); }
  explicit operator bool() const { return !name.empty(); }
};

template <>
struct FieldCodec<TemplateRef> {
  static const char* name() { return "template"; }
  static void read(TemplateRef& v, const Json& j, LoadContext&) {
    if (j.is_null()) { v.name.clear(); return; }
    if (!j.is_string()) wrongType("a template name or null", j);
    if (!Templates::exists(j.get<std::string>())) throw FieldError("no template named \"" + j.get<std::string>() + "\"");
    try {
      Templates::check(j.get<std::string>());
    } catch (const LoadError& e) {
      throw FieldError(std::string("template \"") + j.get<std::string>() + "\" does not load: " + e.what());
    }
    v.name = j.get<std::string>();
  }
  static Json write(const TemplateRef& v) { return v.name.empty() ? Json() : Json(v.name); }
};

}  // namespace wf
