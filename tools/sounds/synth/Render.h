#pragma once
// Turns a recipe into samples.
#include <cstddef>
#include <vector>

#include "tools/sounds/synth/Recipe.h"

namespace wf::synth {

struct Audio {
  int rate = kSampleRate;
  std::vector<std::vector<float>> channels;  // one vector per channel, -1 .. 1

  std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
  double seconds() const { return double(frames()) / rate; }
  float peak() const;
};

// The whole clip: voices and song mixed, effects applied, folded into its
// loop or faded at both ends, and normalised to the recipe's peak.
Audio render(const Recipe& recipe);

// Amplitude envelope at time t after the start of a voice whose gate is open
// for `gate` seconds: 0 before the start and after the release.
double envelope(const Adsr& adsr, double gate, double t);

}  // namespace wf::synth
