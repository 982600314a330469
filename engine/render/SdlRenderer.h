#pragma once
// The Renderer on SDL's 2D renderer: the window's, or a software renderer on
// an off-screen surface (needs no video driver; headless screenshots).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FRect;

namespace wf {

class SdlRenderer : public Renderer, public ImageListener {
 public:
  // Draws into `renderer`, which the caller owns and keeps alive.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  int width() const override { return width_; }
  int height() const override { return height_; }
  // Reads the output size again (after the window was resized).
  void refreshSize();
  SDL_Renderer* sdl() const { return renderer_; }

  void clear(Color color) override;
  void drawQuad(const Quad& quad) override;
  void setClip(const Rect* screenRect) override;
  void imageDestroyed(std::uint64_t id) override;

  // Quads sent to SDL since the last clear (the rest fell outside the output).
  int drawnQuads() const { return drawn_; }

 private:
  bool clipToOutput(SDL_FRect& dst, Rect& source, bool flipX, bool flipY) const;
  SDL_Texture* texture(const Image& image);

  SDL_Renderer* renderer_;
  int width_ = 0, height_ = 0;
  int drawn_ = 0;
  std::unordered_map<std::uint64_t, SDL_Texture*> textures_;
};

// A software renderer drawing into its own surface.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);  // throws std::runtime_error
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  SdlRenderer& renderer() { return *renderer_; }
  SDL_Surface* surface() const { return surface_; }
  // The pixel at (x, y) from the top-left.
  Color pixel(int x, int y) const;
  // Throws std::runtime_error naming the file when it can't be written.
  void savePng(const std::filesystem::path& file) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace wf
