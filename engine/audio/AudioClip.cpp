/*
 * Finds sound clips by name and works out their length, sample rate and channels from the file's
 * bytes, without decoding any sound. A lookup goes through the cache first, then the name checks,
 * then the assets folder, and ends in the Ogg or WAV reader, which fills a fresh record. Only a
 * record that was read in full enters the cache, so a failed name is tried again on the next call.
 * AudioClip wraps the cached pointer and turns a failure into a FieldError.
 */
#include "engine/audio/AudioClip.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "engine/scene/Assets.h"
#include "engine/scene/LoadError.h"

namespace wf {

namespace {
// Each record sits behind its own unique_ptr and no entry is erased here, so pointers handed out
// stay valid as the map grows.
std::map<std::string, std::unique_ptr<ClipData>>& cache() {
  static std::map<std::string, std::unique_ptr<ClipData>> c;
  return c;
}

// Clip names are plain words; anything else could walk out of the sounds folder.
bool plainName(const std::string& name) {
  if (name.empty()) return false;
  // isalnum is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the cast.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

// The top byte is widened to unsigned before its shift, since 0x80 or more would reach the sign
// bit of an int. Bytes 44 AC 00 00 give 0xAC44, or 44100.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint64_t le64(const unsigned char* p) { return le32(p) | (std::uint64_t(le32(p + 4)) << 32); }
}  // namespace

bool readOggInfo(const std::filesystem::path& file, ClipData& out, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) { problem = "cannot open " + file.string(); return false; }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // The first page holds the identification header: "\x01vorbis", version, channels, rate.
  if (bytes.size() < 28 + 1 + 16 || bytes.compare(0, 4, "OggS") != 0) {
    problem = file.string() + " is not an Ogg file";
    return false;
  }
  // Byte 26 counts the segments, one table byte each: with a single segment the packet starts at
  // 28, its channel count is at 39 and its rate at 40 to 43.
  size_t header = 27 + b[26];  // past the page header and its segment table
  if (header + 16 > bytes.size() || bytes.compare(header, 7, "\x01vorbis") != 0) {
    problem = file.string() + " is not Ogg Vorbis";
    return false;
  }
  out.channels = b[header + 11];
  out.sampleRate = int(le32(b + header + 12));
  // The last page's granule position is the number of samples in the stream.
  size_t last = bytes.rfind("OggS");
  if (out.channels <= 0 || out.sampleRate <= 0 || last == std::string::npos || last + 14 > bytes.size()) {
    problem = file.string() + " has no readable sound data";
    return false;
  }
  // The position is 8 bytes long at offset 6 of the page, hence the 14 bytes required above. 88200
  // samples at 44100 Hz make 2 seconds.
  out.length = float(double(le64(b + last + 6)) / out.sampleRate);
  return true;
}

bool readWavInfo(const std::filesystem::path& file, ClipData& out, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) { problem = "cannot open " + file.string(); return false; }
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12) || std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE") {
    problem = file.string() + " is not a WAV file";
    return false;
  }
  int blockAlign = 0;
  bool haveFormat = false;
  unsigned char chunk[8];
  // Walks the chunks, each an id and a size, until "data" turns up; running out of file first is a
  // failure.
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    std::string id(reinterpret_cast<char*>(chunk), 4);
    std::uint32_t size = le32(chunk + 4);
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
      out.channels = le16(fmt + 2);
      out.sampleRate = int(le32(fmt + 4));
      blockAlign = le16(fmt + 12);
      haveFormat = out.channels > 0 && out.sampleRate > 0 && blockAlign > 0;
      // 16 bytes are already read, and chunks of odd size carry a pad byte. A size of 18 skips 2
      // more.
      in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
    } else if (id == "data") {
      if (!haveFormat) break;
      // blockAlign is the bytes of one sample across all channels, so 176400 bytes at 4 per block
      // and 44100 Hz last 1 second. The samples themselves are not read.
      out.length = float(double(size / std::uint32_t(blockAlign)) / out.sampleRate);
      return true;
    } else {
      in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
    }
  }
  problem = file.string() + " has no readable sound data";
  return false;
}

const ClipData* AudioClips::find(const std::string& name, std::string* problem) {
  auto& c = cache();
  if (auto it = c.find(name); it != c.end()) return it->second.get();
  std::string why = fileNameProblem(name);
  if (!why.empty()) {
    // too long for any file: not looked for
  } else if (!plainName(name)) {
    why = "\"" + shownName(name) + "\" is not a clip name (letters, digits, _ and - only)";
  } else if (!Assets::exists("sounds/" + name + ".ogg") && !Assets::exists("sounds/" + name + ".wav")) {
    why = "no sound clip \"" + name + "\" (neither sounds/" + name + ".ogg nor .wav is among the assets)";
  } else {
    auto data = std::make_unique<ClipData>();
    data->name = name;
    // The build ships Ogg Vorbis; a WAV (a test's own clip) plays as well.
    bool ogg = Assets::exists("sounds/" + name + ".ogg");
    data->file = Assets::path("sounds/" + name + (ogg ? ".ogg" : ".wav"));
    // On failure the reader has put its reason in `why`, and the half-filled record is dropped
    // with `data`.
    if (ogg ? readOggInfo(data->file, *data, why) : readWavInfo(data->file, *data, why))
      return c.emplace(name, std::move(data)).first->second.get();
  }
  if (problem) *problem = why;
  return nullptr;
}

AudioClip AudioClip::named(const std::string& name) {
  std::string problem;
  const ClipData* d = AudioClips::find(name, &problem);
  if (!d) throw FieldError(problem);
  return AudioClip(d);
}

const std::string& AudioClip::name() const {
  // The return is a reference, so an empty clip needs a string that outlives the call.
  static const std::string none;
  return data_ ? data_->name : none;
}

}  // namespace wf
