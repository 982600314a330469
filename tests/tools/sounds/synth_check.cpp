// Checks of the sound synthesiser (tools/sounds/synth) and of the clips the
// build made from assets/sounds/.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/sounds/synth/Recipe.h"
#include "tools/sounds/synth/Render.h"
#include "tools/sounds/synth/Wav.h"

namespace fs = std::filesystem;
using namespace wf::synth;

namespace {

// Parses and renders in one step, so a recipe error thrown by the parser leaves this helper and
// fails the calling test. The name "test.json" needs no file on disk, because the text is passed
// in directly.
Audio renderText(const std::string& text) { return render(parseRecipe(text, "test.json")); }

// A file that cannot be opened gives an empty vector rather than an error, so callers have to
// check the size before they index into the result.
std::vector<unsigned char> readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Joins two bytes, low byte first: 0x44 followed by 0xAC gives 0xAC44, which is 44100. Nothing
// here checks the range, so at + 1 must lie inside the vector.
std::uint32_t le16(const std::vector<unsigned char>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

// Amplitude of one frequency in a signal (Goertzel).
double magnitudeAt(const std::vector<float>& x, double hz) {
  // w is how far the tone's phase moves per sample, and s1 and s2 carry the last two states of the
  // recurrence from one sample to the next. They start at zero for each call, so results from
  // different calls are independent.
  double w = 2.0 * M_PI * hz / kSampleRate, c = 2.0 * std::cos(w), s1 = 0, s2 = 0;
  for (float v : x) {
    double s0 = v + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // Dividing by the length makes clips of different sizes comparable. A sine of amplitude A that
  // fills the buffer comes out near A / 2, so the tests compare two results with each other and
  // not with a fixed level.
  return std::sqrt(s1 * s1 + s2 * s2 - c * s1 * s2) / double(x.size());
}

// The jump from the last sample back to the first, measured against how far
// the clip itself moves between neighbouring samples: a click stands out.
void expectSeamless(const std::vector<float>& x, const std::string& what) {
  std::vector<float> steps;
  // Needs at least two samples, since otherwise there are no steps to index below.
  for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
  std::sort(steps.begin(), steps.end());
  // Takes the 99.9th percentile instead of the maximum, so that a few stray jumps inside the clip
  // cannot raise the limit. One second at 44100 Hz has 44099 steps; index 44054 is taken and the
  // 44 largest steps are ignored.
  float typical = steps[std::size_t(steps.size() * 0.999)];
  float seam = std::abs(x.front() - x.back());
  EXPECT_LE(seam, typical) << what << ": the loop's end jumps by " << seam << " into its start";
}

// Runs the synthesiser through the shell with its error output folded into the same pipe, so the
// returned text holds messages from both streams. The shell splits args at spaces.
std::string runSynth(const std::string& args, int& status) {
  std::string out;
  FILE* p = popen((std::string(WF_SYNTH_EXE) + " " + args + " 2>&1").c_str(), "r");
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  // This is the wait status from pclose and not the plain exit code, which is why the tests only
  // compare it with zero. The loop above reads to the end first, so the tool can finish writing.
  status = pclose(p);
  return out;
}

}  // namespace

TEST(SynthWav, HeaderAndSamplesRoundTrip) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE("channels " + std::to_string(channels));
    Audio a;
    a.channels.assign(channels, std::vector<float>(1001));
    // The second channel runs at twice the frequency of the first, so swapped or wrongly
    // interleaved channels would show up when the samples are compared.
    for (int c = 0; c < channels; ++c)
      for (std::size_t i = 0; i < 1001; ++i) a.channels[c][i] = float(std::sin(0.01 * i * (c + 1)) * 0.9);
    a.channels[0][5] = 1.0f;  // full scale stays in range
    a.channels[0][6] = -1.0f;
    fs::path p = fs::temp_directory_path() / ("wf_synth_header_" + std::to_string(channels) + ".wav");
    writeWav(p.string(), a);

    auto b = readBytes(p);
    // Each sample takes two bytes, so the data is 2002 bytes for mono and 4004 for stereo.
    const std::uint32_t data = 1001u * channels * 2;
    // Stops the test on a wrong size, because the reads below index the bytes without a range
    // check.
    ASSERT_EQ(b.size(), 44u + data);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own eight bytes of tag and length: 44 + data - 8.
    EXPECT_EQ(le32(b, 4), 36u + data);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le32(b, 16), 16u);
    EXPECT_EQ(le16(b, 20), 1u);  // PCM
    EXPECT_EQ(le16(b, 22), std::uint32_t(channels));
    EXPECT_EQ(le32(b, 24), 44100u);
    // Bytes per second, 88200 for mono and 176400 for stereo. The block size checked next is the
    // same product without the sample rate.
    EXPECT_EQ(le32(b, 28), 44100u * channels * 2);
    EXPECT_EQ(le16(b, 32), std::uint32_t(channels) * 2);
    EXPECT_EQ(le16(b, 34), 16u);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(le32(b, 40), data);
    // Samples are interleaved, so frame 5 of channel 0 starts at byte 54 in mono and at byte 64 in
    // stereo. The cast restores the sign that le16 drops: -32767 is read as 32769 first. Scaling
    // is symmetric, so -1.0 becomes -32767 and not -32768.
    EXPECT_EQ(std::int16_t(le16(b, 44 + 5 * channels * 2)), 32767);
    EXPECT_EQ(std::int16_t(le16(b, 44 + 6 * channels * 2)), -32767);

