// The engine's tests read assets of their own (tests/engine/fixtures), never
// the game's: a layer, tag or file a test needs that is not there fails it.
// The fonts, from Debian's packages, sit in a folder of their own.
#include "engine/scene/Assets.h"

namespace {
[[maybe_unused]] const bool kOwnAssets = (wf::Assets::setRoots({WF_ENGINE_FIXTURES, WF_ENGINE_TEST_FONTS}), true);
}  // namespace
