// The engine's tests read assets of their own (tests/engine/fixtures), never
// the game's: a layer, tag or file a test needs that is not there fails it.
#include "engine/scene/Assets.h"

namespace {
[[maybe_unused]] const bool kOwnAssets = (wf::Assets::setRoots({WF_ENGINE_FIXTURES}), true);
}  // namespace