    Audio back = readWav(p.string());
    ASSERT_EQ(back.channels.size(), std::size_t(channels));
    ASSERT_EQ(back.frames(), 1001u);
    // The tolerance is one 16-bit step, which leaves room for the rounding on writing but not for
    // a different scale on reading.
    for (int c = 0; c < channels; ++c)
      for (std::size_t i = 0; i < 1001; ++i) ASSERT_NEAR(back.channels[c][i], a.channels[c][i], 1.0 / 32767);
    // The writer must leave no temporary file beside the finished clip.
    EXPECT_FALSE(fs::exists(p.string() + ".tmp"));
    fs::remove(p);
  }
}

TEST(SynthEnvelope, SegmentsAndRelease) {
  struct Case {
    Adsr adsr;
    double gate;
  };
  const Case cases[] = {
      {{0.01, 0.05, 0.5, 0.1}, 0.3},   // full shape
      {{0.01, 0.2, 0.5, 0.1}, 0.05},   // gate closes during the decay
      {{0.05, 0.0, 1.0, 0.02}, 0.0},   // no gate: the attack still completes
      {{0.0, 0.0, 1.0, 0.0}, 0.1},     // hard edges
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("attack " + std::to_string(c.adsr.attack) + " gate " + std::to_string(c.gate));
    // The release begins at the gate or at the end of the attack, whichever is later. In the third
    // case the gate is 0 and the attack 0.05, so the release runs from 0.05 to 0.07.
    const double gate = std::max(c.gate, c.adsr.attack);
    EXPECT_EQ(envelope(c.adsr, c.gate, -1e-6), 0.0);
    if (c.adsr.attack > 0) {
      EXPECT_NEAR(envelope(c.adsr, c.gate, c.adsr.attack), 1.0, 1e-9);
    }
    // The sustain level is only reached if the decay ends before the gate closes. The first case
    // is sampled at (0.06 + 0.3) / 2 = 0.18; the second is skipped, as its decay would last until
    // 0.21 while the gate closes at 0.05.
    if (c.gate > c.adsr.attack + c.adsr.decay) {
      EXPECT_NEAR(envelope(c.adsr, c.gate, (c.adsr.attack + c.adsr.decay + c.gate) / 2), c.adsr.sustain, 1e-9);
    }
    if (c.adsr.release > 0) {
      // The level must not jump where the release starts. In the second case the gate closes in
      // mid-decay, so a release that began from the sustain level instead of the level reached
      // would fail here. Without a release the drop is meant to be sudden, so the check is
      // skipped.
      EXPECT_NEAR(envelope(c.adsr, c.gate, gate - 1e-7), envelope(c.adsr, c.gate, gate + 1e-7), 1e-4);
      EXPECT_GT(envelope(c.adsr, c.gate, gate + c.adsr.release * 0.9), 0.0);
    }
    EXPECT_EQ(envelope(c.adsr, c.gate, gate + c.adsr.release + 1e-6), 0.0);
  }
}

