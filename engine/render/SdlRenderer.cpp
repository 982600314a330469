#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace wf {

namespace {
Uint8 byte(float v) { return Uint8(std::lround(clamp01(v) * 255.f)); }
SDL_BlendMode sdlBlend(Blend b) { return b == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Pictures this large on screen (in pixels) are worth a scaled copy. The
// software renderer scales every picture on the CPU at every draw, so there
// even tiles and sprites are (GL scales for free).
constexpr int kScaledArea = 256 * 256;
constexpr int kSoftwareScaledArea = 32 * 32;
// A scaled copy not drawn for this many frames is let go.
constexpr long kScaledKeptFrames = 120;
// A tint held this many frames is baked into a copy: a fade would make a copy a frame.
constexpr long kTintHeldFrames = 30;

// A software copy's rows in runs: rows with nothing to show are left out, and
// runs of fully opaque rows are copied without blending (a background strip is
// mostly sky above and solid below). Short runs join a blended one: every run
// is a draw.
constexpr int kShortestRun = 8;

enum class Rows { Clear, Opaque, Mixed };

Rows rowKind(const SDL_Surface* s, int y) {
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  bool anyClear = false, anyOpaque = false;
  for (int x = 0; x < s->w; ++x) {
    Uint32 a = row[x] >> 24;
    if (a != 0 && a != 0xFF) return Rows::Mixed;
    (a == 0 ? anyClear : anyOpaque) = true;
  }
  return anyClear && anyOpaque ? Rows::Mixed : anyOpaque ? Rows::Opaque : Rows::Clear;
}

struct Run {
  Rows kind;
  int top, bottom;
};

std::vector<Run> runsOf(const SDL_Surface* argb) {
  std::vector<Run> runs;
  for (int y = 0; y < argb->h; ++y) {
    Rows kind = rowKind(argb, y);
    if (!runs.empty() && runs.back().kind == kind) runs.back().bottom = y + 1;
    else runs.push_back({kind, y, y + 1});
  }
  std::vector<Run> merged;
  for (Run r : runs) {
    if (r.bottom - r.top < kShortestRun && runs.size() > 1) r.kind = Rows::Mixed;
    if (!merged.empty() && merged.back().kind == r.kind) merged.back().bottom = r.bottom;
    else merged.push_back(r);
  }
  std::erase_if(merged, [](const Run& r) { return r.kind == Rows::Clear; });
  return merged;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  refreshSize();
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (software_) {
    // An opaque copy in the window's own format is a plain memory copy; in
    // another one, every pixel is converted.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_ALPHA(format)) opaqueFormat_ = format;
  }
  ImageListener::add(this);
}

SdlRenderer::~SdlRenderer() {
  ImageListener::remove(this);
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [key, s] : scaled_) release(s);
}

void SdlRenderer::refreshSize() { SDL_GetRendererOutputSize(renderer_, &width_, &height_); }

void SdlRenderer::imageDestroyed(std::uint64_t id) {
  std::erase_if(waiting_, [&](const Image* i) { return i->id() == id; });
  std::erase_if(seen_, [&](const auto& e) { return std::get<0>(e.first) == id; });
  for (auto it = scaled_.lower_bound({id, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0});
       it != scaled_.end() && std::get<0>(it->first) == id;) {
    release(it->second);
    it = scaled_.erase(it);
  }
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
}

const SdlRenderer::Texture* SdlRenderer::texture(const Image& image) {
  auto it = textures_.find(image.id());
  if (it != textures_.end()) return &it->second;
  if (image.needsReading()) {
    // Read with the frame's other new pictures, in parallel, before it is drawn again.
    if (std::find(waiting_.begin(), waiting_.end(), &image) == waiting_.end()) waiting_.push_back(&image);
    return nullptr;
  }
  Texture t;
  if (SDL_Surface* pixels = image.surface()) {
    t.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    t.opaque = image.opacity().whole;
  }
  if (t.texture) {
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    image.releasePixels();  // the texture holds them now
  }
  return &textures_.emplace(image.id(), std::move(t)).first->second;  // a failure is kept too, so it is not retried every frame
}

bool SdlRenderer::readWaitingImages() {
  if (waiting_.empty()) return false;
  std::vector<const Image*> images;
  images.swap(waiting_);
  Image::readAll(images, [&](const Image& read) { texture(read); });
  return true;
}

void SdlRenderer::texturesLost(bool onlyTargets) {
  for (auto& [key, s] : scaled_) release(s);
  scaled_.clear();
  seen_.clear();
  if (onlyTargets) return;
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  textures_.clear();
}

const SdlRenderer::Scaled* SdlRenderer::scaled(const Image& image, const Texture& from, const SDL_Rect& source,
                                               int width, int height, Color tint) {
  const Uint8 r = byte(tint.r), g = byte(tint.g), b = byte(tint.b);
  ScaledKey key{image.id(), source.x, source.y, source.w, source.h, width, height, std::uint32_t(r << 16 | g << 8 | b)};
  auto it = scaled_.find(key);
  if (it == scaled_.end()) {
    // Only a size held from one frame to the next: a sprite growing or
    // shrinking would make a new copy every frame.
    auto [last, fresh] = seen_.try_emplace(key, frame_, frame_);
    auto& [first, lastSeen] = last->second;
    if (!fresh && lastSeen != frame_ - 1) first = frame_;
    lastSeen = frame_;
    const bool white = r == 255 && g == 255 && b == 255;
    if (frame_ - first < (white ? 1 : kTintHeldFrames)) return nullptr;
    seen_.erase(last);
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    // Drawn by the renderer itself, with the filter it scales with, so the picture does not change.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureColorMod(from.texture, r, g, b);
    SDL_SetTextureAlphaMod(from.texture, 255);
    SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_NONE);
    bool copied = SDL_RenderCopy(renderer_, from.texture, &source, nullptr) == 0;
    Scaled s;
    if (copied && software_) copied = splitIntoBands(width, height, s);
    else if (copied) s.bands.push_back({0, height, image.opacity().within(source.x, source.y, source.w, source.h), copy});
    SDL_SetRenderTarget(renderer_, previous);
    if (software_ || !copied) SDL_DestroyTexture(copy);
    if (!copied) {
      release(s);
      return nullptr;
    }
    for (const Band& b : s.bands) SDL_SetTextureScaleMode(b.texture, SDL_ScaleModeNearest);
    it = scaled_.emplace(key, s).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

// The software renderer's copy, the render target, read back (a memory copy
// there) and cut into its bands of rows, each its own texture.
bool SdlRenderer::splitIntoBands(int width, int height, Scaled& s) {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = pixels && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
  for (const Run& r : ok ? runsOf(pixels) : std::vector<Run>{}) {
    bool opaque = r.kind == Rows::Opaque;
    SDL_Surface* rows = SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(pixels->pixels) + r.top * pixels->pitch,
                                                           width, r.bottom - r.top, 32, pixels->pitch,
                                                           SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* own = rows && opaque && opaqueFormat_ ? SDL_ConvertSurfaceFormat(rows, opaqueFormat_, 0) : nullptr;
    SDL_Texture* t = rows ? SDL_CreateTextureFromSurface(renderer_, own ? own : rows) : nullptr;
    SDL_FreeSurface(own);
    SDL_FreeSurface(rows);
    if (!t) ok = false;
    else s.bands.push_back({r.top, r.bottom, opaque, t});
  }
  SDL_FreeSurface(pixels);
  return ok;
}

void SdlRenderer::release(Scaled& s) {
  for (Band& b : s.bands) SDL_DestroyTexture(b.texture);
  s.bands.clear();
}

void SdlRenderer::dropUnusedScaled() {
  std::erase_if(seen_, [&](const auto& e) { return e.second.second < frame_ - 1; });
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (frame_ - it->second.lastUsed <= kScaledKeptFrames) {
      ++it;
      continue;
    }
    release(it->second);
    it = scaled_.erase(it);
  }
}

void SdlRenderer::clear(Color color) {
  drawn_ = 0;
  ++frame_;
  dropUnusedScaled();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderer::setClip(const Rect* r) {
  if (!r) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect c{int(std::floor(r->x)), int(std::floor(r->y)), int(std::ceil(r->w)), int(std::ceil(r->h))};
  SDL_RenderSetClipRect(renderer_, &c);
}

// Cuts an unrotated quad to the output, and its source with it: the software
// renderer fails on rectangles far larger than the screen.
bool SdlRenderer::clipToOutput(SDL_FRect& dst, Rect& source, bool flipX, bool flipY) const {
  float x0 = std::max(dst.x, -1.f), y0 = std::max(dst.y, -1.f);
  float x1 = std::min(dst.x + dst.w, float(width_) + 1), y1 = std::min(dst.y + dst.h, float(height_) + 1);
  if (x1 <= x0 || y1 <= y0) return false;
  if (x0 == dst.x && y0 == dst.y && x1 == dst.x + dst.w && y1 == dst.y + dst.h) return true;
  float u0 = (x0 - dst.x) / dst.w, u1 = (x1 - dst.x) / dst.w;
  float v0 = (y0 - dst.y) / dst.h, v1 = (y1 - dst.y) / dst.h;
  if (flipX) std::tie(u0, u1) = std::pair{1 - u1, 1 - u0};
  if (flipY) std::tie(v0, v1) = std::pair{1 - v1, 1 - v0};
  source = {source.x + u0 * source.w, source.y + v0 * source.h, (u1 - u0) * source.w, (v1 - v0) * source.h};
  dst = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void SdlRenderer::drawQuad(const Quad& q) {
  if (q.color.a <= 0) return;
  Vec2 p = q.position;
  float w = q.size.x, h = q.size.y;
  if (q.space == Space::World) {
    p = worldToScreen(q.position);
    float ppu = pixelsPerUnit();
    w *= ppu;
    h *= ppu;
  }
  if (w <= 0 || h <= 0) return;
  // Outside the output whatever the rotation: skip.
  float reach = w + h;
  if (p.x + reach < 0 || p.y + reach < 0 || p.x - reach > width_ || p.y - reach > height_) return;

  // A flip mirrors the picture inside its rectangle, so the pivot mirrors too.
  float px = q.flipX ? 1 - q.pivot.x : q.pivot.x;
  float py = q.flipY ? 1 - q.pivot.y : q.pivot.y;
  SDL_FRect dst{p.x - px * w, p.y - py * h, w, h};
  if (q.rotation == 0) {
    // Whole-pixel edges, so tiles laid side by side meet without seams.
    float x0 = std::round(dst.x), y0 = std::round(dst.y);
    dst = {x0, y0, std::round(dst.x + w) - x0, std::round(dst.y + h) - y0};
    if (dst.w <= 0 || dst.h <= 0) return;
  }
  SDL_FPoint center{px * w, py * h};
  double angle = -q.rotation;  // SDL turns clockwise on screen
  ++drawn_;

  if (!q.image) {
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(q.blend));
    SDL_Color c{byte(q.color.r), byte(q.color.g), byte(q.color.b), byte(q.color.a)};
    if (q.rotation == 0) {
      Rect none;
      if (!clipToOutput(dst, none, false, false)) return;
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    Vec2 corners[4] = {{-center.x, -center.y}, {w - center.x, -center.y}, {w - center.x, h - center.y},
                       {-center.x, h - center.y}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      Vec2 r = rotateDegrees(corners[i], float(angle));
      // rotateDegrees turns counter-clockwise in y-up space: in y-down pixels that is clockwise.
      v[i].position = {p.x + r.x, p.y + r.y};
      v[i].color = c;
      v[i].tex_coord = {0, 0};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
    return;
  }

  const Texture* tex = texture(*q.image);
  if (!tex || !tex->texture) return;
  Rect source = q.source.empty() ? Rect{0, 0, float(q.image->width()), float(q.image->height())} : q.source;
  if (q.rotation == 0 && dst.w * dst.h >= (software_ ? kSoftwareScaledArea : kScaledArea)) {
    SDL_Rect whole{int(source.x), int(source.y), std::max(1, int(std::lround(source.w))),
                   std::max(1, int(std::lround(source.h)))};
    int w = int(dst.w), h = int(dst.h);
    // GL copies only what it scales down (worth it where GL runs on the CPU):
    // a copy larger than its picture, a sky on a 1440p phone, would only hold memory.
    bool worth = software_ || std::int64_t(w) * h < std::int64_t(whole.w) * whole.h;
    if ((w != whole.w || h != whole.h) && worth) {
      // The tinted copy once the tint has held; until then (and for a tint
      // that changes) the plain one, tinted as it is drawn.
      const Scaled* copy = scaled(*q.image, *tex, whole, w, h, q.color);
      const bool tinted = copy != nullptr;
      if (!copy && (byte(q.color.r) != 255 || byte(q.color.g) != 255 || byte(q.color.b) != 255))
        copy = scaled(*q.image, *tex, whole, w, h, Color{});
      if (copy) {
        // Band by band; a flip turns the bands over with the picture.
        for (const Band& b : copy->bands) {
          float top = q.flipY ? float(h - b.bottom) : float(b.top);
          SDL_FRect part{dst.x, dst.y + top, dst.w, float(b.bottom - b.top)};
          copyTexture(b.texture, b.opaque, tinted, q, part, {0, 0, float(w), float(b.bottom - b.top)}, angle,
                      center);
        }
        return;
      }
    }
  }
  // Opaque where the part drawn is, though the rest of the picture may not be
  // (a sky in an atlas padded with see-through pixels).
  const bool opaque = tex->opaque || q.image->opacity().within(int(source.x), int(source.y),
                                                               int(std::lround(source.w)), int(std::lround(source.h)));
  copyTexture(tex->texture, opaque, false, q, dst, source, angle, center);
}

void SdlRenderer::copyTexture(SDL_Texture* t, bool opaque, bool tinted, const Quad& q, SDL_FRect dst, Rect source,
                              double angle, SDL_FPoint center) {
  if (tinted) SDL_SetTextureColorMod(t, 255, 255, 255);
  else SDL_SetTextureColorMod(t, byte(q.color.r), byte(q.color.g), byte(q.color.b));
  SDL_SetTextureAlphaMod(t, byte(q.color.a));
  bool cover = opaque && q.blend == Blend::Normal && byte(q.color.a) == 255;
  SDL_SetTextureBlendMode(t, cover ? SDL_BLENDMODE_NONE : sdlBlend(q.blend));
  if (q.rotation == 0 && !clipToOutput(dst, source, q.flipX, q.flipY)) return;
  SDL_Rect src{int(source.x), int(source.y), std::max(1, int(std::lround(source.w))), std::max(1, int(std::lround(source.h)))};
  int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  if (q.rotation == 0 && flip == 0) SDL_RenderCopyF(renderer_, t, &src, &dst);
  else SDL_RenderCopyExF(renderer_, t, &src, &dst, angle, &center, SDL_RendererFlip(flip));
}

OffscreenRenderer::OffscreenRenderer(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) throw std::runtime_error(std::string("cannot make an off-screen surface: ") + SDL_GetError());
  sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
  }
  renderer_ = std::make_unique<SdlRenderer>(sdl_);
}

OffscreenRenderer::~OffscreenRenderer() {
  renderer_.reset();
  SDL_DestroyRenderer(sdl_);
  SDL_FreeSurface(surface_);
}

Color OffscreenRenderer::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  SDL_RenderFlush(sdl_);
  auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
  return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

void OffscreenRenderer::savePng(const std::filesystem::path& file) const {
  SDL_RenderFlush(sdl_);
  if (IMG_SavePNG(surface_, file.string().c_str()) != 0)
    throw std::runtime_error(file.string() + ": cannot write the PNG: " + IMG_GetError());
}

}  // namespace wf
