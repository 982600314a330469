/*
 * Reads scene and template JSON into ObjectDesc trees and rejects a bad file while it loads, with
 * an error that says where. Control goes from loadSceneDesc or Templates::get through readJsonFile
 * into a Parser, which walks the nodes recursively; a node with a "template" key leads back into
 * Templates::get, so one file may load another midway. A reference path can be checked only once
 * the tree it points into is complete, so the Parser gathers paths and resolves them at the end of
 * a template copy, a template or a scene. The cache, the search folders, the stack of templates
 * being loaded and the registered hooks are static and have no lock: use them from one thread at a
 * time, and register hooks before loading the files they concern.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/scene/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Limits.h"
#include "engine/scene/Registry.h"

namespace wf {

namespace {

// A static inside a function is built on first use, so a module may register from its own static
// initializers, whatever order the source files are initialized in.
std::vector<ObjectCheck>& objectChecks() {
  static std::vector<ObjectCheck> checks;
  return checks;
}

// Keyed by the top-level key of a scene file; loadSceneDesc rejects a key that is neither its own
// nor in this map.
std::map<std::string, SceneSectionReader>& sectionReaders() {
  static std::map<std::string, SceneSectionReader> readers;
  return readers;
}

// A root object has an empty parent path, and its path must not start with "/": "" and "Door" give
// "Door", "Door" and "Handle" give "Door/Handle".
std::string joinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// Pass "" for the parts of the place that do not apply. Callers rely on this not returning: they
// use a pointer right after the null check that calls it.
[[noreturn]] void failAt(const std::string& file, const std::string& object, const std::string& component,
                         const std::string& field, const std::string& problem) {
  LoadContext ctx;
  ctx.file = file;
  ctx.object = object;
  ctx.component = component;
  ctx.field = field;
  ctx.fail(problem);
}

// Collects reference paths met while checking values, to check them against the tree.
struct PendingRef {
  // The path is as written in the file; the other three say where it was written and serve only
  // the error message.
  std::string path, object, component, field;
  // True for a reference written in a plain scene object, which is looked up from the scene's
  // roots; false inside a template or a copy of one.
  bool sceneWide;
  std::string method;  // for method bindings: a component of the target must have it
};

// Asks the component types of this one object; its children do not count.
bool descHasMethod(const ObjectDesc& desc, const std::string& method) {
  for (const auto& c : desc.components)
    if (c.type->method(method)) return true;
  return false;
}

// A name for messages that never throws, whatever the node holds.
std::string nameOf(const Json& node, const std::string& fallback) {
  auto it = node.find("name");
  return it != node.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Holds the state of reading one file. The callers fill it with a brace list, so the order of the
// first four fields matters.
struct Parser {
  std::string file;
  std::size_t mostObjects;
  const char* kind;  // "scene" or "template", for the message
  std::vector<PendingRef> refs;
  // Runs on through every parse call on this Parser, so the limit covers all roots of a scene
  // together, not each root.
  std::size_t objects = 0;

  // Counted before an object or a template's copy is built.
  void count(std::size_t more, const std::string& path) {
    objects += more;
    if (objects > mostObjects)
      failAt(file, path, "", "", "more than " + std::to_string(mostObjects) + " objects in one " + kind);
  }

  // The codecs throw errors that know the problem but not the place. This runs one such read and
  // throws the error again with file, object, component and field.
  template <class F>
  void checked(const std::string& object, const std::string& component, const std::string& field, F&& f) {
    try {
      f();
    } catch (const FieldError& e) {
      failAt(file, object, component, field, e.what());
    } catch (const nlohmann::json::exception& e) {
      failAt(file, object, component, field, e.what());
    }
  }

  // A key that is absent leaves its value in desc alone. That lets one function serve a new
  // object, which keeps its defaults, and a template copy, which keeps the template's values.
  void readTransformKeys(ObjectDesc& desc, const Json& node, const std::string& path) {
    // The codecs want a context; here it stays blank because checked() adds the place to any
    // error.
    LoadContext dummy;
    if (node.contains("name")) checked(path, "", "name", [&] { FieldCodec<std::string>::read(desc.name, node["name"], dummy); });
    if (node.contains("tag"))
      checked(path, "", "tag", [&] {
        FieldCodec<std::string>::read(desc.tag, node["tag"], dummy);
        if (!Tags::exists(desc.tag)) throw FieldError("no tag named \"" + desc.tag + "\"");
      });
    if (node.contains("active")) checked(path, "", "active", [&] { FieldCodec<bool>::read(desc.active, node["active"], dummy); });
    // The limit check returns a description of the problem, empty when the value is within reach.
    auto inReach = [](Vec2 v) {
      if (std::string problem = limits::place()(v); !problem.empty()) throw FieldError(problem);
    };
    if (node.contains("position"))
      checked(path, "", "position", [&] {
        // [x, y] or [x, y, depth]
        const Json& p = node["position"];
        // With [3, 4, 0.5] the codec gets [3, 4] as the position and 0.5 becomes the depth. Any
        // other shape goes to the codec whole, so its error shows what was written. A plain [x, y]
        // on a template copy keeps the template's depth.
        const bool withDepth = p.is_array() && p.size() == 3;
        FieldCodec<Vec2>::read(desc.position, withDepth ? Json{p[0], p[1]} : p, dummy);
        inReach(desc.position);
        if (withDepth) FieldCodec<float>::read(desc.depth, p[2], dummy);
      });
    if (node.contains("scale")) checked(path, "", "scale", [&] { FieldCodec<Vec2>::read(desc.scale, node["scale"], dummy); inReach(desc.scale); });
    if (node.contains("rotation")) checked(path, "", "rotation", [&] { FieldCodec<float>::read(desc.rotation, node["rotation"], dummy); });
    if (node.contains("layer")) {
      checked(path, "", "layer", [&] {
        std::string name;
        FieldCodec<std::string>::read(name, node["layer"], dummy);
        // Objects store the layer's index, not its name; a negative index means that no such layer
        // exists.
        int i = Layers::index(name);
        if (i < 0) throw FieldError("no layer named \"" + name + "\"");
        desc.layer = i;
      });
    }
  }

  // Checks one value by reading it into a scratch component.
  void checkField(const ComponentType& type, const FieldInfo& field, const Json& value, const std::string& path,
                  bool sceneWide) {
    checked(path, type.name, field.name, [&] {
      // Without a create function there is no object to read into, so the value is neither read
      // nor searched for references.
      if (!type.create) return;
      auto scratch = type.create();
      LoadContext ctx;
      ctx.file = file;
      ctx.object = path;
      ctx.component = type.name;
      ctx.field = field.name;
      // Only the errors matter here: the scratch component is thrown away and applyComponents
      // stores the raw JSON.
      field.read(*scratch, value, ctx);
      // Comes after the read, so only values the field accepted are searched, and still inside
      // checked(), so a JSON type error here is reported with its place.
      collectRefs(value, field, path, type.name, sceneWide);
    });
  }

  // The field's type name decides which values are references; fields of other types add nothing.
  void collectRefs(const Json& value, const FieldInfo& field, const std::string& path, const std::string& component,
                   bool sceneWide) {
    if (field.typeName == "method" || field.typeName == "list of method") {
      auto addBinding = [&](const Json& v) {
        if (v.is_object())
          refs.push_back({v.value("target", std::string(".")), path, component, field.name, sceneWide,
                          v.value("method", std::string())});
      };
      if (value.is_array()) for (const auto& v : value) addBinding(v);
      else addBinding(value);
      return;
    }
    bool isRef = field.typeName == "object" || field.typeName == "component" ||
                 field.typeName == "list of object" || field.typeName == "list of component";
    if (!isRef) return;
    auto add = [&](const Json& v) {
      // Values that are not strings, such as null, name no object and leave nothing to check.
      if (v.is_string()) refs.push_back({v.get<std::string>(), path, component, field.name, sceneWide, std::string()});
    };
    if (value.is_array()) for (const auto& v : value) add(v);
    else add(value);
  }

  // Without mergeIntoExisting each entry adds a component, so two entries of one type give two
  // components. With it, an entry changes the first component of its type and adds one only if
  // there is none: a template with speed 2 and health 5, given speed 3, keeps health 5.
  void applyComponents(ObjectDesc& desc, const Json& list, const std::string& path, bool mergeIntoExisting,
                       bool sceneWide) {
    if (!list.is_array()) failAt(file, path, "", "components", "expected a list of components");
    for (const auto& entry : list) {
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        failAt(file, path, "", "components", "every component needs a \"type\" name");
      std::string typeName = entry["type"].get<std::string>();
      const ComponentType* type = Registry::instance().find(typeName);
      if (!type) failAt(file, path, typeName, "", "unknown component type \"" + typeName + "\"");
      ComponentDesc* target = nullptr;
      if (mergeIntoExisting)
        for (auto& c : desc.components)
          if (c.type == type) { target = &c; break; }
      if (!target) {
        desc.components.push_back({type, true, {}});
        // This points into the vector, so nothing may be added to desc.components while the
        // entry's keys are being read.
        target = &desc.components.back();
      }
      for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "type") continue;
        if (it.key() == "enabled") {
          LoadContext dummy;
          checked(path, typeName, "enabled", [&] { FieldCodec<bool>::read(target->enabled, it.value(), dummy); });
          continue;
        }
        const FieldInfo* field = type->field(it.key());
        if (!field) failAt(file, path, typeName, it.key(), "unknown field");
        checkField(*type, *field, it.value(), path, sceneWide);
        // Keeps one value per field: a value from the template is replaced in its place, a new
        // field goes to the end.
        bool replaced = false;
        for (auto& [f, v] : target->fields)
          if (f == field) { v = it.value(); replaced = true; }
        if (!replaced) target->fields.emplace_back(field, it.value());
      }
    }
  }

  // A misspelt key would otherwise go unnoticed, with its value silently left at the default. The
  // node must already be known to be an object.
  void checkKeys(const Json& node, const std::set<std::string>& allowed, const std::string& path) {
    for (auto it = node.begin(); it != node.end(); ++it)
      if (!allowed.count(it.key())) failAt(file, path, "", it.key(), "unknown key");
  }

  // Builds one object and, by recursion, everything below it. The parent path serves messages and
  // the object checks; the tree itself stores only names.
  ObjectDesc parse(const Json& node, const std::string& parentPath, bool sceneWide) {
    if (!node.is_object()) failAt(file, parentPath, "", "", "an object must be a JSON object");
    // sceneWide is not passed on: references given on an instance resolve inside the copy, even
    // when the instance stands in a scene.
    if (node.contains("template")) return parseInstance(node, parentPath);
    checkKeys(node, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"},
              joinPath(parentPath, nameOf(node, "?")));
    ObjectDesc desc;
    desc.file = file;
    if (!node.contains("name")) failAt(file, joinPath(parentPath, "?"), "", "name", "every object needs a name");
    // A name that is not a string becomes "?" for the moment; readTransformKeys then rejects it
    // with a proper message.
    std::string path = joinPath(parentPath, node["name"].is_string() ? node["name"].get<std::string>() : "?");
    count(1, path);
    readTransformKeys(desc, node, path);
    if (node.contains("components")) applyComponents(desc, node["components"], path, false, sceneWide);
    if (node.contains("children")) {
      if (!node["children"].is_array()) failAt(file, path, "", "children", "expected a list of objects");
      for (const auto& child : node["children"]) desc.children.push_back(parse(child, path, sceneWide));
    }
    // Runs last, so a check sees the object with its components and children in place. Children
    // are parsed first, so their own checks have already passed.
    for (const auto& check : objectChecks()) check(desc, path, file);
    return desc;
  }

  // Copies a template's tree, then applies what the instance says in this order: its own keys,
  // components, overrides, added children. Overrides come before the children, so their paths
  // search the template's tree and not the objects added here.
  ObjectDesc parseInstance(const Json& node, const std::string& parentPath) {
    checkKeys(node, {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                     "overrides", "children"},
              joinPath(parentPath, shownName(nameOf(node, node["template"].is_string() ? node["template"].get<std::string>() : "?"))));
    if (!node["template"].is_string()) failAt(file, parentPath, "", "template", "expected a template name");
    std::string tname = node["template"].get<std::string>();
    const Template* t = nullptr;
    try {
      t = &Templates::get(tname);
    } catch (const LoadError& e) {
      failAt(file, joinPath(parentPath, shownName(tname)), "", "template", e.what());
    }
    // Counts the whole tree of the template, before the copy on the next lines takes any memory.
    // Added children are counted later, as each is parsed.
    count(t->root.objectCount(), joinPath(parentPath, shownName(tname)));
    // Marks where this instance's references begin; earlier ones belong to objects outside the
    // copy and must stay pending.
    size_t firstRef = refs.size();
    ObjectDesc desc = t->root;
    desc.templateRoot = true;
    // Only the root of the copy is marked with this file; the objects below it keep the file of
    // their template.
    desc.file = file;
    // The object's final name is not known until this call has read it, so messages use the
    // template's name until then.
    readTransformKeys(desc, node, joinPath(parentPath, tname));
    std::string path = joinPath(parentPath, desc.name);
    if (node.contains("components")) applyComponents(desc, node["components"], path, true, false);
    if (node.contains("overrides")) {
      if (!node["overrides"].is_object()) failAt(file, path, "", "overrides", "expected a map from child path to values");
      for (auto it = node["overrides"].begin(); it != node["overrides"].end(); ++it) {
        // An empty key means the root of the copy itself; other keys are paths below it, such as
        // "Arm/Hand".
        ObjectDesc* target = it.key().empty() ? &desc : desc.findChild(it.key());
        if (!target) failAt(file, path, "", "overrides", "the template has no child \"" + it.key() + "\"");
        std::string childPath = joinPath(path, it.key());
        if (!it.value().is_object()) failAt(file, childPath, "", "overrides", "expected an object of values for the child");
        checkKeys(it.value(), {"name", "tag", "layer", "active", "position", "rotation", "scale", "components"}, childPath);
        readTransformKeys(*target, it.value(), childPath);
        if (it.value().contains("components")) applyComponents(*target, it.value()["components"], childPath, true, false);
      }
    }
    if (node.contains("children")) {
      if (!node["children"].is_array()) failAt(file, path, "", "children", "expected a list of objects");
      for (const auto& child : node["children"]) desc.children.push_back(parse(child, path, false));
    }
    // Must wait until overrides and children are in: a reference may name an added child, and a
    // method may belong to an added component.
    checkRelativeRefs(firstRef, desc);
    for (const auto& check : objectChecks()) check(desc, path, file);
    return desc;
  }

  // References inside a template copy resolve against its root; checked and
  // dropped here, leaving the scene-wide ones.
  void checkRelativeRefs(size_t from, const ObjectDesc& root) {
    // Entries before `from` are carried over unchecked, for the caller whose tree is still being
    // built.
    std::vector<PendingRef> kept(refs.begin(), refs.begin() + from);
    for (size_t i = from; i < refs.size(); ++i) {
      const auto& r = refs[i];
      // A leading "/" means a path from the scene's roots, which this subtree cannot answer.
      if (r.sceneWide || (!r.path.empty() && r.path[0] == '/')) { kept.push_back(r); continue; }
      const ObjectDesc* target = (r.path.empty() || r.path == ".") ? &root : root.findChild(r.path);
      if (!target) failAt(file, r.object, r.component, r.field, "no object at \"" + r.path + "\" in the template");
      // A plain object or component reference has no method name, so for it the existence of the
      // target is enough.
      if (!r.method.empty() && !descHasMethod(*target, r.method))
        failAt(file, r.object, r.component, r.field,
               "no component of \"" + r.path + "\" has a method \"" + r.method + "\"");
    }
    refs = std::move(kept);
  }

  // Relative paths must name an object inside the template; scene-wide ones a scene object.
  void checkSceneRefs(const std::vector<ObjectDesc>* sceneRoots) {
    for (const auto& r : refs) {
      std::string p = r.path;
      bool absolute = !p.empty() && p[0] == '/';
      // The leading slash makes no difference from here on: "/Door/Handle" and "Door/Handle" both
      // look for "Handle" below a root named "Door".
      if (absolute) p = p.substr(1);
      bool found = false;
      if (sceneRoots) {
        auto slash = p.find('/');
        std::string head = p.substr(0, slash);
        // Roots may share a name, so the search goes on past one that lacks the rest of the path.
        for (const auto& root : *sceneRoots) {
          if (root.name != head) continue;
          const ObjectDesc* target = slash == std::string::npos ? &root : root.findChild(p.substr(slash + 1));
          if (target && !r.method.empty() && !descHasMethod(*target, r.method))
            failAt(file, r.object, r.component, r.field,
                   "no component of \"" + r.path + "\" has a method \"" + r.method + "\"");
          if (target) found = true;
        }
      } else {
        found = true;  // scene-wide from a template: resolved when spawned
      }
      if (!found) failAt(file, r.object, r.component, r.field, "no object at \"" + r.path + "\"");
    }
  }
};

std::vector<std::filesystem::path>& templateFolders() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

std::map<std::string, std::unique_ptr<Template>>& templateCache() {
  static std::map<std::string, std::unique_ptr<Template>> cache;
  return cache;
}

// The templates being loaded, outermost first: a cycle is named by its chain.
std::vector<std::string>& templatesLoading() {
  static std::vector<std::string> names;
  return names;
}
bool isLoading(const std::string& name) {
  auto& loading = templatesLoading();
  return std::find(loading.begin(), loading.end(), name) != loading.end();
}


// Returns an empty path when there is no such file. Names with a slash, a backslash or ".." are
// refused because they could lead out of the template folders.
std::filesystem::path templateFile(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos)
    return {};
  // With an error code, exists() reports a folder it cannot read as "not there" instead of
  // throwing.
  std::error_code unreadable;
  // Added folders come before the assets, the latest added first, so a template there hides one of
  // the same name in the assets.
  for (const auto& folder : templateFolders()) {
    auto p = folder / (name + ".json");
    if (std::filesystem::exists(p, unreadable)) return p;
  }
  auto p = Assets::path("templates/" + name + ".json");
  return std::filesystem::exists(p, unreadable) ? p : std::filesystem::path();
}

}  // namespace

const ObjectDesc* ObjectDesc::findChild(const std::string& path) const {
  // The other overload only searches and changes nothing, so the cast lets both share one body.
  return const_cast<ObjectDesc*>(this)->findChild(path);
}

// Counts the object itself, so one without children gives 1 and one with two childless children
// gives 3.
std::size_t ObjectDesc::objectCount() const {
  std::size_t n = 1;
  for (const auto& c : children) n += c.objectCount();
  return n;
}

// Takes one name per step: "a/b/c" finds the child "a", which then looks for "b/c". The first
// child with the name decides; later siblings of the same name are not tried.
ObjectDesc* ObjectDesc::findChild(const std::string& path) {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto& c : children)
    if (c.name == head) return slash == std::string::npos ? &c : c.findChild(path.substr(slash + 1));
  return nullptr;
}

namespace {
// No data of the game nests deeper; far deeper, walking it overflows the stack.
constexpr std::size_t kDeepestNesting = 64;

// Keeps its own list of open nodes instead of recursing, so the depth it is there to limit cannot
// exhaust the call stack. The root has depth 0; depth 64 still passes and 65 throws.
void checkDepth(const std::filesystem::path& file, const Json& root) {
  struct Level {
    const Json* node;
    std::size_t depth;
    std::string key;
  };
  std::vector<Level> open{{&root, 0, ""}};
  while (!open.empty()) {
    Level at = std::move(open.back());
    open.pop_back();
    if (at.depth > kDeepestNesting)
      throw LoadError(file.string() + ", field \"" + at.key + "\": nested deeper than " +
                      std::to_string(kDeepestNesting) + " levels");
    if (at.node->is_object()) {
      for (auto it = at.node->begin(); it != at.node->end(); ++it)
        if (it->is_structured()) open.push_back({&*it, at.depth + 1, it.key()});
    } else if (at.node->is_array()) {
      for (const auto& item : *at.node)
        if (item.is_structured()) open.push_back({&item, at.depth + 1, at.key});
    }
  }
}

// Runs a parse step; a value of a shape no check foresaw still names its file.
template <class F>
auto parseGuarded(const std::filesystem::path& file, F&& step) {
  // Exceptions of other types pass through unchanged, with the place they already name.
  try {
    return step();
  } catch (const nlohmann::json::exception& e) {
    throw LoadError(file.string() + ": " + e.what());
  }
}

// Reads a text through and keeps only the key last seen when reading stops.
struct LastKeyBeforeError : nlohmann::json_sax<Json> {
  std::string lastKey;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t& name) override {
    lastKey = name;
    return true;
  }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Returning false stops the reading, so lastKey stays at the key just before the error.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};
}  // namespace

Json readJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw LoadError(file.string() + ": cannot be read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  try {
    Json j = Json::parse(text);
    // Has to come before the value is returned, since the parsing that follows recurses once per
    // level of children.
    checkDepth(file, j);
    return j;
  } catch (const nlohmann::json::out_of_range& e) {
    // A number past the doubles' range: read again, without building anything, to say where.
    LastKeyBeforeError reader;
    Json::sax_parse(text, &reader);
    // A number ahead of any key, as in [1e999], leaves no key to name, so the message gives just
    // the file.
    std::string field = reader.lastKey.empty() ? "" : ", field \"" + reader.lastKey + "\"";
    throw LoadError(file.string() + field + ": a number is out of range (" + e.what() + ")");
  } catch (const nlohmann::json::parse_error& e) {
    // Turn the byte offset into a line and column.
    size_t line = 1, column = 1;
    // Counts the characters before the one at e.byte, which starts from 1. For "{", a line break,
    // a space and then a bad "x", byte 4 gives three steps and 2:2. The inner test keeps a byte of
    // 0 from wrapping round, and the size test covers an error at the end of the text. Columns
    // count bytes, so a character outside ASCII may add more than one.
    for (size_t i = 0; i < e.byte - (e.byte > 0 ? 1 : 0) && i < text.size(); ++i) {
      if (text[i] == '\n') { ++line; column = 1; } else ++column;
    }
    throw LoadError(file.string() + ":" + std::to_string(line) + ":" + std::to_string(column) +
                    ": not valid JSON (" + e.what() + ")");
  }
}

// Each call has its own Parser and so counts objects from zero; loadSceneDesc counts again over
// the whole scene.
ObjectDesc parseObjectDesc(const Json& node, const std::string& file, const std::string& parentPath) {
  Parser parser{file, kMostObjectsPerScene, "scene", {}};
  return parser.parse(node, parentPath, true);
}

void registerObjectCheck(ObjectCheck check) { objectChecks().push_back(std::move(check)); }

void registerSceneSection(const std::string& key, SceneSectionReader reader) {
  // Registering a key a second time replaces its earlier reader.
  sectionReaders()[key] = std::move(reader);
}

SceneDesc loadSceneDesc(const std::filesystem::path& file) {
  Json j = readJsonFile(file);
  SceneDesc scene;
  scene.file = file;
  // The file name without its extension serves as the name unless a "name" key replaces it.
  scene.name = file.stem().string();
  if (!j.is_object()) throw LoadError(file.string() + ": a scene must be a JSON object");
  Parser parser{file.string(), kMostObjectsPerScene, "scene", {}};
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "name") {
      if (!it.value().is_string()) failAt(file.string(), "", "", "name", "expected a string");
      scene.name = it.value().get<std::string>();
    } else if (it.key() == "objects") {
      if (!it.value().is_array()) failAt(file.string(), "", "", "objects", "expected a list of objects");
      for (const auto& node : it.value())
        scene.objects.push_back(parseGuarded(file, [&] { return parser.parse(node, "", true); }));
    } else if (!sectionReaders().count(it.key())) {
      failAt(file.string(), "", "", it.key(), "unknown key");
    }
  }
  // A second pass, so that a reader finds all of the file's own objects in the scene, wherever its
  // section stands in the file.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (auto r = sectionReaders().find(it.key()); r != sectionReaders().end()) r->second(scene, it.value(), file);
  // The Parser counted only what it parsed itself; this total includes the objects that section
  // readers added.
  std::size_t objects = 0;
  for (const auto& o : scene.objects) objects += o.objectCount();
  if (objects > kMostObjectsPerScene)
    throw LoadError(file.string() + ": more than " + std::to_string(kMostObjectsPerScene) +
                    " objects in one scene, with those of its map");
  // Comes after the section readers, so a reference may also name an object that one of them
  // added.
  parser.checkSceneRefs(&scene.objects);
  return scene;
}

// The reference stays valid until clear(), or until add() replaces a template of the same name,
// because the cache owns each template on the heap. A template enters the cache only after all its
// checks pass, so one that failed is read anew on the next call.
const Template& Templates::get(const std::string& name) {
  auto& cache = templateCache();
  if (auto it = cache.find(name); it != cache.end()) return *it->second;
  if (std::string problem = fileNameProblem(name); !problem.empty()) throw LoadError("no template: " + problem);
  auto file = templateFile(name);
  if (file.empty())
    throw LoadError("no template named \"" + name + "\" (looked for templates/" + name + ".json)");
  if (isLoading(name)) {
    std::string chain;
    auto& loading = templatesLoading();
    // Starts at the repeated name and leaves out whatever led to it: while "c", "a" and "b" are
    // loading, a request for "a" reports "a" -> "b" -> "a".
    for (auto it = std::find(loading.begin(), loading.end(), name); it != loading.end(); ++it) chain += "\"" + *it + "\" -> ";
    throw LoadError(file.string() + ": the template instances itself: " + chain + "\"" + name + "\"");
  }
  Json j = readJsonFile(file);
  templatesLoading().push_back(name);
  struct Done {
    // Runs on an exception too. A name left behind would make the next attempt to load this
    // template look like a cycle.
    ~Done() { templatesLoading().pop_back(); }
  } done;
  Parser parser{file.string(), kMostObjectsPerTemplate, "template", {}};
  auto t = std::make_unique<Template>();
  t->name = name;
  t->file = file;
  t->root = parseGuarded(file, [&] { return parser.parse(j, "", false); });
  t->root.templateRoot = true;
  // Clears out the relative references first; only paths with a leading "/" remain for the next
  // call, which accepts them without a scene.
  parser.checkRelativeRefs(0, t->root);
  parser.checkSceneRefs(nullptr);
  return *(cache[name] = std::move(t));
}

// Null means only that there is no such template. One that exists but does not load still throws
// LoadError.
const Template* Templates::tryGet(const std::string& name) {
  if (!exists(name)) return nullptr;
  return &get(name);
}

void Templates::check(const std::string& name) {
  // A field may therefore name the template it belongs to, directly or through others; only an
  // instance nested in itself is an error.
  if (!isLoading(name)) get(name);
}

// Looks in the cache first, since a template given to add() may have no file.
bool Templates::exists(const std::string& name) {
  return templateCache().count(name) || !templateFile(name).empty();
}

void Templates::addFolder(const std::filesystem::path& folder) {
  templateFolders().insert(templateFolders().begin(), folder);
}

// Pointers and references handed out earlier are invalid after this. The added folders stay.
void Templates::clear() { templateCache().clear(); }

const Template& Templates::add(Template t) {
  // The name is copied first because t is moved from in the statement that uses it as the key.
  std::string name = t.name;
  t.root.templateRoot = true;
  return *(templateCache()[name] = std::make_unique<Template>(std::move(t)));
}

}  // namespace wf