TEST(SynthRender, ClipSpansItsVoices) {
  // Starts at 0.1 s, holds 0.2 s, releases over 0.1 s: sound from 0.1 to 0.4 s.
  Audio a = renderText(R"({"fadeIn": 0, "fadeOut": 0, "voices": [
      {"wave": "sine", "freq": 300, "start": 0.1, "duration": 0.2,
       "adsr": {"attack": 0.01, "release": 0.1}}]})");
  const auto& x = a.channels.at(0);
  // The index of the first sample that is not zero; a silent clip would give the clip's length and
  // fail the next check. A sine starts at zero, hence the millisecond of tolerance.
  auto first = std::find_if(x.begin(), x.end(), [](float v) { return v != 0.0f; }) - x.begin();
  EXPECT_NEAR(first / 44100.0, 0.1, 0.001);
  EXPECT_NEAR(a.seconds(), 0.4, 0.005);
  // The recipe sets no peak, so this checks the default of -1 dB, about 0.891 of full scale.
  EXPECT_NEAR(a.peak(), std::pow(10.0, -1.0 / 20.0), 1e-4);

  // The length wins over the voice: a one-second note is cut at 0.25 * 44100 = 11025 frames. The
  // note is still sounding there, so only the default fade can bring the last sample near zero.
  Audio fixed = renderText(R"({"length": 0.25, "voices": [
      {"wave": "square", "freq": 300, "duration": 1.0}]})");
  EXPECT_EQ(fixed.frames(), 11025u);
  EXPECT_NEAR(fixed.channels[0].front(), 0.0, 1e-3);  // faded, no click
  EXPECT_NEAR(fixed.channels[0].back(), 0.0, 1e-3);
}

TEST(SynthRender, FiltersPassAndStopTheRightBand) {
  struct Case {
    const char* effect;
    double kept, cut;  // Hz
    double minDb;      // how far the cut tone must fall below the kept one
  };
  // The cut tone lies three octaves beyond the cutoff in the lowpass and highpass cases (800 to
  // 6400, 1600 to 200). One pole falls about 6 dB per octave, or some 18 dB, so 15 is the limit
  // there; the 30 dB asked without "poles" is out of reach for a single pole.
  const Case cases[] = {
      {R"({"type": "lowpass", "cutoff": 800})", 200, 6400, 30},
      {R"({"type": "lowpass", "cutoff": 800, "poles": 1})", 200, 6400, 15},
      {R"({"type": "highpass", "cutoff": 1600})", 6400, 200, 30},
      {R"({"type": "highpass", "cutoff": 1600, "poles": 1})", 6400, 200, 15},
      {R"({"type": "bandpass", "cutoff": 6400, "q": 4})", 6400, 200, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.effect);
    Audio a = renderText(std::string(R"({"voices": [
        {"wave": "sine", "freq": 200, "duration": 0.5, "adsr": {"attack": 0.05, "release": 0.05}},
        {"wave": "sine", "freq": 6400, "duration": 0.5, "adsr": {"attack": 0.05, "release": 0.05}}],
        "effects": [)") + c.effect + "]}");
    // Both tones go in with equal settings, so their ratio after the filter is the filter's own
    // doing, and any overall scaling cancels out. A result of 30 dB means the kept tone is about
    // 32 times as strong.
    double db = 20.0 * std::log10(magnitudeAt(a.channels[0], c.kept) / magnitudeAt(a.channels[0], c.cut));
    EXPECT_GE(db, c.minDb);
  }
}

