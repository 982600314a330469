// Every registered component stands alone on an object in a running world:
// it wakes, runs frames, takes each of its named methods with a plain
// argument and goes, without a crash or an error. The list is the registry's,
// so a component added later is held to it too.
#include <gtest/gtest.h>

#include "engine/scene/Registry.h"
#include "support/AnimatorProblems.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

MethodArg plainArgument(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return std::monostate{};
    case ArgKind::Int: return 0;
    case ArgKind::Float: return 0.f;
    case ArgKind::String: return std::string();
    case ArgKind::Bool: return false;
    case ArgKind::Object: return static_cast<GameObject*>(nullptr);
  }
  return std::monostate{};
}

TEST(Contract, EveryComponentAloneTakesFramesAndEveryMethodAndGoes) {
  ASSERT_FALSE(Registry::instance().all().empty());
  for (const ComponentType* type : Registry::instance().all()) {
    if (!type->create) continue;  // abstract bases
    SCOPED_TRACE(type->name);
    // Alone, a component that plays animations has no controller to play.
    ExpectedAnimatorProblems noData;
    GameWorld game;
    auto attempt = [&](const std::string& what, const auto& step) {
      try {
        step();
      } catch (const std::exception& e) {
        ADD_FAILURE() << type->name << ", " << what << ": " << e.what();
      }
    };
    Ref<Component> component;
    attempt("added", [&] { component.reset(game.world.createObject(type->name)->addComponent(*type)); });
    attempt("first frames", [&] { game.frames(2); });
    for (const MethodInfo& method : type->methods) {
      if (!component) break;  // it removed itself
      attempt(method.name, [&] { EXPECT_TRUE(method.call(*component, plainArgument(method.arg))) << method.name; });
    }
    attempt("frames after the methods", [&] { game.frames(2); });
    if (component) game.world.destroy(&component->gameObject());
    attempt("removal", [&] { game.frames(1); });
  }
}

}  // namespace
}  // namespace wf::test
