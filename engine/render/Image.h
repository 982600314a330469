#pragma once
// Pixels: an atlas page read from its file, or pixels made in memory (a
// rendered text). A drawing backend turns an image into its own texture on
// first use and drops that texture when the image goes away, so owners only
// keep the Image alive while they draw it.
//
// A file's pixels are read when first wanted, and a backend that has its own
// copy lets them go (releasePixels): a level's pictures then live once, in
// the textures, instead of twice. Whoever needs the pixels again (another
// backend, a screenshot) gets them read from the file again.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;

namespace wf {

// Which parts of a picture are fully opaque (alpha 255), kept when its
// pixels go: a backend copies those parts without blending.
struct Opacity {
  static constexpr int kBlock = 32;
  bool whole = false;
  std::vector<bool> blocks;  // kBlock x kBlock blocks, row by row
  int blocksWide = 0;

  static Opacity of(const SDL_Surface* argb);
  // Every pixel of the rectangle (in the picture's pixels) is opaque; judged
  // by whole blocks, so an edge block with a see-through pixel says no.
  bool within(int x, int y, int w, int h) const;
};

class Image {
 public:
  // Pixels made in memory; the image owns them and keeps them for its life.
  explicit Image(SDL_Surface* surface);
  // A picture file (PNG or any format SDL_image knows), read when first wanted.
  explicit Image(std::filesystem::path file);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // A file not read yet is read to learn its size.
  int width() const;
  int height() const;
  // The pixels, in SDL_PIXELFORMAT_ARGB8888 for a file; a file's are read
  // (again) when not in memory. Null when the file can't be read: said once
  // on stderr, naming the file, and not tried again.
  SDL_Surface* surface() const;
  // surface() would read the file first.
  bool needsReading() const;
  // Measured with the pixels (a file's when it is read).
  const Opacity& opacity() const;
  // A backend made its own copy: a file's pixels go, as they can be read
  // again; pixels made in memory stay.
  void releasePixels() const;
  const std::filesystem::path& file() const { return file_; }
  // Unique for the life of the process; backends key their textures on it.
  std::uint64_t id() const { return id_; }

  // Reads the files of these images at once, in parallel threads: a scene's
  // first frame wants several large pictures. `whenRead` runs on the calling
  // thread for each image as soon as it is read (failed ones too), while the
  // rest are still being read: a backend makes its texture and lets the
  // pixels go at once, so they are never all in memory together.
  static void readAll(std::span<const Image* const> images,
                      const std::function<void(const Image&)>& whenRead = {});

 private:
  // Runs on any thread: touches only this image.
  void read() const;
  void reportFailure() const;
  void freePixels() const;

  std::filesystem::path file_;  // empty: pixels made in memory
  mutable SDL_Surface* surface_ = nullptr;
  mutable int width_ = 0, height_ = 0;
  mutable Opacity opacity_;
  mutable bool measured_ = false;
  mutable bool failed_ = false, reported_ = false;
  mutable std::string error_;
  std::uint64_t id_;
};

// Backends that keep textures for images hear here when an image is gone.
class ImageListener {
 public:
  virtual ~ImageListener() = default;
  virtual void imageDestroyed(std::uint64_t id) = 0;
  static void add(ImageListener* listener);
  static void remove(ImageListener* listener);
};

}  // namespace wf
