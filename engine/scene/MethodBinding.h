#pragma once
// A named method of some object's components, bound in data (buttons,
// triggers): {"target": "/Information", "method": "Pause", "arg": 2}.
// The load fails when no component of the target has that method taking
// that argument.
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace wf {

struct MethodBinding {
  Ref<GameObject> target;
  std::string method;
  MethodArg arg;
  std::string targetPath;  // as written, for the dump

  explicit operator bool() const { return !method.empty(); }
  // Calls the method on every component of the target that has it.
  void call() const;
};

template <>
struct FieldCodec<MethodBinding> {
  static const char* name() { return "method"; }
  static void read(MethodBinding& v, const Json& j, LoadContext& ctx);
  static Json write(const MethodBinding& v);
};

}  // namespace wf
