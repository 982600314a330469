// The real level scenes' music: each plays its theme's track, looped, from its
// first frame, under the stored sound switch like every other sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

// Every level scene and the track of its theme: meadow, forest, mountain pass, caves, temple, sky, volcano, swamp.
const std::map<std::string, std::string> kLevelMusic = {
    {"level1", "music_meadow"},
    {"level2", "music_meadow"},
    {"level3", "music_forest"},
    {"level4", "music_forest"},
    {"level5", "music_mountain_pass"},
    {"level6", "music_mountain_pass"},
    {"level7", "music_caves"},
    {"level8", "music_caves"},
    {"level9", "music_temple"},
    {"level10", "music_temple"},
    {"level11", "music_ruins"},
    {"level12", "music_ruins"},
    {"level13", "music_sky"},
    {"level14", "music_volcano"},
    {"level15", "music_swamp"},
    {"level16", "music_factory"},
    {"level17", "music_frozen_fortress"},
    {"level18", "music_frozen_fortress"},
    {"level19", "music_storm_citadel"},
    {"level20", "music_summit"},
};

// The clips of music (every track is named "music_...") started so far.
std::vector<SoundStarted> musicStarted(const GameWorld& game) {
  std::vector<SoundStarted> out;
  for (const auto& entry : game.audio.log())
    if (entry.clip.rfind("music_", 0) == 0) out.push_back(entry);
  return out;
}

// A real level scene, loaded with the sound switch stored, after its first frame.
struct LevelRun {
  LevelRun(const std::string& level, int sound) {
    game.prefs.setInt("Sound", sound);
    Json build = readJsonFile(Assets::path("scenes/build.json"));
    game.world.setBuildList(build.at("scenes").get<std::vector<std::string>>(), Assets::path("scenes"));
    game.world.loadSceneNow(level);
    game.frames(1);
  }
  AudioSource& music() {
    GameObject* o = game.world.findByPath("Music");
    if (!o) throw std::runtime_error("the level has no Music object");
    return *o->getComponent<AudioSource>();
  }
  GameWorld game;
};

TEST(LevelMusicTable, NamesTheTrackOfEveryLevelScene) {
  int levels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Assets::path("scenes"))) {
    std::string name = entry.path().stem().string();
    if (name.rfind("level", 0) != 0) continue;
    ++levels;
    EXPECT_TRUE(kLevelMusic.count(name)) << name << " has no track in the table";
  }
  EXPECT_EQ(levels, int(kLevelMusic.size()));
}

TEST(LevelMusic, EachLevelPlaysItsThemesTrackLoopedFromTheFirstFrameUnderTheEffects) {
  for (const auto& [level, clip] : kLevelMusic) {
    SCOPED_TRACE(level);
    LevelRun run(level, 1);
    auto started = musicStarted(run.game);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].clip, clip);
    EXPECT_EQ(started[0].frame, 0);
    EXPECT_EQ(started[0].object, "Music");
    EXPECT_TRUE(started[0].loop);
    EXPECT_TRUE(run.music().isPlaying());
    // Heard, but under the effects, which play at full volume.
    EXPECT_GT(run.music().gain(), 0.2f);
    EXPECT_LT(run.music().gain(), 0.8f);

    // It plays on through the level without starting again.
    run.game.seconds(3);
    EXPECT_TRUE(run.music().isPlaying());
    EXPECT_EQ(musicStarted(run.game).size(), 1u);
  }
}

// The HUD sets the listener's volume from the switch in its first frame: by
// the frame's end the music is silent, as every other sound is.
TEST(LevelMusic, WithTheSoundSwitchedOffEachLevelsMusicIsSilent) {
  for (const auto& [level, clip] : kLevelMusic) {
    SCOPED_TRACE(level);
    LevelRun run(level, 0);
    ASSERT_EQ(musicStarted(run.game).size(), 1u);
    EXPECT_EQ(run.music().clip.name(), clip);
    EXPECT_EQ(run.music().gain(), 0.f);
  }
  LevelRun on("level1", 1);
  EXPECT_GT(on.music().gain(), 0.f) << "switched on again, it is heard";
}

}  // namespace
}  // namespace wf::test
