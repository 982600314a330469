#pragma once
// The Renderer on SDL's 2D renderer: the window's, or a software renderer on
// an off-screen surface (needs no video driver; headless screenshots).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_FPoint;
struct SDL_Rect;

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
  bool readWaitingImages() override;
  void imageDestroyed(std::uint64_t id) override;
  // The graphics device lost its textures (SDL_RENDER_DEVICE_RESET, or only
  // the drawn-into ones, SDL_RENDER_TARGETS_RESET): they are made again.
  void texturesLost(bool onlyTargets);

  // Quads sent to SDL since the last clear (the rest fell outside the output).
  int drawnQuads() const { return drawn_; }

 private:
  // Rows [top, bottom) of a scaled copy, in their own texture; opaque ones are
  // copied without blending. GL keeps a copy whole, as one band.
  struct Band {
    int top = 0, bottom = 0;
    bool opaque = false;
    SDL_Texture* texture = nullptr;
  };
  struct Texture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel fully covers: copied without blending
  };
  // A picture drawn at another size, scaled once: backgrounds, tiles and most
  // sprites keep their size on screen frame after frame, and a 1:1 copy costs far less.
  struct Scaled {
    std::vector<Band> bands;  // none: nothing to show at this size
    long lastUsed = 0;
  };
  // Image, source, size and the tint baked in (RGB): a tinted copy is a plain
  // one to draw, where SDL's software renderer tints every pixel at every draw.
  using ScaledKey = std::tuple<std::uint64_t, int, int, int, int, int, int, std::uint32_t>;

  bool clipToOutput(SDL_FRect& dst, Rect& source, bool flipX, bool flipY) const;
  const Texture* texture(const Image& image);
  const Scaled* scaled(const Image& image, const Texture& from, const SDL_Rect& source, int width, int height,
                       Color tint);
  bool splitIntoBands(int width, int height, Scaled& s);
  void release(Scaled& copy);
  void dropUnusedScaled();
  // `tinted`: the texture holds the quad's tint already; only its alpha is applied.
  void copyTexture(SDL_Texture* texture, bool opaque, bool tinted, const Quad& q, SDL_FRect dst, Rect source,
                   double angle, SDL_FPoint center);

  SDL_Renderer* renderer_;
  bool software_ = false;           // every picture is scaled on the CPU at every draw
  std::uint32_t opaqueFormat_ = 0;  // the output's own format for opaque copies, where known
  int width_ = 0, height_ = 0;
  int drawn_ = 0;
  long frame_ = 0;
  std::unordered_map<std::uint64_t, Texture> textures_;
  std::map<ScaledKey, Scaled> scaled_;
  // Sizes asked for, with the first and last frame of the run of frames they were asked in.
  std::map<ScaledKey, std::pair<long, long>> seen_;
  std::vector<const Image*> waiting_;  // met this frame with pixels still to read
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
