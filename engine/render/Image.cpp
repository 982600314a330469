#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/scene/Threads.h"

namespace wf {

namespace {
std::vector<ImageListener*>& listeners() {
  static std::vector<ImageListener*> list;
  return list;
}
std::uint64_t nextId = 1;

// The decoder's RGBA words become ARGB in place: a second copy of a large
// picture, even for a moment, would raise the game's peak memory.
void swapRedAndBlue(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 v = row[x];
      row[x] = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
    }
  }
}
}  // namespace

Opacity Opacity::of(const SDL_Surface* s) {
  Opacity o;
  if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w <= 0 || s->h <= 0) return o;
  o.blocksWide = (s->w + kBlock - 1) / kBlock;
  o.blocks.assign(std::size_t(o.blocksWide) * ((s->h + kBlock - 1) / kBlock), true);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    const std::size_t blockRow = std::size_t(y / kBlock) * o.blocksWide;
    for (int bx = 0; bx < o.blocksWide; ++bx) {
      if (!o.blocks[blockRow + bx]) continue;
      // The alphas ANDed together are 0xFF only when each one is.
      Uint32 all = 0xFFFFFFFFu;
      for (int x = bx * kBlock, end = std::min(s->w, x + kBlock); x < end; ++x) all &= row[x];
      if ((all >> 24) != 0xFF) o.blocks[blockRow + bx] = false;
    }
  }
  o.whole = std::find(o.blocks.begin(), o.blocks.end(), false) == o.blocks.end();
  return o;
}

bool Opacity::within(int x, int y, int w, int h) const {
  if (blocks.empty() || x < 0 || y < 0 || w <= 0 || h <= 0) return false;
  const int blocksHigh = int(blocks.size()) / blocksWide;
  const int x1 = (x + w - 1) / kBlock, y1 = (y + h - 1) / kBlock;
  if (x1 >= blocksWide || y1 >= blocksHigh) return false;
  for (int by = y / kBlock; by <= y1; ++by)
    for (int bx = x / kBlock; bx <= x1; ++bx)
      if (!blocks[std::size_t(by) * blocksWide + bx]) return false;
  return true;
}

Image::Image(SDL_Surface* surface) : surface_(surface), id_(nextId++) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

Image::Image(std::filesystem::path file) : file_(std::move(file)), id_(nextId++) {}

Image::~Image() {
  for (ImageListener* l : listeners()) l->imageDestroyed(id_);
  freePixels();
}

void Image::freePixels() const {
  if (!surface_) return;
  // A file's surface may be a header over the decoded one (see read()).
  auto* owner = file_.empty() ? nullptr : static_cast<SDL_Surface*>(surface_->userdata);
  SDL_FreeSurface(surface_);
  if (owner) SDL_FreeSurface(owner);
  surface_ = nullptr;
}

void Image::read() const {
  if (surface_ || failed_ || file_.empty()) return;
  SDL_Surface* s = IMG_Load(file_.string().c_str());
  if (!s) {
    failed_ = true;
    error_ = std::string("cannot read the image: ") + IMG_GetError();
    return;
  }
  // One pixel layout for every image keeps the software renderer on its fast paths.
  if (s->format->format == SDL_PIXELFORMAT_ABGR8888) {
    swapRedAndBlue(s);
    // A header in the new layout over the same pixels; the decoded surface keeps owning them.
    SDL_Surface* view =
        SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (view) {
      view->userdata = s;
      surface_ = view;
    }
  }
  if (!surface_) {
    surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!surface_) {
      failed_ = true;
      error_ = std::string("cannot convert the image: ") + SDL_GetError();
      return;
    }
  }
  width_ = surface_->w;
  height_ = surface_->h;
  if (!measured_) {
    opacity_ = Opacity::of(surface_);  // here, on the reading thread
    measured_ = true;
  }
}

const Opacity& Image::opacity() const {
  if (!measured_) {
    opacity_ = Opacity::of(surface());
    measured_ = true;
  }
  return opacity_;
}

void Image::reportFailure() const {
  if (!failed_ || reported_) return;
  reported_ = true;
  std::fprintf(stderr, "%s: %s\n", file_.string().c_str(), error_.c_str());
}

SDL_Surface* Image::surface() const {
  read();
  reportFailure();
  return surface_;
}

bool Image::needsReading() const { return !surface_ && !failed_ && !file_.empty(); }

void Image::releasePixels() const {
  if (!file_.empty()) freePixels();
}

int Image::width() const {
  if (!width_) surface();
  return width_;
}

int Image::height() const {
  if (!height_) surface();
  return height_;
}

void Image::readAll(std::span<const Image* const> images, const std::function<void(const Image&)>& whenRead) {
  std::vector<const Image*> todo;
  for (const Image* i : images)
    if (i && i->needsReading() && std::find(todo.begin(), todo.end(), i) == todo.end()) todo.push_back(i);
  if (todo.empty()) return;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);  // once here (atlases are WebP): the decoders' own setup is not safe to race
  std::mutex lock;
  std::condition_variable readOne;
  std::vector<const Image*> read;  // read, not handed to whenRead yet
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < todo.size();) {
      todo[i]->read();
      std::lock_guard held(lock);
      read.push_back(todo[i]);
      readOne.notify_one();
    }
  };
  // This thread only hands the read ones on; the pool joins on every way out.
  const unsigned threads = std::min<unsigned>(unsigned(todo.size()), std::max(1u, std::thread::hardware_concurrency()));
  struct Pool {
    std::vector<std::thread> threads;
    ~Pool() {
      for (auto& t : threads) t.join();
    }
  } pool;
  if (kThreads)
    for (unsigned t = 0; t < threads; ++t) pool.threads.emplace_back(work);
  else
    work();  // one thread: all of them read here, then handed on below
  for (std::size_t handed = 0; handed < todo.size();) {
    std::vector<const Image*> ready;
    {
      std::unique_lock held(lock);
      readOne.wait(held, [&] { return !read.empty(); });
      ready.swap(read);
    }
    for (const Image* i : ready) {
      i->reportFailure();
      if (whenRead) whenRead(*i);
      ++handed;
    }
  }
}

void ImageListener::add(ImageListener* listener) { listeners().push_back(listener); }

void ImageListener::remove(ImageListener* listener) {
  auto& l = listeners();
  l.erase(std::remove(l.begin(), l.end(), listener), l.end());
}

}  // namespace wf
