#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace wf {

namespace {
std::vector<ImageListener*>& listeners() {
  static std::vector<ImageListener*> list;
  return list;
}
std::uint64_t nextId = 1;
}  // namespace

Image::Image(SDL_Surface* surface) : surface_(surface), id_(nextId++) {}

Image::~Image() {
  for (ImageListener* l : listeners()) l->imageDestroyed(id_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Image> Image::load(const std::filesystem::path& file) {
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) throw std::runtime_error(file.string() + ": cannot read the image: " + IMG_GetError());
  // One pixel layout for every image keeps the software renderer on its fast paths.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!converted) throw std::runtime_error(file.string() + ": cannot convert the image: " + SDL_GetError());
  return std::make_unique<Image>(converted);
}

int Image::width() const { return surface_ ? surface_->w : 0; }
int Image::height() const { return surface_ ? surface_->h : 0; }

void ImageListener::add(ImageListener* listener) { listeners().push_back(listener); }

void ImageListener::remove(ImageListener* listener) {
  auto& l = listeners();
  l.erase(std::remove(l.begin(), l.end(), listener), l.end());
}

}  // namespace wf
