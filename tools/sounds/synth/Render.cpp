/*
 * Renders a recipe to normalised float channels. Each voice or song note becomes a mono buffer
 * with its envelope and own effects already applied, and is then panned into a Bus. Track buses
 * run their effects and are summed into the master bus, which runs the recipe's effects last. One
 * choice shapes the whole path: a looping clip has a fixed period and wraps every write round it,
 * while any other clip grows as needed and is cut or trimmed and faded at the end. Samples stay in
 * double until the final gain is applied.
 */
#include "tools/sounds/synth/Render.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace wf::synth {

namespace {

constexpr double kFs = kSampleRate;
constexpr double kTwoPi = 2.0 * M_PI;

// Rounds to the nearest frame; negative times count as zero, so the cast to an unsigned type can't
// wrap.
std::size_t frames(double seconds) { return std::size_t(std::llround(std::max(0.0, seconds) * kFs)); }

// Smooth-ish segments: fast at first, settling at the end, like a real decay.
double easeOut(double x) { return 1.0 - (1.0 - x) * (1.0 - x); }

// Level with the gate still open. A zero attack or decay fails its test and is skipped, so neither
// division sees zero. With attack 0.1, decay 0.2 and sustain 0.5, t = 0.2 is halfway through the
// decay: easeOut gives 0.75 and the level is 1 - 0.5 * 0.75 = 0.625.
double levelWhileGated(const Adsr& a, double t) {
  if (t < a.attack) return t / a.attack;
  t -= a.attack;
  if (t < a.decay) return 1.0 - (1.0 - a.sustain) * easeOut(t / a.decay);
  return a.sustain;
}

// The band-limited step of PolyBLEP, keeping saw and square edges from aliasing.
double polyBlep(double phase, double dt) {
  // A voice without a frequency has dt 0 and needs no correction; this also guards the divisions.
  // Otherwise the result is non-zero only within one sample of the wrap, nearing 1 just before it
  // and starting at -1 just after.
  if (dt <= 0.0) return 0.0;
  if (phase < dt) {
    double x = phase / dt;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - dt) {
    double x = (phase - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

class Rng {
 public:
  // Setting the low bit keeps the state from being zero, a value the shifts and xors in next()
  // could never leave.
  explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u | 1u) {}
  double next() {  // -1 .. 1
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return double(s_) / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t s_;
};

// One effect's running state on one channel.
class Processor {
 public:
  explicit Processor(const Effect& e) : e_(e) {
    // At least one slot, because step() takes the position modulo the line's size.
    if (e.kind == Effect::Kind::Echo) line_.assign(std::max<std::size_t>(1, frames(e.delay)), 0.0);
  }

  // Call once per sample and in order, since most kinds advance their state here. t is the time in
  // seconds and span is the length handed to the curves.
  double step(double x, double t, double span) {
    switch (e_.kind) {
      case Effect::Kind::Lowpass:
      case Effect::Kind::Highpass:
      // The cap stays below half the sample rate, where the tangent in filter() would blow up.
      case Effect::Kind::Bandpass: return filter(x, std::min(e_.cutoff.at(t, span), kFs * 0.45));
      case Effect::Kind::Distort: {
        // Dividing by tanh(drive) keeps an input of 1 at 1, however hard the drive.
        double wet = std::tanh(e_.drive * x) / std::tanh(e_.drive);
        return x + (wet - x) * e_.mix;
      }
      case Effect::Kind::Bitcrush: {
        if (e_.rate <= 0.0) held_ = x;
        else {
          // Sample and hold: at a rate of a quarter of kFs each call adds 0.25, so every fourth
          // call takes a new sample. first_ also takes the very first one, which would otherwise
          // be held as 0.
          hold_ += e_.rate / kFs;
          if (hold_ >= 1.0 || first_) {
            hold_ -= std::floor(hold_);
            held_ = x;
            first_ = false;
          }
        }
        // Steps per unit of amplitude: 8 bits give 128, so 0.3 becomes 38 / 128 = 0.297.
        double levels = std::ldexp(1.0, e_.bits - 1);
        double wet = std::round(held_ * levels) / levels;
        return x + (wet - x) * e_.mix;
      }
      case Effect::Kind::Echo: {
        // The slot is read before it is overwritten, so d is what was stored line_.size() samples
        // ago.
        double d = line_[pos_];
        line_[pos_] = x + e_.feedback * d;
        pos_ = (pos_ + 1) % line_.size();
        return x + e_.mix * d;
      }
      // The gain is 1 at t = 0 and falls to 1 - depth half a cycle later.
      case Effect::Kind::Tremolo: return x * (1.0 - e_.depth * (0.5 - 0.5 * std::cos(kTwoPi * e_.rate * t)));
      case Effect::Kind::Ring: {
        phase_ += e_.ringFreq.at(t, span) / kFs;
        phase_ -= std::floor(phase_);
        return x + (x * std::sin(kTwoPi * phase_) - x) * e_.mix;
      }
    }
    return x;
  }

  // True when the output depends on the current x and t alone, which lets applyCircular skip its
  // settling passes. A Bitcrush without a rate refreshes held_ on each call, so it carries nothing
  // over.
  bool stateless() const {
    return e_.kind == Effect::Kind::Distort || e_.kind == Effect::Kind::Tremolo ||
           (e_.kind == Effect::Kind::Bitcrush && e_.rate <= 0.0);
  }

 private:
  double filter(double x, double fc) {
    if (e_.poles == 1) {
      double a = 1.0 - std::exp(-kTwoPi * fc / kFs);
      z1_ += a * (x - z1_);
      return e_.kind == Effect::Kind::Lowpass ? z1_ : x - z1_;
    }
    // Zavalishin's trapezoidal state-variable filter: stable while swept.
    if (fc != lastFc_) {
      lastFc_ = fc;
      double g = std::tan(M_PI * fc / kFs);
      double k = 1.0 / e_.q;
      a1_ = 1.0 / (1.0 + g * (g + k));
      a2_ = g * a1_;
      a3_ = g * a2_;
    }
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    if (e_.kind == Effect::Kind::Lowpass) return v2;
    if (e_.kind == Effect::Kind::Bandpass) return v1;
    // Highpass is what remains of the input after the damped band (v1 / q) and the low part (v2)
    // are taken out.
    return x - v1 / e_.q - v2;
  }

  // A reference, so the Effect must outlive its Processor.
  const Effect& e_;
  double z1_ = 0, ic1_ = 0, ic2_ = 0, a1_ = 0, a2_ = 0, a3_ = 0, lastFc_ = -1;
  double hold_ = 0, held_ = 0;
  bool first_ = true;
  std::vector<double> line_;
  std::size_t pos_ = 0;
  double phase_ = 0;
};

using Channels = std::vector<std::vector<double>>;

// Effects over a sound with a beginning and an end; the buffer has room for the tails.
void applyLinear(const std::vector<Effect>& effects, std::vector<double>& x, double span) {
  // Each effect passes over the whole buffer with a fresh Processor before the next begins. Time
  // counts from the start of the buffer.
  for (const auto& e : effects) {
    Processor p(e);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = p.step(x[i], double(i) / kFs, span);
  }
}

// Effects over one period of a loop: the effect first runs round the loop
// until its state has settled, so the last sample leads into the first.
void applyCircular(const std::vector<Effect>& effects, std::vector<double>& x) {
  if (x.empty()) return;
  double span = double(x.size()) / kFs;
  for (const auto& e : effects) {
    Processor p(e);
    if (!p.stateless()) {
      // Enough whole passes to cover the tail, or half a second if that is longer: a 1.2 s tail on
      // a 0.5 s loop takes 3. Their output is thrown away and x stays as it was until the final
      // pass, so only the Processor's state changes.
      int warm = std::max(1, int(std::ceil(std::max(e.tailSeconds(), 0.5) / span)));
      for (int pass = 0; pass < warm; ++pass)
        for (std::size_t i = 0; i < x.size(); ++i) p.step(x[i], double(i) / kFs, span);
    }
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = p.step(x[i], double(i) / kFs, span);
  }
}

// Renders one voice as a mono buffer that starts at its own time zero. The gate is stretched to
// the attack just as envelope() does, so that the buffer length and the curves agree with it.
std::vector<double> renderVoice(const Voice& v, double gate) {
  gate = std::max(gate, v.adsr.attack);
  const double release = v.adsr.release;
  const double total = gate + v.tailSeconds();
  std::vector<double> out(frames(total) + 1, 0.0);
  // The oscillator stops once the release is over; the frames after that stay zero for the effects
  // to ring into.
  const std::size_t sounding = std::min(out.size(), frames(gate + release) + 1);
  Rng rng(v.seed);
  // A saw is zero at mid-phase, so starting there avoids a click.
  double phase = v.wave == Wave::Saw ? 0.5 : 0.0;
  double held = rng.next();
  for (std::size_t i = 0; i < sounding; ++i) {
    double t = double(i) / kFs;
    double env = envelope(v.adsr, gate, t);
    double f = 0.0;
    if (v.freq) {
      double semis = v.sweep.at(t, gate);
      if (v.vibratoDepth > 0.0) semis += v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t);
      // Sweep and vibrato add up in semitones before conversion, so 12 doubles the frequency.
      f = v.freq->at(t, gate) * std::pow(2.0, semis / 12.0);
    }
    double dt = std::min(f / kFs, 0.5);
    double s = 0.0;
    switch (v.wave) {
      case Wave::Sine: s = std::sin(kTwoPi * phase); break;
      case Wave::Triangle: {
        // The quarter-cycle shift makes the triangle start at 0 and rise: phases 0, 0.25, 0.5 and
        // 0.75 give 0, 1, 0 and -1.
        double p = phase + 0.25;
        p -= std::floor(p);
        s = 1.0 - 4.0 * std::abs(p - 0.5);
        break;
      }
      case Wave::Saw: s = 2.0 * phase - 1.0 - polyBlep(phase, dt); break;
      case Wave::Square: {
        s = phase < v.duty ? 1.0 : -1.0;
        s += polyBlep(phase, dt);
        // q wraps where phase crosses duty, which places the second correction on the falling
        // edge.
        double q = phase + 1.0 - v.duty;
        s -= polyBlep(q - std::floor(q), dt);
        // The mean of the raw pulse is 2 * duty - 1. At duty 0.25 that is -0.5, so the levels
        // become 1.5 and -0.5 and average zero.
        s -= 2.0 * v.duty - 1.0;  // no DC for narrow pulses
        break;
      }
      // With a frequency, noise holds one random value per cycle, renewed at the wrap below;
      // without one, each sample is new.
      case Wave::Noise: s = v.freq ? held : rng.next(); break;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      if (v.wave == Wave::Noise) held = rng.next();
    }
    double amp = v.gain * env;
    if (v.amp) amp *= v.amp->at(t, gate);
    out[i] = s * amp;
  }
  applyLinear(v.effects, out, gate);
  return out;
}

// A mix bus; a looping one folds everything past its period back onto the
// start, so tails of the last notes sound over the first.
struct Bus {
  Channels ch;
  std::size_t period = 0;  // 0: grows as needed

  Bus(int channels, std::size_t loopFrames) : ch(channels), period(loopFrames) {
    if (period) for (auto& c : ch) c.assign(period, 0.0);
  }

  void reserve(std::size_t n) {
    if (period) return;
    for (auto& c : ch)
      if (c.size() < n) c.resize(n, 0.0);
  }

  // Equal-power panning scaled so that the centre leaves both sides at 1; hard left gives 1.414
  // and 0. A bus that isn't stereo ignores pan.
  void add(const std::vector<double>& mono, std::size_t at, double pan) {
    reserve(at + mono.size());
    double gains[2] = {1.0, 1.0};
    if (ch.size() == 2) {
      double theta = (pan + 1.0) * M_PI / 4.0;
      gains[0] = std::cos(theta) * M_SQRT2;
      gains[1] = std::sin(theta) * M_SQRT2;
    }
    for (std::size_t c = 0; c < ch.size(); ++c) {
      auto& dst = ch[c];
      for (std::size_t i = 0; i < mono.size(); ++i) {
        std::size_t k = at + i;
        // With a period of 1000, 300 samples placed at 900 fill 900 to 999 and then add onto 0 to
        // 199.
        if (period) k %= period;
        dst[k] += mono[i] * gains[c];
      }
    }
  }

  // Both buses must have the same number of channels.
  void add(const Bus& other) {
    reserve(other.ch.front().size());
    for (std::size_t c = 0; c < ch.size(); ++c)
      for (std::size_t i = 0; i < other.ch[c].size(); ++i) {
        std::size_t k = period ? i % period : i;
        ch[c][k] += other.ch[c][i];
      }
  }

  void applyEffects(const std::vector<Effect>& effects, double span) {
    if (effects.empty()) return;
    if (period) {
      for (auto& c : ch) applyCircular(effects, c);
      return;
    }
    // The effects are chained, so their tails add up. A looping bus needs no extra room because
    // its tails run round the loop.
    double tail = 0.0;
    for (const auto& e : effects) tail += e.tailSeconds();
    reserve(ch.front().size() + frames(tail));
    for (auto& c : ch) applyLinear(effects, c, span);
  }
};

void fade(Channels& ch, double fadeIn, double fadeOut) {
  for (auto& c : ch) {
    std::size_t n = c.size();
    // Clamped to the clip's length; in a short clip the two fades may overlap and multiply. A zero
    // fade skips its loop, and with it the division.
    std::size_t in = std::min(n, frames(fadeIn));
    std::size_t out = std::min(n, frames(fadeOut));
    for (std::size_t i = 0; i < in; ++i) c[i] *= 0.5 - 0.5 * std::cos(M_PI * (i + 0.5) / in);
    for (std::size_t i = 0; i < out; ++i) c[n - 1 - i] *= 0.5 - 0.5 * std::cos(M_PI * (i + 0.5) / out);
  }
}

double peakOf(const Channels& ch) {
  double p = 0.0;
  for (const auto& c : ch)
    for (double v : c) p = std::max(p, std::abs(v));
  return p;
}

// Drops what is left after the sound has died away (70 dB below its peak).
void trimTail(Channels& ch) {
  double limit = peakOf(ch) * std::pow(10.0, -70.0 / 20.0);
  std::size_t last = 0;
  // last is shared by the channels, so each scan stops at the longest end found so far and all are
  // cut to the same length. Silence still keeps one frame.
  for (const auto& c : ch)
    for (std::size_t i = c.size(); i-- > last;)
      if (std::abs(c[i]) > limit) {
        last = i + 1;
        break;
      }
  for (auto& c : ch) c.resize(std::max<std::size_t>(last, 1));
}

}  // namespace

float Audio::peak() const {
  float p = 0.0f;
  for (const auto& c : channels)
    for (float v : c) p = std::max(p, std::abs(v));
  return p;
}

double envelope(const Adsr& adsr, double gate, double t) {
  if (t < 0.0) return 0.0;
  gate = std::max(gate, adsr.attack);  // an attack always completes
  if (t < gate) return levelWhileGated(adsr, t);
  // The release starts from the level reached when the gate closed, even partway through the
  // decay, so there is no jump. Halfway through it, a quarter of that level is left.
  double from = levelWhileGated(adsr, gate);
  if (adsr.release <= 0.0) return 0.0;
  double x = (t - gate) / adsr.release;
  if (x >= 1.0) return 0.0;
  return from * (1.0 - x) * (1.0 - x);
}

Audio render(const Recipe& r) {
  // A song's own length takes precedence over the recipe's length when setting the loop period.
  double loopSeconds = r.song ? r.song->seconds() : r.length.value_or(0.0);
  std::size_t period = r.loop ? frames(loopSeconds) : 0;
  if (r.loop && period == 0) throw RecipeError(r.file, "length", "a loop needs a length above zero");
  Bus master(r.channels, period);

  double contentEnd = 0.0;
  for (const auto& v : r.voices) {
    master.add(renderVoice(v, *v.duration), frames(v.start), v.pan);
    // Counts gates only, not releases or tails; it becomes the span for the master effects' curves
    // when no length is given.
    contentEnd = std::max(contentEnd, v.start + *v.duration);
  }

  if (r.song) {
    const Song& song = *r.song;
    const double stepSec = song.stepSeconds();
    contentEnd = std::max(contentEnd, song.seconds());
    for (const auto& track : song.tracks) {
      Bus bus(r.channels, period);
      std::uint32_t n = 0;
      for (const auto& note : track.notes) {
        // A fresh copy for each note, so its gain, pitch and seed changes don't carry into the
        // next.
        Voice v = track.instrument;
        if (note.freq > 0.0) v.freq = Curve::constant(note.freq);
        v.gain *= note.velocity * track.gain;
        // The note counter gives each note of a track its own noise, while the same recipe still
        // renders the same samples.
        v.seed = track.instrument.seed * 7919u + ++n;
        // A duration on the instrument overrides the note's length. Otherwise 2 steps of 0.125 s
        // with a gate of 0.8 hold for 0.2 s.
        double gate = v.duration ? *v.duration : note.length * stepSec * v.gate;
        bus.add(renderVoice(v, gate), std::size_t(std::llround(note.step * stepSec * kFs)),
                std::clamp(track.pan + v.pan, -1.0, 1.0));
      }
      bus.applyEffects(track.effects, song.seconds());
      master.add(bus);
    }
  }

  double span = r.loop ? loopSeconds : r.length.value_or(contentEnd);
  master.applyEffects(r.effects, span);

  if (!r.loop) {
    if (r.length) {
      // A given length cuts or pads exactly. Either way the fade must come afterwards, so that it
      // lands on the final last samples.
      for (auto& c : master.ch) c.resize(frames(*r.length), 0.0);
    } else {
      trimTail(master.ch);
    }
    fade(master.ch, r.fadeIn, r.fadeOut);
  }

  double peak = peakOf(master.ch);
  // Must precede the division below, which needs a peak above zero.
  if (!(peak > 1e-6)) throw RecipeError(r.file, "", "renders silence");
  if (!std::isfinite(peak)) throw RecipeError(r.file, "", "renders a value that is not a number (unstable filter?)");
  // With peakDb at -6 the target is about 0.501, so a mix peaking at 2.0 is scaled by about 0.25.
  double gain = std::pow(10.0, r.peakDb / 20.0) / peak;

  Audio out;
  out.channels.resize(master.ch.size());
  for (std::size_t c = 0; c < master.ch.size(); ++c) {
    out.channels[c].resize(master.ch[c].size());
    for (std::size_t i = 0; i < master.ch[c].size(); ++i) out.channels[c][i] = float(master.ch[c][i] * gain);
  }
  return out;
}

}  // namespace wf::synth
