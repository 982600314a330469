/*
 * Plays sounds through a World and an AudioSystem registered with it, then reads the outcome from
 * the headless backend's voices and from the system's log of plays. The clips are silent WAV files
 * of known length, written once to a temporary folder and looked up by name. Tests built on the
 * fixture set up their objects and mostly step time by a sixtieth of a second before they look.
 * The listener volume is shared by the whole process, so the fixture sets it to 1 before and after
 * each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

constexpr float kFrame = 1.f / 60.f;

// A silent 16-bit mono WAV of the given length.
void writeWav(const std::filesystem::path& file, float seconds) {
  // Two bytes for each mono sample: 0.1 seconds gives 800 frames and 1600 bytes.
  const std::uint32_t rate = 8000, frames = std::uint32_t(seconds * rate), bytes = frames * 2;
  // Opening a file for writing does not create its folder, so the folder has to come first.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // WAV numbers are stored lowest byte first; shifting the value gives that order on any machine.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xFF)); };
  auto u16 = [&](std::uint16_t v) { out.put(char(v & 0xFF)); out.put(char(v >> 8)); };
  out << "RIFF";
  // The size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the
  // data header make 36, plus the samples.
  u32(36 + bytes);
  out << "WAVEfmt ";
  // A 16-byte fmt chunk: PCM, one channel, the sample rate, bytes per second, 2 bytes per frame,
  // 16 bits per sample.
  u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  out << "data";
  u32(bytes);
  for (std::uint32_t i = 0; i < bytes; ++i) out.put(0);
}

// Clips of known lengths in a folder searched before the build's assets.
struct TestClips {
  TestClips() {
    writeWav(dir.path() / "sounds/t_short.wav", 0.1f);  // six frames
    writeWav(dir.path() / "sounds/t_long.wav", 2.0f);
    // Both broken files can be found by name and fail on their content. The Ogg one even starts
    // with the right signature, so it takes more than the first four bytes to refuse it.
    dir.write("sounds/t_broken.wav", "not a wav");
    dir.write("sounds/t_broken_ogg.ogg", "OggS and nothing after it");
    Assets::addRoot(dir.path());
  }
  TempDir dir;
};
// The static is built on the first call and kept until the process ends, so the folder is added to
// the asset roots once and its files stay there for all the tests.
TestClips& clips() {
  static TestClips c;
  return c;
}

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    clips();
    AudioListener::setVolume(1);
    world.addSystem(&audio);
  }
  void TearDown() override { AudioListener::setVolume(1); }
  // Each call adds another component, so two calls on one object give it two channels. The source
  // is returned without being started.
  AudioSource* source(GameObject* o, const char* clip, bool loop = false) {
    auto* s = o->addComponent<AudioSource>();
    s->clip = AudioClip::named(clip);
    s->loop = loop;
    return s;
  }
  // The cast is unchecked and holds only while the system runs on the headless backend.
  const HeadlessAudio& backend() { return static_cast<const HeadlessAudio&>(audio.backend()); }

  // Members are destroyed in reverse order, so the world goes first, while the system registered
  // with it still exists.
  AudioSystem audio;  // outlives the world's objects
  World world;
  TempDir dir;
};

TEST_F(Sound, ClipsComeByNameAndABadOneFailsTheLoad) {
  auto ok = dir.write("ok.json", R"({"objects": [{"name": "Box", "components": [
      {"type": "AudioSource", "clip": "t_short"}, {"type": "AudioSource", "clip": null}]}]})");
  world.loadSceneNow(ok.string());
  auto sources = world.find("Box")->getComponents<AudioSource>();
  EXPECT_EQ(sources[0]->clip.name(), "t_short");
  EXPECT_NEAR(sources[0]->clip.length(), 0.1f, 1e-4);
  // A null clip is allowed in a scene and leaves the source with an empty clip instead of failing
  // the load.
  EXPECT_FALSE(sources[1]->clip);

  struct Case { const char* clip; const char* says; };
  // The second name would lead back to a file that exists, so it is refused for its form and not
  // because nothing is there.
  for (const Case& c : {Case{"nope", "no sound clip \"nope\""}, Case{"../sounds/t_short", "not a clip name"},
                        Case{"t_broken", "is not a WAV file"}, Case{"t_broken_ogg", "is not an Ogg file"}}) {
    auto bad = dir.write("bad.json", std::string(R"({"objects": [{"name": "Box", "components": [
        {"type": "AudioSource", "clip": ")") + c.clip + R"("}]}]})");
    try {
      world.loadSceneNow(bad.string());
      // Without this a load that wrongly succeeds would skip the catch block and the case would
      // pass.
      ADD_FAILURE() << c.clip << " loaded";
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.says));
      EXPECT_THAT(e.what(), HasSubstr("bad.json"));
      EXPECT_THAT(e.what(), HasSubstr("\"Box\""));
      EXPECT_THAT(e.what(), HasSubstr("\"AudioSource\""));
      EXPECT_THAT(e.what(), HasSubstr("\"clip\""));
    }
  }
}

TEST_F(Sound, ANewClipOnABusyChannelReplacesTheOldOneAndLeavesTheOthers) {
  GameObject* player = world.createObject("Player");
  AudioSource* ch0 = source(player, "t_long");
  AudioSource* ch1 = source(player, "t_long");
  ch0->play();
  ch1->play();
  world.tick(kFrame);
  ch0->play(AudioClip::named("t_short"));  // the next strike cuts the first
  // Two voices after three plays: the short clip took the place of the first long one.
  EXPECT_EQ(backend().voices().size(), 2u);
  EXPECT_TRUE(ch0->isPlaying());
  EXPECT_TRUE(ch1->isPlaying());
  EXPECT_EQ(backend().voice(ch0->voice())->clip, "t_short");

  // The log keeps the replaced play too. The assert stops the test here if entries are missing,
  // since the lines below index into it.
  ASSERT_EQ(audio.log().size(), 3u);
  EXPECT_EQ(audio.log()[0].channel, 0);
  EXPECT_EQ(audio.log()[1].channel, 1);
  EXPECT_EQ(audio.log()[2].channel, 0);
  EXPECT_EQ(audio.log()[2].clip, "t_short");
  EXPECT_EQ(audio.log()[2].object, "Player");
}

TEST_F(Sound, OneShotsEndAfterTheirLengthLoopsUntilStoppedEvenWhilePaused) {
  GameObject* o = world.createObject("o");
  AudioSource* shot = source(o, "t_short");
  AudioSource* charge = source(o, "t_short", true);
  world.setTimeScale(0);  // sound runs on real time
  shot->play();
  charge->play();
  // Five frames are about 0.083 seconds, still short of the clip's 0.1.
  for (int i = 0; i < 5; ++i) world.tick(kFrame);
  EXPECT_TRUE(shot->isPlaying());
  // The sixth frame lands on 0.1 seconds, where rounding could decide either way; the seventh, at
  // about 0.117, is clearly past the end.
  world.tick(kFrame);
  world.tick(kFrame);
  EXPECT_FALSE(shot->isPlaying());
  EXPECT_TRUE(charge->isPlaying());
  charge->stop();
  EXPECT_FALSE(charge->isPlaying());
  EXPECT_TRUE(backend().voices().empty());
}

TEST_F(Sound, DisablingOrRemovingASourceStopsIt) {
  GameObject* a = world.createObject("a");
  GameObject* b = world.createObject("b");
  AudioSource* sa = source(a, "t_long", true);
  source(b, "t_long", true)->play();
  sa->play();
  // The source must fall silent at once, without waiting for a tick.
  a->setActive(false);
  EXPECT_FALSE(sa->isPlaying());
  sa->play();  // an inactive source stays quiet
  EXPECT_FALSE(sa->isPlaying());
  world.destroy(b);
  world.tick(kFrame);
  EXPECT_TRUE(backend().voices().empty());
  // Only the two real starts are logged; the play on the inactive source leaves no entry.
  EXPECT_EQ(audio.log().size(), 2u);
}

TEST_F(Sound, ListenerVolumeZeroSilencesEverything) {
  GameObject* o = world.createObject("o");
  AudioSource* music = source(o, "t_long", true);
  music->volume = 0.5f;
  music->play();
  world.tick(kFrame);
  EXPECT_FLOAT_EQ(backend().voice(music->voice())->gain, 0.5f);

  AudioListener::setVolume(0);
  world.tick(kFrame);
  // The voice is still there to be read: volume zero mutes a sound and does not end it.
  EXPECT_EQ(backend().voice(music->voice())->gain, 0.f);
  AudioSource* coin = source(o, "t_short");
  coin->play();
  // No tick has run since play(), so a new voice has to start with the listener's volume already
  // applied.
  EXPECT_EQ(backend().voice(coin->voice())->gain, 0.f);
  EXPECT_FALSE(audio.log().back().audible());

  // Unclamped, the music would come out at 0.5 * 3 = 1.5.
  AudioListener::setVolume(3);  // clamped to 1
  world.tick(kFrame);
  EXPECT_FLOAT_EQ(backend().voice(music->voice())->gain, 0.5f);
  EXPECT_TRUE(audio.log().front().audible());
}

TEST_F(Sound, SpatialBlendFadesAndPansByTheDistanceToTheMainCamera) {
  GameObject* cam = world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setPosition({10, 0});
  GameObject* o = world.createObject("o");
  AudioSource* s = source(o, "t_long", true);
  s->minDistance = 5;
  s->maxDistance = 25;
  struct Case { float blend; Vec2 at; float gain, pan; };
  // The camera is at x 10. At {25, 0} the distance is 15, so the gain is (25 - 15) / (25 - 5) =
  // 0.5 and the pan 15 / 25 = 0.6. At {13, 4} the distance is exactly 5, giving full gain and a
  // pan of 3 / 25 = 0.12. A blend of 0.5 lies midway between the flat gain of 1 and the faded 0.
  for (const Case& c : {Case{0, {100, 0}, 1, 0},       // flat: distance means nothing
                        Case{1, {13, 4}, 1, 0.12f},    // within the near distance
                        Case{1, {25, 0}, 0.5f, 0.6f},  // half way out, to the right
                        Case{1, {-5, 0}, 0.5f, -0.6f},
                        Case{1, {10, -40}, 0, 0},      // beyond the far distance
                        Case{0.5f, {10, -40}, 0.5f, 0}}) {
    o->setPosition(c.at);
    s->spatialBlend = c.blend;
    s->play();
    EXPECT_NEAR(s->gain(), c.gain, 1e-4) << c.blend << " at " << c.at.x << "," << c.at.y;
    EXPECT_NEAR(s->pan(), c.pan, 1e-4) << c.blend << " at " << c.at.x << "," << c.at.y;
  }
  // A moving source follows the camera each frame.
  s->spatialBlend = 1;
  o->setPosition({10, 0});
  s->play();
  o->setPosition({40, 0});
  // Now 30 to the right of the camera: past the far distance, so no gain, and 30 / 25 = 1.2 is
  // held to a pan of 1.
  world.tick(kFrame);
  EXPECT_EQ(backend().voice(s->voice())->gain, 0.f);
  EXPECT_FLOAT_EQ(backend().voice(s->voice())->pan, 1.f);
}

TEST_F(Sound, PlayOnAwakeAndTheLogCountFramesAsTheInputScriptDoes) {
  auto scene = dir.write("s.json", R"({"objects": [{"name": "Sound Effects", "components": [
      {"type": "AudioSource", "clip": "t_long", "loop": true, "playOnAwake": true},
      {"type": "AudioSource", "clip": "t_short"}]}]})");
  world.loadSceneNow(scene.string());
  world.tick(kFrame);                                   // frame 0
  // A play between two ticks is logged under the frame about to run, so this one counts as frame
  // 1.
  world.find("Sound Effects")->getComponents<AudioSource>()[1]->play();  // between frames 0 and 1
  world.tick(kFrame);                                   // frame 1
  nlohmann::json out;
  audio.dump(out);
  ASSERT_EQ(out["sounds"].size(), 2u);
  // Comparing the whole object also catches a field that is missing or added.
  EXPECT_EQ(out["sounds"][0], (nlohmann::json{{"frame", 0}, {"clip", "t_long"}, {"object", "Sound Effects"},
                                              {"channel", 0}, {"loop", true}, {"volume", 1.0}, {"audible", true}}));
  EXPECT_EQ(out["sounds"][1]["frame"], 1);
  EXPECT_EQ(out["sounds"][1]["channel"], 1);
}

TEST(SoundDevice, WithoutARealDeviceTheBackendIsHeadless) {
  // This has to be set before the device is opened, and it stays set for the rest of the process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = openAudioDevice();
  EXPECT_STREQ(backend->name(), "headless");
}

}  // namespace
}  // namespace wf::test
