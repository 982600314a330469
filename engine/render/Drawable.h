#pragma once
// Something the world draws in sorting order (sprites, particle emitters).
// A drawable component joins the world's RenderSystem when enabled and leaves
// it when disabled.
#include <cstddef>
#include <cstdint>

namespace wf {

class Renderer;
class RenderSystem;
class World;

struct DrawContext {
  float time = 0;          // game time
  float unscaledTime = 0;  // keeps running at time scale 0 (pulses, UI)
};

class Drawable {
 public:
  virtual ~Drawable();
  virtual int sortingLayerIndex() const = 0;
  virtual int sortingOrder() const = 0;
  virtual void drawTo(Renderer& renderer, const DrawContext& context) = 0;

 protected:
  void joinRenderSystem(World& world);
  void leaveRenderSystem();

 private:
  friend class RenderSystem;
  RenderSystem* renderSystem_ = nullptr;
  std::uint64_t sequence_ = 0;

 public:
  std::size_t rosterSlot_ = 0;  // RenderSystem's bookkeeping
};

}  // namespace wf
