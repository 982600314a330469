/*
 * Converts between Audio and 16-bit PCM WAV bytes. Writing builds the whole file in memory, header
 * first and then the samples interleaved frame by frame, before touching the disk. Reading loads
 * the whole file, walks its chunks and returns at the first data chunk, which must come after the
 * format chunk. Both directions scale by 32767, so a sample survives a round trip to within
 * rounding.
 */
#include "tools/sounds/synth/Wav.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace wf::synth {

namespace {

// Low byte first, as WAV requires, whatever the host's byte order; bits above the sixteenth are
// dropped.
void put16(std::vector<unsigned char>& b, std::uint32_t v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
void put32(std::vector<unsigned char>& b, std::uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
// No bounds check here: the caller must know that the bytes exist.
std::uint32_t get16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t get32(const unsigned char* p) { return get16(p) | (get16(p + 2) << 16); }

}  // namespace

void writeWav(const std::string& path, const Audio& audio) {
  const std::uint32_t channels = std::uint32_t(audio.channels.size());
  const std::uint32_t frames = std::uint32_t(audio.frames());
  const std::uint32_t dataBytes = frames * channels * 2;
  std::vector<unsigned char> b;
  b.reserve(44 + dataBytes);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte header, hence 36 of the 44 header bytes: 100 stereo
  // frames make 400 data bytes and a size of 436.
  put32(b, 36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, channels);
  put32(b, std::uint32_t(audio.rate));
  put32(b, std::uint32_t(audio.rate) * channels * 2);
  put16(b, channels * 2);
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i)
    for (std::uint32_t c = 0; c < channels; ++c) {
      double v = std::round(double(audio.channels[c][i]) * 32767.0);
      // Clamped before the integer cast, since a sample beyond full scale would otherwise wrap to
      // the opposite sign.
      v = std::fmax(-32768.0, std::fmin(32767.0, v));
      put16(b, std::uint32_t(std::int32_t(v)) & 0xffff);
    }

  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::string tmp = path + ".tmp";
  {
    // The enclosing block closes the stream before the rename, so the file is no longer open when
    // it moves.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    if (!out) throw std::runtime_error(path + ": cannot be written");
  }
  std::filesystem::rename(tmp, target);
}

Audio readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto bad = [&](const char* why) { return std::runtime_error(path + ": " + why); };
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    throw bad("not a RIFF WAVE file");
  std::uint32_t channels = 0, rate = 0, bits = 0;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    std::string id(b.begin() + long(pos), b.begin() + long(pos) + 4);
    std::uint32_t size = get32(&b[pos + 4]);
    const unsigned char* body = &b[pos + 8];
    // Checked before the body is read, so a false size can't lead past the buffer.
    if (pos + 8 + size > b.size()) throw bad("chunk runs past the end of the file");
    if (id == "fmt ") {
      if (size < 16 || get16(body) != 1) throw bad("not PCM");
      channels = get16(body + 2);
      rate = get32(body + 4);
      bits = get16(body + 14);
    } else if (id == "data") {
      // bits and channels stay 0 until a format chunk has been read, so this also catches data
      // that comes first.
      if (bits != 16 || channels == 0) throw bad("not 16-bit PCM (or data before fmt)");
      Audio a;
      a.rate = int(rate);
      a.channels.assign(channels, {});
      // Rounds down, so an incomplete last frame is dropped.
      std::size_t frames = size / (2 * channels);
      for (auto& c : a.channels) c.resize(frames);
      for (std::size_t i = 0; i < frames; ++i)
        for (std::uint32_t c = 0; c < channels; ++c) {
          auto v = std::int16_t(get16(body + 2 * (i * channels + c)));
          a.channels[c][i] = float(v) / 32767.0f;
        }
      return a;
    }
    // Chunks are padded to an even length: a body of 5 bytes advances pos by 14.
    pos += 8 + size + (size & 1);
  }
  throw bad("no data chunk");
}

}  // namespace wf::synth
