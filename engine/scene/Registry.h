#pragma once
// The registry of component types: their fields (for loading, the dump and
// validation) and their named methods (for animation events, buttons, delayed
// calls and messages).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"

namespace wf {

using Json = nlohmann::json;
class GameObject;

using MethodArg = std::variant<std::monostate, int, float, std::string, bool, GameObject*>;
// In the order of MethodArg's alternatives.
enum class ArgKind { None, Int, Float, String, Bool, Object };
inline ArgKind kindOf(const MethodArg& value) { return ArgKind(value.index()); }
// "no argument", "an int", "a string" ... for messages.
const char* argPhrase(ArgKind kind);

struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<void(Component&, const Json&, LoadContext&)> read;
  std::function<Json(const Component&)> write;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  // False when the argument does not fit the method.
  std::function<bool(Component&, const MethodArg&)> call;
  // Whether `call` takes this argument: a method of no argument ignores any,
  // an int feeds a float, and no argument is a null object.
  bool takes(const MethodArg& value) const;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  bool hasUpdate = true, hasFixedUpdate = true, hasLateUpdate = true;
  std::type_index base = typeid(void);

  const FieldInfo* field(const std::string& name) const;
  const MethodInfo* method(const std::string& name) const;
};

class Registry {
 public:
  static Registry& instance();
  const ComponentType* find(const std::string& name) const;
  const ComponentType* find(std::type_index type) const;
  ComponentType& add(ComponentType type);
  std::vector<const ComponentType*> all() const;

 private:
  void mergeBases() const;
  mutable bool merged_ = false;
  std::map<std::string, std::unique_ptr<ComponentType>> byName_;
  std::map<std::type_index, ComponentType*> byType_;
};

// Calls a named method; false when the component has none by that name or
// the argument does not fit it.
bool callMethod(Component& component, const std::string& method, const MethodArg& arg = {});

namespace detail {
template <class A> constexpr ArgKind argKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, GameObject*>) return ArgKind::Object;
  else static_assert(sizeof(A) == 0, "unsupported method argument type");
}
// Argument conversion: an int event argument may feed a float parameter.
template <class A> bool convertArg(const MethodArg& in, std::decay_t<A>& out) {
  using D = std::decay_t<A>;
  if (auto* v = std::get_if<D>(&in)) { out = *v; return true; }
  if constexpr (std::is_same_v<D, float>) {
    if (auto* i = std::get_if<int>(&in)) { out = float(*i); return true; }
  }
  if constexpr (std::is_same_v<D, GameObject*>) {
    if (std::holds_alternative<std::monostate>(in)) { out = nullptr; return true; }
  }
  return false;
}
}  // namespace detail

// Describes one component class; used inside WF_COMPONENT's body.
template <class T>
class TypeBuilder {
 public:
  using Described = T;
  explicit TypeBuilder(ComponentType& t) : t_(t) {}

  template <class V>
  TypeBuilder& field(const std::string& name, V T::*member) {
    t_.fields.push_back(FieldInfo{
        name, FieldCodec<V>::name(),
        [member](Component& c, const Json& j, LoadContext& ctx) {
          FieldCodec<V>::read(static_cast<T&>(c).*member, j, ctx);
        },
        [member](const Component& c) { return FieldCodec<V>::write(static_cast<const T&>(c).*member); }});
    return *this;
  }

  // A field whose value must also pass `check`: it returns what is wrong
  // with the value ("must be above 0"), or nothing.
  template <class V, class Check>
  TypeBuilder& field(const std::string& name, V T::*member, Check check) {
    field(name, member);
    auto read = std::move(t_.fields.back().read);
    t_.fields.back().read = [read = std::move(read), member, check](Component& c, const Json& j, LoadContext& ctx) {
      read(c, j, ctx);
      if (std::string problem = check(static_cast<const T&>(c).*member); !problem.empty())
        throw FieldError(problem + ", got " + preview(j));
    };
    return *this;
  }