TEST(SynthRender, EchoRepeatsAtItsDelayAndFades) {
  Audio a = renderText(R"({"fadeIn": 0, "voices": [
      {"wave": "sine", "freq": 1000, "duration": 0.01, "adsr": {"attack": 0.001, "release": 0.005}}],
      "effects": [{"type": "echo", "delay": 0.1, "feedback": 0.5, "mix": 1.0}]})");
  auto peakIn = [&](double from, double to) {
    float p = 0;
    // The second bound lets a window reach past the end of the clip; samples beyond it count as
    // silence.
    for (std::size_t i = std::size_t(from * 44100); i < std::size_t(to * 44100) && i < a.frames(); ++i)
      p = std::max(p, std::abs(a.channels[0][i]));
    return p;
  };
  // The note lasts 0.015 s with its release, so the direct sound and each repeat fit into separate
  // windows of 0.05 s.
  float direct = peakIn(0.0, 0.05), first = peakIn(0.1, 0.15), second = peakIn(0.2, 0.25);
  // With mix at 1.0 the first repeat is as loud as the direct sound, and each later one is scaled
  // by the feedback, here 0.5.
  EXPECT_NEAR(first / direct, 1.0, 0.02);
  EXPECT_NEAR(second / first, 0.5, 0.02);
  EXPECT_LT(peakIn(0.05, 0.1), direct * 1e-3);  // silence between repeats
}

TEST(SynthLoop, TailsFoldIntoTheStartWithoutAClick) {
  // A note that rings past the end of a one-second loop, through an echo.
  Audio a = renderText(R"({"loop": true, "length": 1.0, "channels": 2, "voices": [
      {"wave": "sine", "freq": 233, "start": 0.6, "duration": 0.35, "pan": -0.5,
       "adsr": {"attack": 0.01, "release": 0.2}}],
      "effects": [{"type": "echo", "delay": 0.3, "feedback": 0.5, "mix": 0.5}]})");
  // The note's release runs until 0.6 + 0.35 + 0.2 = 1.15 s and the echoes longer still, yet the
  // loop has to stay exactly one second long.
  ASSERT_EQ(a.frames(), 44100u);
  for (std::size_t c = 0; c < 2; ++c) {
    expectSeamless(a.channels[c], "channel " + std::to_string(c));
    // The release and the echoes of the last note sound over the start.
    double sum = 0;
    // Covers the first 0.1 s. The only voice starts at 0.6 s, so energy found here can only come
    // from the tail folded back from the end.
    for (std::size_t i = 0; i < 4410; ++i) sum += double(a.channels[c][i]) * a.channels[c][i];
    EXPECT_GT(std::sqrt(sum / 4410), 0.05);
  }
  EXPECT_GT(magnitudeAt(a.channels[0], 233), magnitudeAt(a.channels[1], 233));  // panned left
}

