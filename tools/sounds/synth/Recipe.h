#pragma once
// A sound recipe: what wf_synth reads from assets/sounds/<clip>.json.
// The format is described in tools/sounds/README.md.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace wf::synth {

constexpr int kSampleRate = 44100;

// A recipe that can't be used. The message names the file and the field.
class RecipeError : public std::runtime_error {
 public:
  RecipeError(std::string file, std::string field, const std::string& message);
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }

 private:
  std::string file_;
  std::string field_;
};

// A value over time: a constant, breakpoints, or a ramp. Times are seconds
// from the start of whatever owns the curve (a voice, a track, the clip).
struct Curve {
  enum class Interp { Linear, Exp };
  std::vector<std::pair<double, double>> points;  // (time, value), sorted by time
  Interp interp = Interp::Linear;
  // A ramp written without a time stretches over its owner's span.
  bool overSpan = false;

  static Curve constant(double v) { return Curve{{{0.0, v}}, Interp::Linear, false}; }
  double at(double t, double span) const;
  double maxValue() const;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Adsr {
  double attack = 0.002;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.01;
};

struct Effect {
  enum class Kind { Lowpass, Highpass, Bandpass, Distort, Bitcrush, Echo, Tremolo, Ring };
  Kind kind = Kind::Lowpass;
  // filters
  Curve cutoff = Curve::constant(1000.0);
  double q = 0.707;
  int poles = 2;  // 1: one-pole, 2: state-variable
  // distort, echo, ring
  double drive = 2.0;
  double mix = 1.0;
  // bitcrush
  int bits = 8;
  double rate = 0.0;  // sample-and-hold rate in Hz, 0 keeps the full rate
  // echo
  double delay = 0.25;
  double feedback = 0.3;
  // tremolo (rate is shared with bitcrush's field name in the recipe)
  double depth = 0.5;
  // ring modulator
  Curve ringFreq = Curve::constant(30.0);

  double tailSeconds() const;
};

struct Voice {
  Wave wave = Wave::Sine;
  std::optional<Curve> freq;       // Hz; a song's notes supply it
  Curve sweep = Curve::constant(0);  // semitones added to the pitch
  double vibratoRate = 0.0;        // Hz
  double vibratoDepth = 0.0;       // semitones
  double duty = 0.5;               // square only
  double start = 0.0;              // seconds
  std::optional<double> duration;  // gate length in seconds; release follows it
  Adsr adsr;
  double gain = 1.0;
  std::optional<Curve> amp;        // extra amplitude shape, multiplied in
  double pan = 0.0;                // -1 left .. 1 right (stereo clips)
  std::uint32_t seed = 1;          // noise
  double gate = 1.0;               // instruments: fraction of the note length that is held
  std::vector<Effect> effects;

  double tailSeconds() const;  // after the gate closes: release and effect tails
};

struct Note {
  int step = 0;
  int length = 1;       // steps, including ties
  double freq = 0.0;    // 0: the instrument's own pitch (a drum hit)
  double velocity = 0.8;
};

struct Track {
  std::string name;
  Voice instrument;
  double gain = 1.0;
  double pan = 0.0;
  std::vector<Effect> effects;
  std::vector<Note> notes;  // over the whole song, in steps from its start
};

struct Song {
  double bpm = 120.0;
  int stepsPerBeat = 4;
  int totalSteps = 0;
  std::vector<Track> tracks;

  double stepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
  double seconds() const { return totalSteps * stepSeconds(); }
};

struct Recipe {
  std::string file;
  std::string clip;
  int channels = 1;
  std::optional<double> length;  // seconds; otherwise the sound's own length
  bool loop = false;
  double peakDb = -1.0;
  double fadeIn = 0.002;
  double fadeOut = 0.02;
  std::vector<Voice> voices;
  std::optional<Song> song;
  std::vector<Effect> effects;  // on the whole mix
};

// Parses recipe text; `file` is used in error messages and for the clip name.
Recipe parseRecipe(const std::string& text, const std::string& file);
Recipe loadRecipe(const std::string& path);

// Frequency of a note name such as "C4", "F#3" or "Bb2" (A4 = 440 Hz); nullopt if not a note.
std::optional<double> noteFrequency(const std::string& name);

}  // namespace wf::synth
