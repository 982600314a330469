/*
 * Turns the JSON text of a sound recipe into range-checked voices, songs and effects, and computes
 * note pitches, curve values and tail lengths. loadRecipe reads the bytes and parseRecipe wraps
 * the parsed JSON in a root Field; the parse functions walk down through child Fields, which throw
 * a RecipeError with their path at the first problem. A song is resolved in dependency order:
 * instruments, tracks, patterns, then the order list, which lays tokens out as notes on absolute
 * steps. One seed counter runs through the voices and on into the instruments.
 */
#include "tools/sounds/synth/Recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace wf::synth {

using nlohmann::json;

// The base class is initialised before the members, so the message is built while file and field
// still hold their text; the moves come after. An empty field leaves out its part of the message.
RecipeError::RecipeError(std::string file, std::string field, const std::string& message)
    : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + message),
      file_(std::move(file)),
      field_(std::move(field)) {}

// Needs at least one point. Before the first point and after the last the end values hold. For
// points (0, 100) and (1, 400) with overSpan and a span of 2, scale is 2, so t = 1 gives x = 0.5:
// 200 with Exp, 250 with Linear.
double Curve::at(double t, double span) const {
  if (points.size() == 1) return points.front().second;
  double scale = 1.0;
  // Stretches the last point's time to the span; a span of zero or less leaves the times as
  // written.
  if (overSpan) scale = span > 0 ? span / points.back().first : 1.0;
  const auto& first = points.front();
  const auto& last = points.back();
  if (t <= first.first * scale) return first.second;
  if (t >= last.first * scale) return last.second;
  // The two returns above guarantee that the search finds neither the first point nor the end, so
  // it - 1 is valid. When two inner points share a time, the later one becomes a, which makes the
  // value jump at that instant.
  auto it = std::upper_bound(points.begin(), points.end(), t,
                             [scale](double v, const auto& p) { return v < p.first * scale; });
  const auto& b = *it;
  const auto& a = *(it - 1);
  double t0 = a.first * scale, t1 = b.first * scale;
  double x = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0;
  // Equal steps of time multiply by equal ratios, which needs values above zero; parseCurve
  // rejects others for Exp.
  if (interp == Interp::Exp) return a.second * std::pow(b.second / a.second, x);
  return a.second + (b.second - a.second) * x;
}

// Looking at the points is enough, because both interpolations stay between their two neighbours.
double Curve::maxValue() const {
  double m = points.front().second;
  for (const auto& p : points) m = std::max(m, p.second);
  return m;
}

// Seconds an effect can go on sounding after its input stops.
double Effect::tailSeconds() const {
  switch (kind) {
    case Kind::Echo: {
      // Repeats until they are 60 dB down, bounded for feedback near 1.
      int repeats = feedback > 0.0 ? int(std::ceil(std::log(1e-3) / std::log(feedback))) : 1;
      // Feedback 0.5 needs ceil(9.97) = 10 repeats to fall to a thousandth, so a delay of 0.25 s
      // gives 0.25 * 11 = 2.75 s. Zero feedback avoids the logarithm and counts one repeat.
      return std::min(delay * (repeats + 1), 12.0);
    }
    case Kind::Lowpass:
    case Kind::Highpass:
    case Kind::Bandpass:
      // Ringing lasts longer with a higher q and a lower cutoff. The cutoff is taken from the
      // curve's first point, with a floor of 20 Hz that bounds the division: q 30 at 20 Hz gives
      // about 0.51 s.
      return 0.03 + 2.0 * q / (2.0 * M_PI * std::max(20.0, cutoff.points.front().second));
    default:
      return 0.0;
  }
}

// Effects run one after another, so each can prolong what the one before it still emits; the tails
// are added, not compared.
double Voice::tailSeconds() const {
  double t = adsr.release;
  for (const auto& e : effects) t += e.tailSeconds();
  return t;
}

