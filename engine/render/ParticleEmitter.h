#pragma once
// Particles for dust, sparks, auras and the revival glow. An emitter sends
// `burst` particles at the start of each cycle and `rate` a second while the
// cycle lasts (`duration`; `looping` starts the next cycle at once). Each
// particle leaves from within `radius` of the object, at `speed` in a
// direction within `spread` degrees around `angle` (degrees, 90 = up, turned
// with the object and mirrored by a negative x scale), falls with `gravity`,
// and goes from startSize/startColor to endSize/endColor over its lifetime.
// Stop() ends the emission; the particles already out live on.
#include <cstdint>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace wf {

class ParticleEmitter : public Component, public Drawable {
 public:
  // More than this many particles from one emitter can't be told apart on screen.
  static constexpr int kMostParticles = 10000;
  static constexpr float kShortestCycle = 0.001f;

  bool playOnAwake = true;
  bool looping = true;
  float duration = 1;
  float rate = 10;
  int burst = 0;
  float lifetime = 1;
  float lifetimeVariance = 0;  // +- seconds
  float speed = 2;
  float speedVariance = 0;  // +- units per second
  float angle = 90;
  float spread = 30;
  float radius = 0;
  Vec2 gravity;
  float startSize = 0.2f, endSize = 0.05f;
  Color startColor, endColor{1, 1, 1, 0};
  Sprite sprite;  // none: a solid square
  Material material = Material::Normal;
  SortingLayer sortingLayer;
  int orderInLayer = 0;
  bool worldSpace = true;  // false: particles move with the object
  bool unscaledTime = false;
  int maxParticles = 200;  // no more than kMostParticles are ever out
  int seed = 0;

  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
  };

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void Play();
  void Stop();
  void Clear();
  void Emit(int count);
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Called by the RenderSystem in the animate phase.
  void advance(float dt);

  int sortingLayerIndex() const override { return sortingLayer.index; }
  int sortingOrder() const override { return orderInLayer; }
  void drawTo(Renderer& renderer, const DrawContext& context) override;

 private:
  friend class RenderSystem;
  float random01();
  void emitOne();
  int room() const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float pending_ = 0;
  std::uint32_t rng_ = 1;
  Vec2 lastOrigin_;

 public:
  RenderSystem* emitterSystem_ = nullptr;  // RenderSystem's bookkeeping
  std::size_t emitterSlot_ = 0;
};

}  // namespace wf
