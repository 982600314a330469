#pragma once
// Pixels in memory: an atlas page or a rendered text. A drawing backend turns
// an image into its own texture on first use and drops that texture when the
// image goes away, so owners only keep the Image alive while they draw it.
#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace wf {

class Image {
 public:
  // Takes ownership of the surface.
  explicit Image(SDL_Surface* surface);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Reads a PNG (or any format SDL_image knows); throws std::runtime_error naming the file.
  static std::unique_ptr<Image> load(const std::filesystem::path& file);

  int width() const;
  int height() const;
  SDL_Surface* surface() const { return surface_; }
  // Unique for the life of the process; backends key their textures on it.
  std::uint64_t id() const { return id_; }

 private:
  SDL_Surface* surface_;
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