// Reads a letter in either case, an optional # or b, and an octave that may be negative. Bb2 is
// semitone 11 - 1 = 10, so midi is 3 * 12 + 10 = 46, or about 116.5 Hz; A4 comes out as 69 and
// exactly 440.
std::optional<double> noteFrequency(const std::string& name) {
  static const int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return std::nullopt;
  char letter = char(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semis = kOffsets[letter - 'A'];
  std::size_t i = 1;
  // The semitone may leave 0 to 11 here and carries into the neighbouring octave by itself: Cb4
  // gives 59, the same as B3.
  if (name[i] == '#') { ++semis; ++i; }
  else if (name[i] == 'b') { --semis; ++i; }
  // An octave is required, so "C#" ends here and "C-" at the same check below.
  if (i >= name.size()) return std::nullopt;
  int octave = 0;
  bool negative = false;
  if (name[i] == '-') { negative = true; ++i; }
  if (i >= name.size()) return std::nullopt;
  for (; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
    octave = octave * 10 + (name[i] - '0');
  }
  if (negative) octave = -octave;
  if (octave > 9) return std::nullopt;
  int midi = (octave + 1) * 12 + semis;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

// One value of the recipe with the path that led to it, so every complaint
// can say where it is.
class Field {
 public:
  // The JSON value and the file name are held by reference, so both must outlive the Field and its
  // children; only the path is owned. parseRecipe keeps them alive for the whole parse.
  Field(const json& j, std::string path, const std::string& file) : j_(j), path_(std::move(path)), file_(file) {}

  const std::string& path() const { return path_; }
  const json& raw() const { return j_; }
  // Marked noreturn because callers rely on it: code after a failed check goes on as if the check
  // had passed, and parseInterp ends without a return.
  [[noreturn]] void fail(const std::string& message) const { throw RecipeError(file_, path_, message); }

  // False for a value that is not an object, too, so asking is possible before the type has been
  // checked.
  bool has(const char* key) const { return j_.contains(key); }
  // A missing key is reported under the path it would have had, such as "song.bpm: missing".
  Field at(const char* key) const {
    if (!j_.contains(key)) Field(j_, join(key), file_).fail("missing");
    return Field(j_.at(key), join(key), file_);
  }
  // Does no check of its own; callers get the index bound from expectArray first, as callers of
  // member get their names from keys.
  Field item(std::size_t i) const { return Field(j_.at(i), path_ + "[" + std::to_string(i) + "]", file_); }
  Field member(const std::string& key) const { return Field(j_.at(key), join(key), file_); }
  // Where a field would be, for complaints about one that is absent.
  Field where(const char* key) const { return Field(j_, join(key), file_); }

  // Rejects unknown keys so that a misspelt optional field is reported instead of silently falling
  // back to its default. Required keys are not checked here; at does that when they are read.
  void expectObject(std::initializer_list<const char*> allowed) const {
    if (!j_.is_object()) fail("expected an object");
    for (const auto& item : j_.items()) {
      const std::string& key = item.key();
      if (key.rfind("//", 0) == 0) continue;  // comments
      bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
      if (!known) {
        std::string list;
        for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
        Field(item.value(), join(key), file_).fail("unknown field (known here: " + list + ")");
      }
    }
  }
  std::size_t expectArray(std::size_t minSize = 0) const {
    if (!j_.is_array()) fail("expected an array");
    if (j_.size() < minSize) fail("expected at least " + std::to_string(minSize) + " entries");
    return j_.size();
  }
  // The JSON library keeps object keys sorted by name, so instruments and tracks are handled in
  // alphabetical order, not in the order of the file. Comment keys are left out.
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const auto& [key, value] : j_.items())
      if (key.rfind("//", 0) != 0) out.push_back(key);
    return out;
  }

  double number(double lo, double hi) const {
    if (!j_.is_number()) fail("expected a number");
    double v = j_.get<double>();
    // Written as a negated "inside" test so that a NaN would fail as well.
    if (!(v >= lo && v <= hi)) fail(range(lo, hi, v));
    return v;
  }
  // A number written with a fraction, even 2.0, is refused. The range is checked in long long
  // before narrowing to int.
  int integer(int lo, int hi) const {
    if (!j_.is_number_integer()) fail("expected a whole number");
    long long v = j_.get<long long>();
    if (v < lo || v > hi) fail(range(lo, hi, double(v)));
    return int(v);
  }
  bool boolean() const {
    if (!j_.is_boolean()) fail("expected true or false");
    return j_.get<bool>();
  }
  std::string string() const {
    if (!j_.is_string()) fail("expected a string");
    return j_.get<std::string>();
  }

  // The fallback is not range-checked, so a caller can pass a value outside the range to stand for
  // "not given", as the bitcrush rate does with 0.
  double number(const char* key, double lo, double hi, double fallback) const {
    return has(key) ? at(key).number(lo, hi) : fallback;
  }

 private:
  std::string join(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  static std::string range(double lo, double hi, double v) {
    std::ostringstream s;
    s << v << " is outside " << lo << " .. " << hi;
    return s.str();
  }

  const json& j_;
  std::string path_;
  const std::string& file_;
};

Curve::Interp parseInterp(const Field& f) {
  std::string s = f.string();
  if (s == "linear") return Curve::Interp::Linear;
  if (s == "exp") return Curve::Interp::Exp;
  f.fail("expected \"linear\" or \"exp\", not \"" + s + "\"");
}

// Curves: 440, [[0, 440], [0.1, 880]], {"from": 440, "to": 880, "time": 0.1,
// "curve": "exp"} or {"points": [...], "curve": "linear"}.
Curve parseCurve(const Field& f, Curve::Interp interp, double lo, double hi) {
  // The interp argument is the default for the field being read; a "curve" key in either object
  // form overrides it. The range lo to hi applies to values, while times have their own limits.
  Curve c;
  c.interp = interp;
  auto parsePoints = [&](const Field& pf) {
    std::size_t n = pf.expectArray(1);
    double lastT = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      Field p = pf.item(i);
      if (!p.raw().is_array() || p.raw().size() != 2) p.fail("expected a [time, value] pair");
      double t = p.item(0).number(0.0, 600.0);
      double v = p.item(1).number(lo, hi);
      // Equal times are allowed and make a jump; a decreasing time would break the search in
      // Curve::at, which needs sorted points.
      if (i > 0 && t < lastT) p.fail("times must not go backwards");
      lastT = t;
      c.points.emplace_back(t, v);
    }
  };
  if (f.raw().is_number()) {
    c.points.emplace_back(0.0, f.number(lo, hi));
  } else if (f.raw().is_array()) {
    parsePoints(f);
  } else if (f.raw().is_object()) {
    // The presence of "points" picks the form, and each form has its own key list, so mixing
    // "points" with "from" is reported as an unknown field.
    if (f.has("points")) {
      f.expectObject({"points", "curve"});
      parsePoints(f.at("points"));
    } else {
      f.expectObject({"from", "to", "time", "curve"});
      double from = f.at("from").number(lo, hi);
      double to = f.at("to").number(lo, hi);
      if (f.has("time")) {
        c.points = {{0.0, from}, {f.at("time").number(1e-4, 600.0), to}};
      } else {
        // Without a time the ramp is stored over 0 to 1, and overSpan tells Curve::at to scale
        // that to the owner's length.
        c.points = {{0.0, from}, {1.0, to}};
        c.overSpan = true;
      }
    }
    if (f.has("curve")) c.interp = parseInterp(f.at("curve"));
  } else {
    f.fail("expected a number, [[time, value], ...] or {\"from\", \"to\"}");
  }
  // Checked after the override above so that it sees the final interpolation. Frequency ranges
  // already start above zero; this catches a sweep or amp curve switched to "exp" that touches 0.
  if (c.interp == Curve::Interp::Exp)
    for (const auto& p : c.points)
      if (p.second <= 0.0) f.fail("an \"exp\" curve needs values above 0");
  return c;
}