TEST(SynthSong, NotesTiesChordsAndStackedPatterns) {
  // A dash extends the note before it, a dot is a rest, a plus joins a chord, and the bar takes no
  // step, so "a" has 8 steps. The first order entry lasts as long as its longest pattern and
  // "beat" adds 4, which gives 12 steps, or 3 beats of 0.5 s.
  Recipe r = parseRecipe(R"({"song": {"bpm": 120, "stepsPerBeat": 4,
      "instruments": {"lead": {"wave": "square"}, "kick": {"wave": "sine", "freq": 50}},
      "tracks": {"lead": {"instrument": "lead"}, "kick": {"instrument": "kick"}},
      "patterns": {"a": {"lead": "C4 - - . | E4+G4 - A4! Bb2"}, "beat": {"kick": "X . x ."}},
      "order": ["a+beat", "beat"]}})", "song.json");
  ASSERT_TRUE(r.song);
  EXPECT_EQ(r.song->totalSteps, 12);
  EXPECT_DOUBLE_EQ(r.song->seconds(), 1.5);
  // Finds the tracks by name, so the test does not depend on the order in which the parser stores
  // them.
  const auto& lead = r.song->tracks.at(1).name == "lead" ? r.song->tracks[1] : r.song->tracks[0];
  const auto& kick = r.song->tracks.at(1).name == "kick" ? r.song->tracks[1] : r.song->tracks[0];
  ASSERT_EQ(lead.notes.size(), 5u);
  struct Want {
    int step, length;
    double freq, velocity;
  };
  // A chord yields one entry per note, with the same step and length. The exclamation mark raises
  // the velocity from 0.8 to 1.0.
  const Want want[] = {{0, 3, 261.63, 0.8}, {4, 2, 329.63, 0.8}, {4, 2, 392.0, 0.8}, {6, 1, 440.0, 1.0},
                       {7, 1, 116.54, 0.8}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(lead.notes[i].step, want[i].step) << i;
    EXPECT_EQ(lead.notes[i].length, want[i].length) << i;
    EXPECT_NEAR(lead.notes[i].freq, want[i].freq, 0.01) << i;
    EXPECT_DOUBLE_EQ(lead.notes[i].velocity, want[i].velocity) << i;
  }
  // The beat repeats under the 8-step pattern, then plays alone.
  std::vector<int> kicks;
  for (const auto& n : kick.notes) kicks.push_back(n.step);
  EXPECT_EQ(kicks, (std::vector<int>{0, 2, 4, 6, 8, 10}));
  EXPECT_DOUBLE_EQ(kick.notes[0].velocity, 1.0);
  EXPECT_EQ(kick.notes[0].freq, 0.0);  // the drum's own pitch
}

TEST(SynthRecipe, BadRecipesNameTheFileAndTheField) {
  struct Case {
    std::string text;
    std::string field;
    std::string says;
  };
  // Ends inside the open song object, so each case that uses it appends patterns and order and
  // then closes both braces.
  const std::string song = R"("song": {"bpm": 120, "instruments": {"i": {"wave": "saw"}},
      "tracks": {"lead": {"instrument": "i"}}, )";
  // Indices in field paths count from 0, so freq[1][1] is the second value of the second point,
  // while steps in a message count from 1: H4 in "C4 . H4 ." is step 3. Broken JSON belongs to no
  // field, so its field is empty.
  const Case cases[] = {
      {R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.1},)", "", "not valid JSON at line 1"},
      {R"({"voices": [{"wave": "sine", "frq": 440, "duration": 0.1}]})", "voices[0].frq", "unknown field"},
      {R"({"voices": [{"wave": "sine", "duration": 0.1}]})", "voices[0].freq", "missing"},
      {R"({"voices": [{"wave": "sin", "freq": 440, "duration": 0.1}]})", "voices[0].wave", "unknown wave"},
      {R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.1, "adsr": {"attack": -1}}]})",
       "voices[0].adsr.attack", "outside"},
      {R"({"voices": [{"wave": "sine", "freq": "high", "duration": 0.1}]})", "voices[0].freq", "expected a number"},
      {R"({"voices": [{"wave": "sine", "freq": [[0, 440], [0.1, 0]], "duration": 0.1}]})", "voices[0].freq[1][1]",
       "outside"},
      {R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.1, "effects": [{"type": "reverb"}]}]})",
       "voices[0].effects[0].type", "unknown effect"},
      {R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.1,
           "effects": [{"type": "echo", "feedback": 1.2}]}]})", "voices[0].effects[0].feedback", "outside"},
      {R"({"loop": true, "voices": [{"wave": "sine", "freq": 440, "duration": 0.1}]})", "length", "needs its length"},
      {"{" + song + R"("patterns": {"A": {"lead": "C4 . H4 ."}}, "order": ["A"]}})",
       "song.patterns.A.lead", "step 3: \"H4\""},
      {"{" + song + R"("patterns": {"A": {"lead": ". - C4 ."}}, "order": ["A"]}})",
       "song.patterns.A.lead", "ties no note"},
      {"{" + song + R"("patterns": {"A": {"drums": "x ."}}, "order": ["A"]}})",
       "song.patterns.A.drums", "no track"},
      {"{" + song + R"("patterns": {"A": {"lead": "C4 . ."}, "B": {"lead": "C4 ."}},
           "order": ["A+B"]}})", "song.order[0]", "both play track"},
      {"{" + song + R"("patterns": {"A": {"lead": "C4 ."}}, "order": ["A", "Z"]}})",
       "song.order[1]", "no pattern \"Z\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parseRecipe(c.text, "sounds/bad.json");
      // Reached only if the parser accepts the recipe. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const RecipeError& e) {
      EXPECT_EQ(e.field(), c.field);
      std::string what = e.what();
      // A search backwards from position 0 can only match at the start, so the message must begin
      // with the file and the field.
      EXPECT_EQ(what.rfind("sounds/bad.json: " + c.field, 0), 0u) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

TEST(SynthTool, BadRecipeFailsWithoutWritingTheClip) {
  fs::path dir = fs::temp_directory_path() / "wf_synth_tool";
  fs::create_directories(dir);
  fs::path recipe = dir / "broken.json", out = dir / "broken.wav";
  // A clip left by an earlier run would make the check that nothing was written fail for the wrong
  // reason.
  fs::remove(out);
  // The temporary stream closes at the end of this statement, so the recipe is complete on disk
  // before the tool reads it.
  std::ofstream(recipe) << R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.1, "gain": -2}]})";
  int status = 0;
  std::string said = runSynth(recipe.string() + " " + out.string(), status);
  EXPECT_NE(status, 0);
  EXPECT_NE(said.find(recipe.string() + ": voices[0].gain: "), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(out));

  // The same recipe without the negative gain must succeed, which shows that the gain alone caused
  // the failure above.
  std::ofstream(recipe, std::ios::trunc) << R"({"voices": [{"wave": "sine", "freq": 440, "duration": 0.1}]})";
  said = runSynth(recipe.string() + " " + out.string(), status);
  EXPECT_EQ(status, 0) << said;
  EXPECT_TRUE(fs::exists(out));
  fs::remove_all(dir);
}

