#pragma once
// 16-bit PCM WAV files.
#include <string>

#include "tools/sounds/synth/Render.h"

namespace wf::synth {

// Writes through a temporary file and a rename, so a failed run never leaves
// a half-written clip that the build would take as up to date. Throws
// std::runtime_error when the file can't be written.
void writeWav(const std::string& path, const Audio& audio);

// Reads a 16-bit PCM WAV file (what writeWav makes); throws std::runtime_error
// naming the file on anything else.
Audio readWav(const std::string& path);

}  // namespace wf::synth