// 44100 * 0.45 = 19845 Hz, a margin below the 22050 Hz limit of the sample rate.
constexpr double kNyquistSafe = kSampleRate * 0.45;

// The type is read before expectObject because it decides which keys are allowed. Members that
// belong to other kinds keep their defaults from Effect.
Effect parseEffect(const Field& f) {
  if (!f.raw().is_object()) f.fail("expected an object");
  Effect e;
  std::string type = f.at("type").string();
  if (type == "lowpass" || type == "highpass" || type == "bandpass") {
    f.expectObject({"type", "cutoff", "q", "poles"});
    e.kind = type == "lowpass" ? Effect::Kind::Lowpass
             : type == "highpass" ? Effect::Kind::Highpass : Effect::Kind::Bandpass;
    e.cutoff = parseCurve(f.at("cutoff"), Curve::Interp::Exp, 10.0, kNyquistSafe);
    e.q = f.number("q", 0.1, 30.0, 0.707);
    if (f.has("poles")) {
      e.poles = f.at("poles").integer(1, 2);
      // Only an explicit 1 can conflict, since the default is 2 poles; asking for the field again
      // puts its path into the message.
      if (e.poles == 1 && e.kind == Effect::Kind::Bandpass) f.at("poles").fail("a band pass needs 2 poles");
    }
  } else if (type == "distort") {
    f.expectObject({"type", "drive", "mix"});
    e.kind = Effect::Kind::Distort;
    e.drive = f.number("drive", 0.1, 100.0, 2.0);
    e.mix = f.number("mix", 0.0, 1.0, 1.0);
  } else if (type == "bitcrush") {
    f.expectObject({"type", "bits", "rate", "mix"});
    e.kind = Effect::Kind::Bitcrush;
    e.bits = f.has("bits") ? f.at("bits").integer(1, 16) : 8;
    // Leaving the rate out gives 0, which lies outside the accepted range on purpose and means the
    // full rate is kept.
    e.rate = f.number("rate", 100.0, kSampleRate, 0.0);
    e.mix = f.number("mix", 0.0, 1.0, 1.0);
  } else if (type == "echo") {
    f.expectObject({"type", "delay", "feedback", "mix"});
    e.kind = Effect::Kind::Echo;
    e.delay = f.number("delay", 0.001, 2.0, 0.25);
    e.feedback = f.number("feedback", 0.0, 0.95, 0.3);
    e.mix = f.number("mix", 0.0, 1.0, 0.4);
  } else if (type == "tremolo") {
    f.expectObject({"type", "rate", "depth"});
    e.kind = Effect::Kind::Tremolo;
    e.rate = f.at("rate").number(0.01, 200.0);
    e.depth = f.number("depth", 0.0, 1.0, 0.5);
  } else if (type == "ring") {
    f.expectObject({"type", "freq", "mix"});
    e.kind = Effect::Kind::Ring;
    e.ringFreq = parseCurve(f.at("freq"), Curve::Interp::Exp, 0.1, kNyquistSafe);
    e.mix = f.number("mix", 0.0, 1.0, 1.0);
  } else {
    f.at("type").fail("unknown effect \"" + type +
                      "\" (known: lowpass, highpass, bandpass, distort, bitcrush, echo, tremolo, ring)");
  }
  return e;
}

