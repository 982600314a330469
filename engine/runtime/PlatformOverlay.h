#pragma once
// What the platform puts over the game: the desktop ad network's full-screen
// ads (with their close and skip buttons), the problems met at start-up and
// short messages such as "Link copied". While an ad is up the game stands
// still and gets no input.
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace wf {

class AdScreen;

class PlatformOverlay : public System, public DrawPass {
 public:
  void beginFrame(World& world) override;
  void drawPass(World& world, Renderer& renderer) override;

  // True while an ad covers the game.
  bool blocking() const { return adUp_; }
  // A press at a screen point (pixels, top-left); true when the overlay took it.
  bool press(Vec2 screen);
  // Window events while an ad is up; true when taken (all are, then).
  bool handleEvent(const SDL_Event& event);

  // Where the ad's button is on a screen of this size (empty when it has none).
  static Rect buttonRect(const AdScreen& ad, int screenWidth, int screenHeight);

 private:
  struct Shown {
    std::string text;
    double until;
  };
  bool adUp_ = false;
  float savedTimeScale_ = 1;
  double clock_ = 0;
  bool startupTaken_ = false;
  std::vector<Shown> notices_;
  std::optional<Shown> message_;
};

}  // namespace wf
