// wf_synth: renders one sound recipe to a 16-bit PCM WAV file.
//   wf_synth RECIPE.json OUT.wav [--info]
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "tools/sounds/synth/Recipe.h"
#include "tools/sounds/synth/Render.h"
#include "tools/sounds/synth/Wav.h"

// Loads, renders and writes in that order, so a recipe that fails to load or render leaves the
// output untouched. Exits with 2 for wrong usage and 1 for any standard exception.
int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--info")) {
    std::fprintf(stderr, "usage: wf_synth RECIPE.json OUT.wav [--info]\n");
    return 2;
  }
  try {
    auto recipe = wf::synth::loadRecipe(argv[1]);
    auto audio = wf::synth::render(recipe);
    wf::synth::writeWav(argv[2], audio);
    if (argc == 4) {
      // Measured on the float samples, before rounding to 16 bits. The mean runs over all channels
      // together, and 0 dBFS is an amplitude of 1, so 0.5 prints as -6.02.
      double sum = 0.0;
      for (const auto& c : audio.channels)
        for (float v : c) sum += double(v) * v;
      double rms = std::sqrt(sum / double(audio.frames() * audio.channels.size()));
      std::printf("%s: %.3f s, %zu ch, peak %.2f dBFS, rms %.2f dBFS\n", recipe.clip.c_str(), audio.seconds(),
                  audio.channels.size(), 20.0 * std::log10(audio.peak()), 20.0 * std::log10(rms));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wf_synth: error: %s\n", e.what());
    return 1;
  }
  return 0;
}