// Keeps the order of the list, which is the order of the chain. An empty list is accepted.
std::vector<Effect> parseEffects(const Field& f) {
  std::vector<Effect> out;
  std::size_t n = f.expectArray();
  for (std::size_t i = 0; i < n; ++i) out.push_back(parseEffect(f.item(i)));
  return out;
}

// Voices of a clip and instruments of a song share these fields; an
// instrument has no start and may leave its pitch to the notes.
Voice parseVoice(const Field& f, bool instrument, std::uint32_t seed) {
  // The key lists differ so that "start" in an instrument or "gate" in a voice is an error rather
  // than ignored.
  if (instrument)
    f.expectObject({"wave", "freq", "note", "sweep", "vibrato", "duty", "duration", "adsr", "gain", "amp",
                    "pan", "seed", "gate", "effects"});
  else
    f.expectObject({"wave", "freq", "note", "sweep", "vibrato", "duty", "start", "duration", "adsr", "gain",
                    "amp", "pan", "seed", "effects"});
  Voice v;
  // The caller's number is only a default; a "seed" key below replaces it. The caller counts on
  // regardless, so giving one voice a seed does not change the noise of the others.
  v.seed = seed;
  std::string wave = f.at("wave").string();
  if (wave == "sine") v.wave = Wave::Sine;
  else if (wave == "square") v.wave = Wave::Square;
  else if (wave == "saw") v.wave = Wave::Saw;
  else if (wave == "triangle") v.wave = Wave::Triangle;
  else if (wave == "noise") v.wave = Wave::Noise;
  else f.at("wave").fail("unknown wave \"" + wave + "\" (known: sine, square, saw, triangle, noise)");

  if (f.has("freq") && f.has("note")) f.at("note").fail("give either freq or note, not both");
  if (f.has("freq")) v.freq = parseCurve(f.at("freq"), Curve::Interp::Exp, 1.0, kNyquistSafe);
  if (f.has("note")) {
    auto hz = noteFrequency(f.at("note").string());
    if (!hz) f.at("note").fail("not a note name like \"C4\", \"F#3\" or \"Bb2\"");
    v.freq = Curve::constant(*hz);
  }
  // Noise without a pitch is white; with one it is stepped noise held at that rate.
  if (!instrument && !v.freq && v.wave != Wave::Noise) f.where("freq").fail("missing (or give a note)");
  // Semitones are already a logarithmic measure of pitch and may be negative or zero, hence linear
  // by default, unlike freq.
  if (f.has("sweep")) v.sweep = parseCurve(f.at("sweep"), Curve::Interp::Linear, -96.0, 96.0);
  if (f.has("vibrato")) {
    Field vib = f.at("vibrato");
    vib.expectObject({"rate", "depth"});
    v.vibratoRate = vib.at("rate").number(0.01, 100.0);
    v.vibratoDepth = vib.at("depth").number(0.0, 24.0);
  }
  v.duty = f.number("duty", 0.01, 0.99, 0.5);
  if (!instrument) v.start = f.number("start", 0.0, 600.0, 0.0);
  // An instrument may leave the duration unset, in which case the optional stays empty.
  if (f.has("duration")) v.duration = f.at("duration").number(0.0, 600.0);
  else if (!instrument) f.where("duration").fail("missing");
  if (f.has("adsr")) {
    Field a = f.at("adsr");
    a.expectObject({"attack", "decay", "sustain", "release"});
    // The fallbacks are the values already in v.adsr, so a partial "adsr" object changes only the
    // stages it names.
    v.adsr.attack = a.number("attack", 0.0, 60.0, v.adsr.attack);
    v.adsr.decay = a.number("decay", 0.0, 60.0, v.adsr.decay);
    v.adsr.sustain = a.number("sustain", 0.0, 1.0, v.adsr.sustain);
    v.adsr.release = a.number("release", 0.0, 60.0, v.adsr.release);
  }
  v.gain = f.number("gain", 0.0, 10.0, 1.0);
  if (f.has("amp")) v.amp = parseCurve(f.at("amp"), Curve::Interp::Linear, 0.0, 10.0);
  v.pan = f.number("pan", -1.0, 1.0, 0.0);
  if (f.has("seed")) v.seed = std::uint32_t(f.at("seed").integer(1, 1 << 30));
  // Instruments hold 0.9 of a note by default, which leaves a gap between repeated notes; voices
  // of a clip keep 1.0.
  if (instrument) v.gate = f.number("gate", 0.05, 1.0, 0.9);
  if (f.has("effects")) v.effects = parseEffects(f.at("effects"));
  return v;
}

