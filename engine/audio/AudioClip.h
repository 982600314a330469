#pragma once
// Sound clips by name: sounds/<name>.ogg (what the build makes) or
// sounds/<name>.wav among the assets. A field of this type names a clip; a missing clip fails the load.
#include <filesystem>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace wf {

struct ClipData {
  std::string name;
  std::filesystem::path file;
  float length = 0;  // seconds
  int sampleRate = 0;
  int channels = 0;
};

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(const ClipData* data) : data_(data) {}
  // Throws FieldError when there is no such clip or its file cannot be read.
  static AudioClip named(const std::string& name);

  const ClipData* data() const { return data_; }
  const std::string& name() const;
  float length() const { return data_ ? data_->length : 0.f; }
  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip& o) const { return data_ == o.data_; }

 private:
  const ClipData* data_ = nullptr;
};

class AudioClips {
 public:
  // Loaded once and kept for the whole run (clips hold pointers to them);
  // null when missing (`problem` says why).
  static const ClipData* find(const std::string& name, std::string* problem = nullptr);
};

// Reads the header of a PCM WAV file; false with `problem` set when it isn't one.
bool readWavInfo(const std::filesystem::path& file, ClipData& out, std::string& problem);
// The same for an Ogg Vorbis file (its length from the last page's sample count).
bool readOggInfo(const std::filesystem::path& file, ClipData& out, std::string& problem);

template <>
struct FieldCodec<AudioClip> {
  static const char* name() { return "clip"; }
  static void read(AudioClip& v, const Json& j, LoadContext&) {
    if (j.is_null()) { v = AudioClip{}; return; }
    if (!j.is_string()) wrongType("a clip name or null", j);
    v = AudioClip::named(j.get<std::string>());
  }
  static Json write(const AudioClip& v) { return v ? Json(v.name()) : Json(); }
};

}  // namespace wf
