/*
 * Holds the rosters of drawables and emitters and turns a world into a picture. Emitters advance
 * in animate(); draw() then places the cameras and, given a window, paints the sorted drawables
 * followed by the passes. screenshot() sends the last drawn world through the same path into an
 * offscreen renderer. Members point back at the system that holds them, and roster slots can be
 * null until compact() runs, so loops outside a compacted frame test for null.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SdlRenderer.h"

namespace wf {

// Takes the object off the roster even if it was never disabled, so no pointer to it is left to be
// drawn.
Drawable::~Drawable() { leaveRenderSystem(); }

void Drawable::joinRenderSystem(World& world) {
  if (renderSystem_) return;
  if (auto* rs = world.system<RenderSystem>()) rs->add(*this);
}

void Drawable::leaveRenderSystem() {
  if (renderSystem_) renderSystem_->remove(*this);
}

RenderSystem::RenderSystem() = default;

// Drawables and emitters may outlive the system. With their back pointers cleared, leaving later
// does nothing instead of calling into a destroyed object.
RenderSystem::~RenderSystem() {
  for (Drawable* d : drawables_.items())
    if (d) d->renderSystem_ = nullptr;
  for (ParticleEmitter* e : emitters_.items())
    if (e) e->emitterSystem_ = nullptr;
}

void RenderSystem::setWindowRenderer(SDL_Renderer* renderer) {
  // Released before the next is made, so two window renderers never exist side by side.
  window_.reset();
  if (renderer) {
    window_ = std::make_unique<SdlRenderer>(renderer);
    Screen::setSize(window_->width(), window_->height());
  } else {
    Screen::setSize(shotWidth_, shotHeight_);
  }
}

void RenderSystem::setScreenshotSize(int width, int height) {
  shotWidth_ = std::max(1, width);
  shotHeight_ = std::max(1, height);
  // With a window the size is only remembered, and takes effect once the window renderer is gone.
  if (!window_) Screen::setSize(shotWidth_, shotHeight_);
}

void RenderSystem::texturesLost(bool onlyTargets) {
  if (window_) window_->texturesLost(onlyTargets);
}

void RenderSystem::addPass(DrawPass* pass, int order) {
  // Adding a pass again moves it instead of running it twice. Among equal orders the newcomer goes
  // last: a new 10 in 0, 10, 20 lands between 10 and 20.
  removePass(pass);
  auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                             [](int o, const PassEntry& e) { return o < e.order; });
  passes_.insert(at, PassEntry{pass, order});
}

void RenderSystem::removePass(DrawPass* pass) {
  passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [&](const PassEntry& e) { return e.pass == pass; }),
                passes_.end());
}

void RenderSystem::add(Drawable& d) {
  if (d.renderSystem_ == this) return;
  d.renderSystem_ = this;
  // Each joining takes a new number, so a drawable enabled again is painted over others of the
  // same layer and order.
  d.sequence_ = nextSequence_++;
  drawables_.add(&d);
}

void RenderSystem::remove(Drawable& d) {
  if (d.renderSystem_ != this) return;
  drawables_.remove(&d);
  d.renderSystem_ = nullptr;
}

std::size_t RenderSystem::drawableCount() const {
  return std::count_if(drawables_.items().begin(), drawables_.items().end(), [](Drawable* d) { return d; });
}

void RenderSystem::addEmitter(ParticleEmitter& e) {
  if (e.emitterSystem_ == this) return;
  e.emitterSystem_ = this;
  emitters_.add(&e);
}

void RenderSystem::removeEmitter(ParticleEmitter& e) {
  if (e.emitterSystem_ != this) return;
  emitters_.remove(&e);
  e.emitterSystem_ = nullptr;
}

void RenderSystem::fixedStepStarting(World& world) { Camera::stepStarting(world); }

void RenderSystem::physicsStep(World& world, float) { Camera::stepDone(world); }

void RenderSystem::animate(World& world, float dt) {
  const Time& t = world.time();
  // Emitters that join while others advance start next frame.
  std::size_t n = emitters_.size();
  // Each slot is read afresh and may be null, as an emitter can leave while others advance.
  // Compacting waits until after the loop, since shifting slots during it could skip one.
  for (std::size_t i = 0; i < n; ++i)
    if (ParticleEmitter* e = emitters_.at(i)) e->advance(e->unscaledTime ? t.unscaledDeltaTime : dt);
  emitters_.compact();
}

void RenderSystem::renderFrame(World& world, Renderer& renderer) {
  // A frame with pictures still to read leaves them out; they are read
  // together and the frame is drawn again whole.
  do drawFrame(world, renderer);
  while (renderer.readWaitingImages());
}

void RenderSystem::drawFrame(World& world, Renderer& renderer) {
  Camera* camera = Camera::main(world);
  renderer.setView(camera ? camera->drawnView() : View{});
  // With no camera, a default-constructed one lends its background colour.
  renderer.clear(camera ? camera->backgroundColor : Camera().backgroundColor);

  // Removes the null slots, which the key loop below relies on: it uses each pointer without a
  // test.
  drawables_.compact();
  // Keys first, so the sort compares plain numbers.
  sorted_.clear();
  sorted_.reserve(drawables_.size());
  for (Drawable* d : drawables_.items()) sorted_.push_back({d->sortingLayerIndex(), d->sortingOrder(), d->sequence_, d});
  // Sequence numbers are unique within the system, so no two entries tie and the order cannot
  // flicker between frames although std::sort is not stable.
  std::sort(sorted_.begin(), sorted_.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  DrawContext ctx{world.time().time, world.time().unscaledTime};
  for (const SortEntry& e : sorted_) e.drawable->drawTo(renderer, ctx);

  // Runs over a copy, so a pass may add or remove passes while drawing. One removed meanwhile is
  // still called in this frame and must stay alive until it ends.
  for (const PassEntry& p : std::vector<PassEntry>(passes_)) {
    // Set again for each pass, as the one before may have changed the view.
    renderer.setView(camera ? camera->drawnView() : View{});
    p.pass->drawPass(world, renderer);
  }
  // Keeps a clip set by a pass from cutting off whatever is drawn next.
  renderer.setClip(nullptr);
}

void RenderSystem::draw(World& world) {
  lastWorld_ = &world;
  Camera::placeForDrawing(world);  // headless too: a screenshot shows what the window would
  if (!window_) return;  // headless frames draw into nothing
  // Read every frame, so Screen follows a resized window before anything is drawn with it.
  window_->refreshSize();
  Screen::setSize(window_->width(), window_->height());
  renderFrame(world, *window_);
}

bool RenderSystem::screenshot(const std::filesystem::path& file) {
  // False until draw() has run once. The world is kept as a plain pointer, so it must still exist
  // here; its cameras keep the shifts from that last draw().
  if (!lastWorld_) return false;
  OffscreenRenderer off(window_ ? window_->width() : shotWidth_, window_ ? window_->height() : shotHeight_);
  renderFrame(*lastWorld_, off.renderer());
  off.savePng(file);
  return true;
}

}  // namespace wf