// One step of a pattern line. At most one of hit, tie and rest is set; with none of them, freqs
// holds one or more pitches.
struct Token {
  std::vector<double> freqs;  // empty with hit: the instrument's own pitch
  bool hit = false;
  bool tie = false;
  bool rest = false;
  double velocity = 0.8;
};

// step counts from 0 and is shown from 1 in messages. The bad helper always throws, so the code
// after a failed check is not reached.
Token parseToken(const std::string& word, const Field& where, int step) {
  Token t;
  auto bad = [&](const std::string& why) {
    where.fail("step " + std::to_string(step + 1) + ": \"" + word + "\" " + why);
  };
  if (word == ".") { t.rest = true; return t; }
  if (word == "-") { t.tie = true; return t; }
  if (word == "x" || word == "X") {
    t.hit = true;
    t.velocity = word == "X" ? 1.0 : 0.8;
    return t;
  }
  std::string body = word;
  // The accent applies to the whole word: "C4+E4!" raises both notes to velocity 1.0. A lone "!"
  // leaves an empty name, which fails as a note.
  if (!body.empty() && body.back() == '!') {
    t.velocity = 1.0;
    body.pop_back();
  }
  std::size_t pos = 0;
  // The <= lets the loop run once more after a trailing "+", so "C4+" yields an empty name and is
  // reported instead of passing as "C4".
  while (pos <= body.size()) {
    std::size_t plus = body.find('+', pos);
    std::string name = body.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
    auto hz = noteFrequency(name);
    if (!hz) bad("is not a note (like C4, F#3, Bb2, chords C4+E4), x, X, - or .");
    if (*hz > kNyquistSafe) bad("is too high");
    t.freqs.push_back(*hz);
    if (plus == std::string::npos) break;
    pos = plus + 1;
  }
  return t;
}

