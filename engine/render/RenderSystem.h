#pragma once
// Draws the world through the main camera: the camera's background, every
// enabled drawable by sorting layer, order in layer and enabling order, then
// the draw passes (the UI) in their order. Particle emitters advance in the
// frame's animate phase.
//
// Window mode: setWindowRenderer(sdl) draws every frame into the window (the
// caller presents). Headless: frames draw into nothing; screenshot(path)
// draws the last frame into an off-screen surface (1280x720 unless set) and
// writes a PNG.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

struct SDL_Renderer;

namespace wf {

class SdlRenderer;

// Drawn after the world, in screen or world space.
class DrawPass {
 public:
  virtual ~DrawPass() = default;
  virtual void drawPass(World& world, Renderer& renderer) = 0;
};

class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // Draw every frame into this renderer (not owned); null goes back to headless.
  void setWindowRenderer(SDL_Renderer* renderer);
  void setScreenshotSize(int width, int height);
  // The window's textures are gone (see SdlRenderer::texturesLost).
  void texturesLost(bool onlyTargets);

  // Passes draw after the world, lowest order first (ties: the order added).
  void addPass(DrawPass* pass, int order = 0);
  void removePass(DrawPass* pass);

  // One whole frame into any renderer.
  void renderFrame(World& world, Renderer& renderer);

  void fixedStepStarting(World& world) override;
  void physicsStep(World& world, float dt) override;
  void animate(World& world, float dt) override;
  void draw(World& world) override;
  bool screenshot(const std::filesystem::path& file) override;
  void sceneUnloaded(World&) override {}

  // Membership (drawables and emitters call these).
  void add(Drawable& drawable);
  void remove(Drawable& drawable);
  void addEmitter(ParticleEmitter& emitter);
  void removeEmitter(ParticleEmitter& emitter);
  std::size_t drawableCount() const;

 private:
  struct PassEntry {
    DrawPass* pass;
    int order;
  };
  Roster<Drawable, &Drawable::rosterSlot_> drawables_;
  Roster<ParticleEmitter, &ParticleEmitter::emitterSlot_> emitters_;
  void drawFrame(World& world, Renderer& renderer);

  std::vector<PassEntry> passes_;
  struct SortEntry {
    int layer, order;
    std::uint64_t sequence;
    Drawable* drawable;
  };
  std::vector<SortEntry> sorted_;
  std::uint64_t nextSequence_ = 1;
  std::unique_ptr<SdlRenderer> window_;
  int shotWidth_ = 1280, shotHeight_ = 720;
  World* lastWorld_ = nullptr;
};

}  // namespace wf