  TypeBuilder& method(const std::string& name, void (T::*fn)()) {
    t_.methods.push_back(MethodInfo{name, ArgKind::None, [fn](Component& c, const MethodArg&) {
                                      (static_cast<T&>(c).*fn)();
                                      return true;
                                    }});
    return *this;
  }
  template <class A>
  TypeBuilder& method(const std::string& name, void (T::*fn)(A)) {
    t_.methods.push_back(MethodInfo{name, detail::argKindOf<A>(), [fn](Component& c, const MethodArg& arg) {
                                      std::decay_t<A> value{};
                                      if (!detail::convertArg<A>(arg, value)) return false;
                                      (static_cast<T&>(c).*fn)(value);
                                      return true;
                                    }});
    return *this;
  }
  // A routine by name (as animation events and delayed calls start them).
  TypeBuilder& method(const std::string& name, Routine (T::*fn)()) {
    t_.methods.push_back(MethodInfo{name, ArgKind::None, [fn](Component& c, const MethodArg&) {
                                      c.startRoutine((static_cast<T&>(c).*fn)());
                                      return true;
                                    }});
    return *this;
  }

  // Takes over the fields and methods of a registered base class (merged
  // when the registry is first read, so registration order doesn't matter).
  template <class B>
  TypeBuilder& base() {
    static_assert(std::is_base_of_v<B, T>);
    t_.base = typeid(B);
    return *this;
  }

 private:
  ComponentType& t_;
};

template <class T>
ComponentType makeComponentType(const std::string& name) {
  ComponentType t;
  t.name = name;
  t.type = typeid(T);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    t.create = [] { return std::unique_ptr<Component>(new T()); };
  // A class that does not declare the callback itself (or through a base
  // other than Component) is left out of the per-frame lists.
  t.hasUpdate = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
  t.hasFixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
  t.hasLateUpdate = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
  return t;
}

template <class T>
const ComponentType* componentTypeOf() {
  return Registry::instance().find(typeid(T));
}

}  // namespace wf

// Registers a component class under its own name. Usage, in the class's .cpp:
//   WF_COMPONENT(Enmity4) {
//     WF_FIELDS(Right, Bottom, Speed);
//     t.field("MinSpeed", &Enmity4::MinSpeed, limits::within(0, 100));
//     WF_METHODS(rdSpeed, HandleAttack1);
//   }
// WF_FIELDS and WF_METHODS name each member once, as data and events name it;
// t.field and t.method are for a name other than the member's, or a check.
// A derived class registered after its base may call t.base<Base>() first.
#define WF_COMPONENT(Class) WF_COMPONENT_NAMED(Class, #Class)
#define WF_COMPONENT_NAMED(Class, Name)                                                   \
  static void wfDescribe_##Class(::wf::TypeBuilder<Class>& t);                            \
  namespace {                                                                             \
  const ::wf::ComponentType& wfRegistered_##Class = [] {                                  \
    auto& reg = ::wf::Registry::instance().add(::wf::makeComponentType<Class>(Name));     \
    ::wf::TypeBuilder<Class> builder(reg);                                                \
    wfDescribe_##Class(builder);                                                          \
    return std::cref(reg);                                                                \
  }();                                                                                    \
  }                                                                                       \
  static void wfDescribe_##Class([[maybe_unused]] ::wf::TypeBuilder<Class>& t)

#define WF_FIELDS(...) t WF_FOR_EACH(WF_FIELD_OF_MEMBER, __VA_ARGS__)
#define WF_METHODS(...) t WF_FOR_EACH(WF_METHOD_OF_MEMBER, __VA_ARGS__)
#define WF_FIELD_OF_MEMBER(member) .field(#member, &std::remove_reference_t<decltype(t)>::Described::member)
#define WF_METHOD_OF_MEMBER(member) .method(#member, &std::remove_reference_t<decltype(t)>::Described::member)

// WF_FOR_EACH(m, a, b, c) is m(a) m(b) m(c), for up to 256 names.
#define WF_FOR_EACH(macro, ...) __VA_OPT__(WF_EXPAND(WF_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define WF_FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(WF_FOR_EACH_AGAIN WF_PARENS(macro, __VA_ARGS__))
#define WF_FOR_EACH_AGAIN() WF_FOR_EACH_STEP
#define WF_PARENS ()
#define WF_EXPAND(...) WF_EXPAND4(WF_EXPAND4(WF_EXPAND4(WF_EXPAND4(__VA_ARGS__))))
#define WF_EXPAND4(...) WF_EXPAND3(WF_EXPAND3(WF_EXPAND3(WF_EXPAND3(__VA_ARGS__))))
#define WF_EXPAND3(...) WF_EXPAND2(WF_EXPAND2(WF_EXPAND2(WF_EXPAND2(__VA_ARGS__))))
#define WF_EXPAND2(...) WF_EXPAND1(WF_EXPAND1(WF_EXPAND1(WF_EXPAND1(__VA_ARGS__))))
#define WF_EXPAND1(...) __VA_ARGS__