// seed is taken by reference and continues from the voices: with two voices, the first instrument
// by name gets 3.
Song parseSong(const Field& f, std::uint32_t& seed) {
  f.expectObject({"bpm", "stepsPerBeat", "instruments", "tracks", "patterns", "order"});
  Song song;
  song.bpm = f.at("bpm").number(20.0, 400.0);
  if (f.has("stepsPerBeat")) song.stepsPerBeat = f.at("stepsPerBeat").integer(1, 16);

  Field instrumentsField = f.at("instruments");
  if (!instrumentsField.raw().is_object() || instrumentsField.keys().empty())
    instrumentsField.fail("expected an object of instruments");
  std::map<std::string, Voice> instruments;
  for (const auto& name : instrumentsField.keys())
    instruments[name] = parseVoice(instrumentsField.member(name), true, seed++);

  Field tracksField = f.at("tracks");
  if (!tracksField.raw().is_object() || tracksField.keys().empty()) tracksField.fail("expected an object of tracks");
  std::map<std::string, std::size_t> trackIndex;
  for (const auto& name : tracksField.keys()) {
    Field t = tracksField.member(name);
    t.expectObject({"instrument", "gain", "pan", "effects"});
    Track track;
    track.name = name;
    std::string inst = t.at("instrument").string();
    auto it = instruments.find(inst);
    if (it == instruments.end()) t.at("instrument").fail("no instrument \"" + inst + "\" in song.instruments");
    // Each track gets its own copy of the instrument. Two tracks that use the same one therefore
    // also share its seed.
    track.instrument = it->second;
    track.gain = t.number("gain", 0.0, 10.0, 1.0);
    track.pan = t.number("pan", -1.0, 1.0, 0.0);
    if (t.has("effects")) track.effects = parseEffects(t.at("effects"));
    // The index is noted before push_back, while size still equals the new track's position.
    trackIndex[name] = song.tracks.size();
    song.tracks.push_back(std::move(track));
  }

  // Lines are kept as written; a line shorter than steps is repeated when the order is laid out.
  struct Pattern {
    int steps = 0;
    std::map<std::string, std::vector<Token>> lines;
  };
  Field patternsField = f.at("patterns");
  if (!patternsField.raw().is_object() || patternsField.keys().empty())
    patternsField.fail("expected an object of patterns");
  std::map<std::string, Pattern> patterns;
  for (const auto& name : patternsField.keys()) {
    Field p = patternsField.member(name);
    if (!p.raw().is_object()) p.fail("expected an object of track lines");
    Pattern pattern;
    int declared = p.has("steps") ? p.at("steps").integer(1, 4096) : 0;
    for (const auto& key : p.keys()) {
      if (key == "steps") continue;
      Field line = p.member(key);
      if (!trackIndex.count(key)) line.fail("no track \"" + key + "\" in song.tracks");
      std::istringstream words(line.string());
      std::vector<Token> tokens;
      for (std::string w; words >> w;) {
        // Skipped before being counted, so bar lines take no step and do not shift the step
        // numbers in messages.
        if (w == "|") continue;  // bar lines, for the reader
        tokens.push_back(parseToken(w, line, int(tokens.size())));
      }
      if (tokens.empty()) line.fail("no steps");
      pattern.lines[key] = std::move(tokens);
    }
    int steps = declared;
    // The longest line wins over a smaller declared count. A pattern with only "steps" and no
    // lines is accepted and plays as silence of that length.
    for (const auto& [key, tokens] : pattern.lines) steps = std::max(steps, int(tokens.size()));
    if (steps == 0) p.fail("no track lines");
    // A line of 4 or 8 fits a pattern of 16; one of 12 leaves 4 steps over and would be cut off in
    // its repeat, so it is refused.
    for (const auto& [key, tokens] : pattern.lines)
      if (steps % int(tokens.size()) != 0)
        p.member(key).fail(std::to_string(tokens.size()) + " steps do not divide the pattern's " +
                           std::to_string(steps) + " (short lines repeat)");
    pattern.steps = steps;
    patterns[name] = std::move(pattern);
  }

  // An entry of the order plays one pattern, or several at once joined by
  // "+" (say a melody over a drum beat); shorter ones repeat.
  Field orderField = f.at("order");
  std::size_t n = orderField.expectArray(1);
  int stepAt = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Field entry = orderField.item(i);
    std::string names = entry.string();
    std::vector<std::string> parts;
    // Splits on "+" without trimming, so spaces around it count as part of the names. An empty
    // piece fails the lookup below unless a pattern has that name.
    for (std::size_t pos = 0;;) {
      std::size_t plus = names.find('+', pos);
      parts.push_back(names.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos));
      if (plus == std::string::npos) break;
      pos = plus + 1;
    }
    int steps = 0;
    std::string longest;
    std::map<std::string, std::string> lineOwner;
    for (const auto& name : parts) {
      auto pit = patterns.find(name);
      if (pit == patterns.end()) entry.fail("no pattern \"" + name + "\" in song.patterns");
      if (pit->second.steps > steps) {
        steps = pit->second.steps;
        longest = name;
      }
      for (const auto& [key, tokens] : pit->second.lines)
        if (!lineOwner.emplace(key, name).second)
          entry.fail("patterns \"" + lineOwner[key] + "\" and \"" + name + "\" both play track \"" + key + "\"");
    }
    // Runs after the longest pattern is known. With 32 steps, an 8-step pattern plays four times,
    // while one of 12 would stop part way through.
    for (const auto& name : parts)
      if (steps % patterns[name].steps != 0)
        entry.fail("pattern \"" + name + "\" has " + std::to_string(patterns[name].steps) + " steps, which do not divide \"" +
                   longest + "\"'s " + std::to_string(steps) + " (shorter patterns repeat)");
    for (const auto& name : parts) {
      for (const auto& [key, tokens] : patterns[name].lines) {
        Track& track = song.tracks[trackIndex[key]];
        Field line = patternsField.member(name).member(key);
        for (int s = 0; s < steps; ++s) {
          // The modulo repeats the line within its pattern and the pattern within the entry; it
          // comes out even because the two divisibility checks passed.
          const Token& tok = tokens[s % tokens.size()];
          const std::string where = "step " + std::to_string(s % tokens.size() + 1);
          int step = stepAt + s;
          if (tok.rest) continue;
          if (tok.tie) {
            bool tied = false;
            // Lengthens the notes that end exactly where this step begins, so a tied chord grows
            // as a whole: "C4+E4 - -" gives two notes of length 3. Steps are absolute, so a tie
            // can reach back into the previous entry, but after a rest nothing ends here and it
            // fails.
            for (auto it = track.notes.rbegin(); it != track.notes.rend() && it->step < step; ++it)
              if (it->step + it->length == step) {
                ++it->length;
                tied = true;
              }
            if (!tied) line.fail(where + ": \"-\" ties no note");
            continue;
          }
          if (tok.hit) {
            // Whether a hit has a pitch depends on the track's instrument, which parseToken does
            // not know. Noise is exempt since it can sound without one.
            if (!track.instrument.freq && track.instrument.wave != Wave::Noise)
              line.fail(where + ": a hit needs an instrument with its own freq or note");
            // Frequency 0 marks the instrument's own pitch.
            track.notes.push_back({step, 1, 0.0, tok.velocity});
          }
          for (double hz : tok.freqs) track.notes.push_back({step, 1, hz, tok.velocity});
        }
      }
    }
    // The next entry starts where this one ends, and after the last entry the sum is the song's
    // length.
    stepAt += steps;
  }
  song.totalSteps = stepAt;
  return song;
}

