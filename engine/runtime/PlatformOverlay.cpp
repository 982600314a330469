/*
 * Shows the platform's ad screen, startup notices and short messages over the game. beginFrame
 * keeps the state: it pauses the world while an ad is up and expires old texts by its own clock.
 * drawPass paints that state, and handleEvent keeps input from the game during an ad. Both the
 * drawing and the presses get the button from buttonRect, so the visible and the pressable area
 * agree.
 */
#include "engine/runtime/PlatformOverlay.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Notices.h"
#include "engine/platform/Platform.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace wf {

namespace {
constexpr double kNoticeSeconds = 6, kMessageSeconds = 2.5;

// Draws through a temporary UIText at a frame scale of 1, so callers pass the rectangle and font
// size already in screen pixels.
void text(Renderer& r, const std::string& s, Rect at, int size, Color color, TextAnchor align, bool bold = true) {
  UIText t;
  t.text = s;
  t.fontSize = size;
  t.color = color;
  t.alignment = align;
  t.bold = bold;
  t.drawUI(r, UIFrame{at, {1, 1}});
}

void panel(Renderer& r, Rect at, Color color) {
  UIImage image;
  image.color = color;
  image.drawUI(r, UIFrame{at, {1, 1}});
}
}  // namespace

void PlatformOverlay::beginFrame(World& world) {
  // Unscaled time keeps this clock running while an ad holds the time scale at 0, so texts still
  // expire.
  clock_ += world.time().unscaledDeltaTime;
  AdScreen* ad = Platform::current().ads().screen();
  // adUp_ makes this run once as the ad appears; repeating it would save the paused 0 as the scale
  // to restore.
  if (ad && !adUp_) {
    adUp_ = true;
    savedTimeScale_ = world.timeScale();
    world.setTimeScale(0);
    // Lets go of held input from every source, so nothing stays pressed in the game through the
    // ad.
    for (int s = 0; s < int(InputSource::Count); ++s) Input::releaseAll(InputSource(s));
  } else if (!ad && adUp_) {
    adUp_ = false;
    // Puts back the scale from before the ad, overriding one set meanwhile.
    world.setTimeScale(savedTimeScale_);
  }
  if (!startupTaken_) {
    startupTaken_ = true;
    for (auto& n : StartupNotices::take()) notices_.push_back({std::move(n), clock_ + kNoticeSeconds});
  }
  std::erase_if(notices_, [&](const Shown& s) { return s.until < clock_; });
  if (message_ && message_->until < clock_) message_.reset();
  // Messages show one at a time: the next is taken once the last has expired. One taken at clock
  // 10 stays until 12.5.
  if (!message_)
    if (auto next = ScreenMessages::next()) message_ = Shown{*next, clock_ + kMessageSeconds};
}

// Top-right button in pixels, scaled from a 1080-high layout: at 1920x1080 it is x 1580, y 40, 300
// by 100. An empty rectangle means the ad can be neither closed nor skipped yet.
Rect PlatformOverlay::buttonRect(const AdScreen& ad, int w, int h) {
  if (!ad.canClose() && !ad.canSkip()) return {};
  float s = float(h) / 1080.f;
  return {w - 340 * s, 40 * s, 300 * s, 100 * s};
}

