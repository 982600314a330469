// The game's built sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace wf::test {
namespace {

// The build ships its clips as Ogg Vorbis: each reads with its rate and length.
TEST(ShippedClips, EveryOggReadsWithItsLength) {
  int read = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(WF_GENERATED_ASSETS) / "sounds")) {
    if (e.path().extension() != ".ogg") continue;
    SCOPED_TRACE(e.path().string());
    ClipData d;
    std::string problem;
    ASSERT_TRUE(readOggInfo(e.path(), d, problem)) << problem;
    EXPECT_EQ(d.sampleRate, 44100);
    EXPECT_GT(d.length, 0.01f);
    EXPECT_LT(d.length, 120.f);
    ++read;
  }
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace wf::test
