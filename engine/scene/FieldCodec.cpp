/*
 * Reads field values from JSON with strict type and range checks, and words the errors. A bad
 * value raises a FieldError that knows no location; LoadContext::fail puts the file, object,
 * component and field in front and throws a LoadError. Object references take two steps: reading
 * clears the field and queues a closure, and running the closure finds the object and assigns it.
 * The queue must therefore run after the tree is built and while the fields being filled are still
 * in place.
 */
#include "engine/scene/FieldCodec.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace wf {

std::string LoadContext::where() const {
  std::string out = file.empty() ? std::string("<data>") : file;
  if (!object.empty()) out += ": object \"" + object + "\"";
  if (!component.empty()) out += ", component \"" + component + "\"";
  if (!field.empty()) out += ", field \"" + field + "\"";
  return out;
}

void LoadContext::fail(const std::string& problem) const { throw LoadError(where() + ": " + problem); }

void deferObjectRef(LoadContext& ctx, const std::string& path, std::function<void(GameObject*)> assign) {
  // With no queue, the path is not looked up, so a check of a file's values does not report
  // missing objects.
  if (!ctx.fixups) return;
  Ref<GameObject> root(ctx.refRoot);
  World* world = ctx.world;
  // The closure runs after this call has returned, so it takes its own copy of the context; a late
  // error then still names the field that held the path.
  LoadContext where = ctx;
  where.fixups = nullptr;
  ctx.fixups->push_back([root, world, path, assign = std::move(assign), where] {
    GameObject* target = nullptr;
    bool absolute = !path.empty() && path[0] == '/';
    std::string p = absolute ? path.substr(1) : path;
    // With a root, "a/b" is searched below it and "" or "." means the root itself. "/x/y" is
    // looked up as "x/y" across the world, and so is a plain path when there is no root.
    if (!absolute && root) {
      target = (p.empty() || p == ".") ? root.get() : root->findChild(p);
    } else if (world) {
      target = world->findByPath(p);
    }
    if (!target) return;  // a scene-wide name a template copy can't see stays unset
    try {
      assign(target);
    } catch (const FieldError& e) {
      where.fail(e.what());
    }
  });
}

void FieldCodec<Ref<GameObject>>::read(Ref<GameObject>& v, const Json& j, LoadContext& ctx) {
  v.reset();
  if (j.is_null()) return;
  if (!j.is_string()) wrongType("an object path or null", j);
  // The closure keeps the field's bare address, so the field must not move before the queue runs.
  // The list codec resizes its vector before reading the items, which keeps their addresses
  // steady.
  auto* slot = &v;
  deferObjectRef(ctx, j.get<std::string>(), [slot](GameObject* o) { slot->reset(o); });
}

Json objectPathJson(const GameObject* object) { return object ? Json(object->path()) : Json(); }

Component* firstComponentWhere(GameObject* object, bool (*match)(Component*)) {
  for (const auto& c : object->components())
    if (match(c.get())) return c.get();
  return nullptr;
}

std::string jsonTypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "true/false";
  // Must come before is_number(), which is true for integers as well.
  if (j.is_number_integer()) return "an integer";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "a list";
  return "an object";
}

namespace {
// Writes `j` until `out` holds `most` characters; a value nested thousands
// deep is never walked further than that.
void previewInto(const Json& j, std::string& out, std::size_t most) {
  if (out.size() >= most) return;
  if (j.is_array() || j.is_object()) {
    out += j.is_array() ? '[' : '{';
    bool first = true;
    // The length is tested between items, so one long string can overshoot the limit; preview()
    // cuts it back.
    for (auto it = j.begin(); it != j.end() && out.size() < most; ++it) {
      if (!first) out += ',';
      first = false;
      if (j.is_object()) out += Json(it.key()).dump() + ':';
      previewInto(*it, out, most);
    }
    if (out.size() < most) out += j.is_array() ? ']' : '}';
    return;
  }
  out += j.dump();
}
}  // namespace

std::string preview(const Json& j, std::size_t most) {
  std::string shown;
  previewInto(j, shown, most);
  // With the default of 40, a longer text becomes 37 characters plus "...". Text of exactly 40
  // also gets the dots, because the walk may have stopped there with more to come. `most` must be
  // at least 3 for the subtraction to hold.
  if (shown.size() > most) shown = shown.substr(0, most - 3) + "...";
  else if (shown.size() == most) shown += "...";
  return shown;
}

void wrongType(const char* expected, const Json& got) {
  throw FieldError(std::string("expected ") + expected + ", got " + jsonTypeName(got) + " " + preview(got));
}

float floatValue(const Json& j, const char* expected) {
  if (!j.is_number()) wrongType(expected, j);
  double d = j.get<double>();
  // Written as a negated <= so that NaN fails too. A number such as 1e39 fits a double but not a
  // float, and is refused here.
  if (!(std::fabs(d) <= double(FLT_MAX))) throw FieldError("the number " + preview(j) + " is out of range");
  return float(d);
}

int intValue(const Json& j, const char* expected) {
  if (!j.is_number_integer()) wrongType(expected, j);
  // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed number would
  // turn into -1 and pass. A value written as 3.0 has already been refused as not an integer.
  if (j.is_number_unsigned() ? j.get<std::uint64_t>() > std::uint64_t(INT_MAX)
                             : j.get<std::int64_t>() < INT_MIN || j.get<std::int64_t>() > INT_MAX)
    throw FieldError("expected an integer from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) +
                     ", got " + preview(j));
  return j.get<int>();
}

Color parseColorJson(const Json& j) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned r, g, b, a = 255;
    // The digit check comes before sscanf because %2x alone would accept a space or a sign.
    // "#FF0000" has 7 characters and keeps alpha 255, giving {1, 0, 0, 1}; with 9 characters the
    // last two digits set alpha.
    if ((s.size() == 9 || s.size() == 7) && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos &&
        std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3 &&
        (s.size() == 7 || std::sscanf(s.c_str() + 7, "%2x", &a) == 1))
      return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    throw FieldError("expected a colour \"#RRGGBBAA\", got \"" + s + "\"");
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    auto part = [&](std::size_t i) { return floatValue(j[i], "[r, g, b, a] with numbers 0 to 1"); };
    return {part(0), part(1), part(2), j.size() == 4 ? part(3) : 1.f};
  }
  wrongType("a colour \"#RRGGBBAA\" or [r, g, b, a]", j);
}

}  // namespace wf