std::string lineAndColumn(const std::string& text, std::size_t byte) {
  int line = 1, col = 1;
  for (std::size_t i = 0; i < text.size() && i + 1 < byte; ++i) {
    if (text[i] == '\n') { ++line; col = 1; }
    else ++col;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

}  // namespace

// Fields are read and range-checked first; rules that span several fields come at the end, once r
// is filled. The first problem throws, so a caller never gets a partial recipe.
Recipe parseRecipe(const std::string& text, const std::string& file) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    throw RecipeError(file, "", "not valid JSON at " + lineAndColumn(text, e.byte) + ": " + e.what());
  }
  Field root(j, "", file);
  root.expectObject({"description", "channels", "length", "loop", "peak", "fadeIn", "fadeOut", "voices", "song",
                     "effects"});
  Recipe r;
  r.file = file;
  r.clip = std::filesystem::path(file).stem().string();
  // Read only to check that it is a string; the text is not kept.
  if (root.has("description")) root.at("description").string();
  if (root.has("channels")) r.channels = root.at("channels").integer(1, 2);
  if (root.has("length")) r.length = root.at("length").number(0.01, 600.0);
  if (root.has("loop")) r.loop = root.at("loop").boolean();
  r.peakDb = root.number("peak", -40.0, 0.0, -1.0);
  r.fadeIn = root.number("fadeIn", 0.0, 10.0, r.fadeIn);
  r.fadeOut = root.number("fadeOut", 0.0, 10.0, r.fadeOut);

  // Numbering starts at 1 and follows the voices' position, so inserting a voice shifts the
  // default seeds of the later ones and of the instruments.
  std::uint32_t seed = 1;
  if (root.has("voices")) {
    Field vs = root.at("voices");
    std::size_t n = vs.expectArray(1);
    for (std::size_t i = 0; i < n; ++i) r.voices.push_back(parseVoice(vs.item(i), false, seed++));
  }
  if (root.has("song")) r.song = parseSong(root.at("song"), seed);
  if (root.has("effects")) r.effects = parseEffects(root.at("effects"));

  // An empty "voices" array has already failed above, so this fires when both keys are absent.
  // Having both is allowed.
  if (r.voices.empty() && !r.song) root.where("voices").fail("missing (a recipe needs voices or a song)");
  if (r.song && r.length) root.at("length").fail("a song's length is its patterns'; leave this out");
  if (r.loop && !r.song && !r.length) root.where("length").fail("a loop needs its length");
  // Only fades written in the recipe are refused; r.fadeIn and r.fadeOut of a loop still hold
  // their defaults.
  for (const char* key : {"fadeIn", "fadeOut"})
    if (r.loop && root.has(key)) root.at(key).fail("a loop is not faded: its end runs into its start");
  return r;
}

// Binary mode keeps the bytes as they are on disk, so the reported position matches the file. The
// path also becomes the error prefix and the source of the clip name; an empty file fails as
// invalid JSON.
Recipe loadRecipe(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecipeError(path, "", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return parseRecipe(text.str(), path);
}

}  // namespace wf::synth