void PlatformOverlay::drawPass(World&, Renderer& r) {
  int w = r.width(), h = r.height();
  float s = float(h) / 1080.f;
  if (AdScreen* ad = Platform::current().ads().screen()) {
    bool video = ad->kind() == AdScreen::Kind::RewardedVideo;
    panel(r, {0, 0, float(w), float(h)}, video ? Color{0.05f, 0.06f, 0.14f, 1} : Color{0.10f, 0.07f, 0.22f, 1});
    if (const SpriteDef* bg = Atlases::trySprite("logo/MenuBg")) r.drawSpriteRect(*bg, {0, 0, float(w), float(h)});
    panel(r, {w * 0.15f, h * 0.22f, w * 0.7f, h * 0.4f}, {0.18f, 0.2f, 0.42f, 0.85f});
    if (const SpriteDef* logo = Atlases::trySprite("logo/Logo")) {
      // The height follows from the picture's own proportions, so the logo isn't stretched.
      float lw = 720 * s, lh = lw * float(logo->h) / float(logo->w);
      r.drawSpriteRect(*logo, {(w - lw) / 2, h * 0.22f, lw, lh});
    } else {
      text(r, ad->title(), {w * 0.15f, h * 0.26f, w * 0.7f, 140 * s}, int(96 * s), {1, 0.85f, 0.3f, 1},
           TextAnchor::MiddleCenter);
    }
    text(r, ad->text(), {w * 0.18f, h * 0.22f + 260 * s, w * 0.64f, 200 * s}, int(44 * s), {1, 1, 1, 1},
         TextAnchor::UpperCenter, false);
    // Rounded up, so 0.2 seconds left still reads 1 and the text disappears only when the wait is
    // over.
    int left = int(std::ceil(ad->secondsLeft()));
    std::string status = video ? (left > 0 ? "Reward in " + std::to_string(left) + " s" : "")
                               : (left > 0 ? "Close in " + std::to_string(left) + " s" : "");
    text(r, status, {0, h * 0.68f, float(w), 80 * s}, int(48 * s), {0.8f, 0.85f, 1, 1}, TextAnchor::MiddleCenter);
    Rect b = buttonRect(*ad, w, h);
    if (!b.empty()) {
      panel(r, b, {0.9f, 0.3f, 0.3f, 1});
      text(r, ad->canClose() ? "Close" : "Skip", b, int(48 * s), {1, 1, 1, 1}, TextAnchor::MiddleCenter);
    }
  }
  // Notices and the message come after the ad, so they stay readable on top of it.
  float y = 20 * s;
  for (const Shown& n : notices_) {
    panel(r, {w * 0.1f, y, w * 0.8f, 70 * s}, {0.45f, 0.1f, 0.1f, 0.9f});
    text(r, n.text, {w * 0.1f + 20 * s, y, w * 0.8f - 40 * s, 70 * s}, int(30 * s), {1, 1, 1, 1},
         TextAnchor::MiddleCenter, false);
    // Rows are 70 high and 80 apart, which leaves a gap of 10 before scaling.
    y += 80 * s;
  }
  if (message_) {
    Rect at{w * 0.25f, h - 170 * s, w * 0.5f, 80 * s};
    panel(r, at, {0, 0, 0, 0.75f});
    text(r, message_->text, at, int(40 * s), {1, 1, 1, 1}, TextAnchor::MiddleCenter);
  }
}

// Returns true whenever an ad is up, even for a press beside the button, so the press goes no
// further. Closing wins over skipping, matching the button's label.
bool PlatformOverlay::press(Vec2 p) {
  AdScreen* ad = Platform::current().ads().screen();
  if (!ad) return false;
  Rect b = buttonRect(*ad, Screen::width(), Screen::height());
  if (!b.empty() && p.x >= b.x && p.x < b.x + b.w && p.y >= b.y && p.y < b.y + b.h) {
    if (ad->canClose()) ad->close();
    else if (ad->canSkip()) ad->skip();
  }
  return true;
}

bool PlatformOverlay::handleEvent(const SDL_Event& e) {
  if (!Platform::current().ads().screen()) return false;
  // SDL can also report a touch as a mouse press; skipping those keeps one tap from pressing
  // twice. Finger positions run from 0 to 1 and are scaled to pixels below.
  if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID)
    press({float(e.button.x), float(e.button.y)});
  else if (e.type == SDL_FINGERDOWN)
    press({e.tfinger.x * float(Screen::width()), e.tfinger.y * float(Screen::height())});
  // Events other than presses count as handled too while the ad is up.
  return true;
}

}  // namespace wf
