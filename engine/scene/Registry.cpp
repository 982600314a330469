/*
 * Holds the component types, indexed by name and by C++ type, and answers lookups of types, fields
 * and methods. Types are added one by one, and the first lookup after an addition folds each
 * base's fields and methods into its derived types. Callers of find() and all() therefore see
 * merged types, and callMethod() can reach inherited methods with one search.
 */
#include "engine/scene/Registry.h"

#include <functional>
#include <set>

namespace wf {

// Must agree with detail::convertArg, which does the conversion: an int 2 fits a float method, but
// a float 2.5 does not fit an int one.
bool MethodInfo::takes(const MethodArg& value) const {
  ArgKind given = kindOf(value);
  return arg == ArgKind::None || given == arg || (arg == ArgKind::Float && given == ArgKind::Int) ||
         (arg == ArgKind::Object && given == ArgKind::None);
}

const char* argPhrase(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::String: return "a string";
    case ArgKind::Bool: return "a bool";
    case ArgKind::Object: return "an object";
  }
  return "?";
}

const FieldInfo* ComponentType::field(const std::string& n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* ComponentType::method(const std::string& n) const {
  // Later entries (the class's own) win over those taken from a base.
  for (auto it = methods.rbegin(); it != methods.rend(); ++it)
    if (it->name == n) return &*it;
  return nullptr;
}

Registry& Registry::instance() {
  static Registry registry;
  return registry;
}

// The type lives on the heap, so the returned reference stays valid as the maps grow; WF_COMPONENT
// fills in fields and methods through it after this returns. A duplicate name throws before either
// map changes.
ComponentType& Registry::add(ComponentType type) {
  auto owned = std::make_unique<ComponentType>(std::move(type));
  ComponentType& ref = *owned;
  if (byName_.count(ref.name)) throw std::logic_error("component type registered twice: " + ref.name);
  byType_[ref.type] = &ref;
  byName_[ref.name] = std::move(owned);
  merged_ = false;
  return ref;
}

void Registry::mergeBases() const {
  if (merged_) return;
  merged_ = true;
  std::set<const ComponentType*> done;
  std::function<void(ComponentType&)> merge = [&](ComponentType& t) {
    if (done.count(&t)) return;
    done.insert(&t);
    if (t.base == typeid(void)) return;
    auto it = byType_.find(t.base);
    if (it == byType_.end()) throw std::logic_error(t.name + " names a base component that is not registered");
    // The base goes first, so what is copied from it already includes its own bases.
    merge(*it->second);
    const ComponentType& b = *it->second;
    std::vector<FieldInfo> fields = b.fields;
    for (auto& f : t.fields) {
      bool shadowed = false;
      // An own field replaces the base's of the same name in place: base {A, B} with own {B, C}
      // gives A, own B, C.
      for (auto& bf : fields)
        if (bf.name == f.name) { bf = f; shadowed = true; }
      if (!shadowed) fields.push_back(f);
    }
    t.fields = std::move(fields);
    // Base methods go in front because method() searches from the back.
    t.methods.insert(t.methods.begin(), b.methods.begin(), b.methods.end());
    // Marks the type as merged, so a later pass, after another add(), does not copy the base in
    // twice.
    t.base = typeid(void);
  };
  for (auto& [name, t] : byName_) merge(*t);
}

const ComponentType* Registry::find(const std::string& name) const {
  mergeBases();
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* Registry::find(std::type_index type) const {
  mergeBases();
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> Registry::all() const {
  mergeBases();
  std::vector<const ComponentType*> out;
  for (const auto& [name, t] : byName_) out.push_back(t.get());
  return out;
}

bool callMethod(Component& component, const std::string& method, const MethodArg& arg) {
  const ComponentType* type = component.type();
  if (!type) return false;
  const MethodInfo* m = type->method(method);
  return m && m->call(component, arg);
}

}  // namespace wf
