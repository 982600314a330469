#pragma once
// A key code as a field value, by the names the input script uses ("Space", "Button16").
#include "engine/input/Input.h"
#include "engine/scene/FieldCodec.h"

namespace wf {

template <>
struct FieldCodec<Key> {
  static const char* name() { return "key"; }
  static void read(Key& v, const Json& j, LoadContext&) {
    if (!j.is_string()) wrongType("a key name", j);
    auto key = Input::keyNamed(j.get<std::string>());
    if (!key) throw FieldError("unknown key \"" + j.get<std::string>() + "\" (A, D, W, S, Space, J, I, K, L, Escape, Button0..Button19, ...)");
    v = *key;
  }
  static Json write(Key v) { return Input::nameOf(v); }
};

}  // namespace wf
