/*
 * Turns a method binding in JSON into a MethodBinding and back, and fires it. Reading has two
 * stages: keys and argument are checked at once, while the target comes through deferObjectRef,
 * whose callback also checks the method against the target's components. Until that callback has
 * run, target is null and call() does nothing.
 */
#include "engine/scene/MethodBinding.h"

#include "engine/scene/GameObject.h"

namespace wf {

void MethodBinding::call() const {
  if (GameObject* o = target.get()) o->sendMessage(method, arg);
}

namespace {
MethodArg argFromJson(const Json& j) {
  if (j.is_null()) return std::monostate{};
  if (j.is_boolean()) return j.get<bool>();
  // Tested before is_number(), which is true of integers too: 2 becomes an int, 2.0 a float.
  if (j.is_number_integer()) return intValue(j, "an integer");
  if (j.is_number()) return floatValue(j, "a number");
  if (j.is_string()) return j.get<std::string>();
  wrongType("an int, float, string or bool argument", j);
}

Json argToJson(const MethodArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* b = std::get_if<bool>(&a)) return *b;
  return nullptr;
}
}  // namespace

void FieldCodec<MethodBinding>::read(MethodBinding& v, const Json& j, LoadContext& ctx) {
  v = MethodBinding{};
  if (j.is_null()) return;
  // contains() must come first: operator[] on a const object needs the key to exist.
  if (!j.is_object() || !j.contains("method") || !j["method"].is_string())
    wrongType("{\"target\": path, \"method\": name, \"arg\": value}", j);
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "method" && it.key() != "arg")
      throw FieldError("unknown key \"" + it.key() + "\" in a method binding");
  v.method = j["method"].get<std::string>();
  if (j.contains("arg")) v.arg = argFromJson(j["arg"]);
  v.targetPath = j.value("target", std::string("."));
  // The callback writes through this pointer, so v must stay at the same address until it has run.
  // One component taking the argument is enough; `named` only picks the error's wording.
  auto* slot = &v;
  deferObjectRef(ctx, v.targetPath, [slot](GameObject* o) {
    bool named = false, takes = false;
    for (const auto& c : o->components())
      if (const MethodInfo* m = c->type() ? c->type()->method(slot->method) : nullptr) {
        named = true;
        takes = takes || m->takes(slot->arg);
      }
    if (!takes)
      throw FieldError("no component of \"" + o->path() + "\" has a method \"" + slot->method + "\"" +
                       (named ? std::string(" taking ") + argPhrase(kindOf(slot->arg)) : ""));
    slot->target.reset(o);
  });
}

Json FieldCodec<MethodBinding>::write(const MethodBinding& v) {
  if (!v) return nullptr;
  // A live target is written by its present path, an unresolved or removed one as it was read.
  Json j{{"target", v.target ? Json(v.target->path()) : Json(v.targetPath)}, {"method", v.method}};
  if (!std::holds_alternative<std::monostate>(v.arg)) j["arg"] = argToJson(v.arg);
  return j;
}

}  // namespace wf
