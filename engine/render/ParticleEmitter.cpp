/*
 * Simulates short-lived particles and draws them as quads. awake() seeds the random generator
 * before Play() can emit anything. Each advance() first ages and moves the live particles, then
 * emits new ones, so these start at age 0 and first move on the next call. Play(), Emit() and
 * advance() all spawn through emitOne(), held to the free places that room() counts. drawTo()
 * changes no particle: it derives size and colour from age over lifetime.
 */
#include "engine/render/ParticleEmitter.h"

#include <cmath>
#include <functional>

#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Limits.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace wf {

namespace {
Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleEmitter::awake() {
  // Particles draw from their own generator, so effects never shift the
  // game's random sequence; it differs per object, place and frame.
  // FNV-1a of the path: the same on every standard library (std::hash is not).
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : gameObject().path()) h = (h ^ ch) * 16777619u;
  Vec2 p = gameObject().position();
  h ^= std::uint32_t(std::lround(p.x * 97.f)) * 2654435761u;
  h ^= std::uint32_t(std::lround(p.y * 89.f)) * 2246822519u;
  h ^= std::uint32_t(world().time().frameCount) * 3266489917u;
  h ^= std::uint32_t(seed) * 668265263u;
  // Zero would stay zero through the shifts and XORs of random01(), so it is replaced.
  rng_ = h ? h : 1;
  if (playOnAwake) Play();
}

void ParticleEmitter::onEnable() {
  joinRenderSystem(world());
  if (auto* rs = world().system<RenderSystem>()) rs->addEmitter(*this);
}

// emitting_ and the cycle's progress are kept, so an interrupted emission can carry on once
// enabled again.
void ParticleEmitter::onDisable() {
  leaveRenderSystem();
  if (emitterSystem_) emitterSystem_->removeEmitter(*this);
  // Like a deactivated effect: nothing lingers when it comes back.
  particles_.clear();
}

float ParticleEmitter::random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return float(rng_ >> 8) / float(1u << 24);
}

void ParticleEmitter::Play() {
  emitting_ = true;
  cycleTime_ = 0;
  pending_ = 0;
  Emit(burst);
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() { particles_.clear(); }

int ParticleEmitter::room() const {
  // Lowering maxParticles below the live count gives 0 here; the surplus particles die of age.
  return std::max(0, std::min(maxParticles, kMostParticles) - int(particles_.size()));
}

void ParticleEmitter::Emit(int count) {
  for (int i = std::min(count, room()); i > 0; --i) emitOne();
}

void ParticleEmitter::emitOne() {
  GameObject& o = gameObject();
  bool mirrored = o.lossyScale().x < 0;
  float a = angle + (random01() - 0.5f) * spread;
  // Mirrored before the object's rotation is added: 60 degrees becomes 120.
  if (mirrored) a = 180 - a;
  a += o.rotation();
  float rad = a * 3.14159265f / 180.f;
  float v = speed + (random01() * 2 - 1) * speedVariance;
  Particle p;
  p.velocity = Vec2{std::cos(rad), std::sin(rad)} * v;
  Vec2 offset;
  if (radius > 0) {
    // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    float r = radius * std::sqrt(random01()), t = random01() * 6.2831853f;
    offset = {r * std::cos(t), r * std::sin(t)};
  }
  p.position = worldSpace ? o.position() + offset : offset;
  // The floor keeps a large variance from giving drawTo() a zero or negative divisor.
  p.lifetime = std::max(0.01f, lifetime + (random01() * 2 - 1) * lifetimeVariance);
  particles_.push_back(p);
}

void ParticleEmitter::advance(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  float left = dt;
  while (left > 0 && emitting_) {
    // A step stops at the cycle's end, so a long frame still gets each burst: with duration 1,
    // cycleTime_ 0.9 and dt 0.25, steps of 0.1 and 0.15 follow.
    float step = duration > 0 ? std::min(left, duration - cycleTime_) : left;
    // The fraction carries over: rate 10 over 0.25 s emits 2 and keeps 0.5. The cap stops a full
    // emitter from saving up a backlog to release when places free up.
    pending_ = std::min(pending_ + rate * step, float(room()) + 1);
    int n = int(pending_);
    pending_ -= float(n);
    Emit(n);
    cycleTime_ += step;
    left -= step;
    if (duration > 0 && cycleTime_ >= duration - 1e-6f) {
      if (!looping) {
        emitting_ = false;
      } else {
        cycleTime_ = 0;
        Emit(burst);
        // Without progress in `left`, the loop might not end.
        if (step <= 0) break;
      }
    }
  }
}

void ParticleEmitter::drawTo(Renderer& renderer, const DrawContext& context) {
  if (particles_.empty()) return;
  const Image* image = sprite ? sprite->image() : nullptr;
  // A sprite whose image is missing draws nothing, not the solid square.
  if (sprite && !image) return;
  // Local particles follow the object's drawn position only; later turns or scaling leave their
  // offsets alone.
  Vec2 origin = worldSpace ? Vec2{} : gameObject().drawnPosition();
  for (const auto& p : particles_) {
    float t = clamp01(p.age / p.lifetime);
    float s = startSize + (endSize - startSize) * t;
    if (s <= 0) continue;
    Quad q;
    q.position = origin + p.position;
    q.color = lerp(startColor, endColor, t);
    if (image) {
      q.image = image;
      q.source = {float(sprite->x), float(sprite->y), float(sprite->w), float(sprite->h)};
      // `size` is the sprite's height; its width keeps the picture's shape.
      q.size = {s * float(sprite->w) / float(sprite->h), s};
    } else {
      q.size = {s, s};
    }
    q.pivot = {0.5f, 0.5f};
    SpriteRenderer::drawWithMaterial(renderer, q, material, q.color, context.unscaledTime);
  }
}

WF_COMPONENT(ParticleEmitter) {
  WF_FIELDS(playOnAwake, looping);
  // Zero skips the cycle-end branch in advance(), so `burst` is not repeated. The lower bound also
  // limits that loop's passes per frame.
  t.field("duration", &ParticleEmitter::duration,
          [](float d) {
            // Cycles shorter than this would all start within one frame.
            return d == 0 || (d >= ParticleEmitter::kShortestCycle && d <= 1e6f)
                       ? std::string()
                       : "must be 0 (one endless cycle) or from " + limits::number(ParticleEmitter::kShortestCycle) + " to 1e+06";
          })
      .field("rate", &ParticleEmitter::rate, limits::within(0, ParticleEmitter::kMostParticles * 60.f));
  WF_FIELDS(burst, lifetime, lifetimeVariance, speed, speedVariance, angle, spread, radius, gravity,
            startSize, endSize, startColor, endColor, sprite, material, sortingLayer, orderInLayer,
            worldSpace, unscaledTime, maxParticles, seed);
  WF_METHODS(Play, Stop, Clear, Emit);
}

}  // namespace wf