// The clips the game's data refers to, made by the build.
TEST(SynthClips, EveryClipIsThereLoudAndClean) {
  const std::vector<std::string> required = {
      "jump", "strike1", "strike2", "strike3", "charge_loop", "energy_shot", "beam", "hit", "explosion",
      "coin", "power_up", "power_down", "death", "door", "button", "heart", "orb", "enemy_hit",
      "enemy_death", "boss_roar", "laser", "bullet", "portal", "level_clear", "lose", "music_menu",
      "music_meadow", "music_forest", "music_mountain_pass", "music_sky"};
  for (const auto& name : required)
    EXPECT_TRUE(fs::exists(fs::path(WF_SOUND_RECIPES) / (name + ".json"))) << name << " has no recipe";

  int checked = 0;
  for (const auto& entry : fs::directory_iterator(WF_SOUND_RECIPES)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    Recipe r = loadRecipe(entry.path().string());
    Audio a = readWav((fs::path(WF_SOUND_CLIPS) / (name + ".wav")).string());
    ++checked;
    ASSERT_EQ(a.rate, 44100);
    ASSERT_GT(a.frames(), 0u);
    EXPECT_NEAR(20.0 * std::log10(a.peak()), r.peakDb, 0.1);
    double sum = 0;
    for (const auto& c : a.channels)
      for (float v : c) sum += double(v) * v;
    EXPECT_GT(20.0 * std::log10(std::sqrt(sum / double(a.frames() * a.channels.size()))), -35.0) << "too quiet";
    for (const auto& c : a.channels) {
      if (r.loop) {
        expectSeamless(c, name);
      } else {
        EXPECT_LT(std::abs(c.front()), 0.01f) << "starts with a click";
        EXPECT_LT(std::abs(c.back()), 0.01f) << "ends with a click";
      }
    }
    if (name.rfind("music_", 0) == 0) {
      EXPECT_TRUE(r.loop);
      EXPECT_GE(a.seconds(), 20.0);
      EXPECT_LE(a.seconds(), 45.0);
    }
  }
  EXPECT_GE(checked, int(required.size()));
}
