/*
 * Moves a keyboard or gamepad focus between buttons and draws its marker. Unless touch was used
 * last and no key is pressed, beginFrame rebuilds the list of pressable buttons, replaces a focus
 * that has dropped out of it, or else spends the frame's press on one move or click. next and
 * nearest rely on the focus being in that list, which beginFrame checks before it calls them.
 * drawPass works from the same focused_ reference and the rectangles the last layout left.
 */
#include "engine/ui/FocusSystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace wf {

namespace {
// A button without a UIRect gives a default rectangle, which reachable and drawPass filter out
// with their empty() tests.
Rect rectOf(const UIButton* b) {
  auto* r = b->getComponent<UIRect>();
  return r ? r->screenRect() : Rect{};
}
Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

}  // namespace

bool FocusSystem::shown() { return Input::lastDevice() != InputSource::Touch; }

std::vector<UIButton*> FocusSystem::reachable(World& world, int screenWidth, int screenHeight) {
  std::vector<UIButton*> out;
  // A level in play has no button enabled: nothing to lay out.
  if (UIButton::live(world).empty()) return out;
  ui_.layout(world, screenWidth, screenHeight);
  for (UIButton* b : UIButton::live(world)) {
    if (!b->interactable() || b->gameObject().removing()) continue;
    Rect r = rectOf(b);
    if (r.empty()) continue;
    Vec2 at = centre(r);
    // The right and bottom edges count as outside: on a screen 800 wide, a centre at x 800 is
    // dropped.
    if (at.x < 0 || at.y < 0 || at.x >= screenWidth || at.y >= screenHeight) continue;
    // The hit test at the centre must come back to this very button, so one covered there by
    // another raycast target is left out.
    if (ui_.hitLaidOut(at).handler == b) out.push_back(b);
  }
  // Reading order: rows from the top, a row being the buttons level with its first one.
  std::sort(out.begin(), out.end(), [](UIButton* a, UIButton* b) { return centre(rectOf(a)).y < centre(rectOf(b)).y; });
  std::vector<UIButton*> ordered;
  for (size_t i = 0; i < out.size();) {
    Rect first = rectOf(out[i]);
    // A row is measured from its first button, not from the previous one, so a slanting line of
    // buttons can't drift into one row. With a first centre at y 100 and a height of 40, centres
    // below 120 join the row and one at 120 starts the next. The first button passes its own test,
    // so i moves on every time.
    size_t j = i;
    while (j < out.size() && centre(rectOf(out[j])).y - centre(first).y < first.h / 2) ++j;
    std::sort(out.begin() + long(i), out.begin() + long(j),
              [](UIButton* a, UIButton* b) { return centre(rectOf(a)).x < centre(rectOf(b)).x; });
    ordered.insert(ordered.end(), out.begin() + long(i), out.begin() + long(j));
    i = j;
  }
  return ordered;
}

// Stops at the ends instead of wrapping: with three buttons and the last one focused, a step of 1
// gives index 3, clamped to 2. The order must not be empty.
UIButton* FocusSystem::next(const std::vector<UIButton*>& order, int step) const {
  auto it = std::find(order.begin(), order.end(), focused_.get());
  long at = it - order.begin() + step;
  return order[size_t(std::clamp(at, 0L, long(order.size()) - 1))];
}

// Scores each button on the wanted side by its distance along plus twice its distance aside; the
// lowest wins. One 100 below and 30 aside scores 160 and beats one 60 below and 60 aside, at 180.
// Screen y runs down, so direction 1 means down. With no candidate the focus stays where it is.
UIButton* FocusSystem::nearest(const std::vector<UIButton*>& order, float direction) const {
  Vec2 from = centre(rectOf(focused_.get()));
  UIButton* best = focused_.get();
  float bestScore = 0;
  for (UIButton* b : order) {
    if (b == focused_.get()) continue;
    Vec2 to = centre(rectOf(b));
    float along = (to.y - from.y) * direction, aside = std::fabs(to.x - from.x);
    if (along <= 1) continue;
    float score = along + 2 * aside;
    // While best is still the focused button nothing has been scored yet, so the starting
    // bestScore of 0 must not be compared.
    if (best == focused_.get() || score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  return best;
}

void FocusSystem::beginFrame(World& world) {
  bool left = Input::pressed(Key::Left), right = Input::pressed(Key::Right);
  bool up = Input::pressed(Key::Up), down = Input::pressed(Key::Down), enter = Input::pressed(Key::Enter);
  bool moving = left || right || up || down || enter;
  // A finger needs no focus; the first key or button brings it back where it was.
  if (!shown() && !moving) return;
  std::vector<UIButton*> order = reachable(world, Screen::width(), Screen::height());
  if (order.empty()) {
    focused_.reset();
    return;
  }
  if (std::find(order.begin(), order.end(), focused_.get()) == order.end()) {
    // If several buttons are marked, the first of them in reading order gets the focus.
    auto first = std::find_if(order.begin(), order.end(), [](UIButton* b) { return b->firstFocus; });
    focused_.reset(first != order.end() ? *first : order.front());
    return;  // the first press after a panel opens shows where the focus is
  }
  // One action a frame: with several keys pressed together, Right wins over Left, then Down, Up
  // and Enter.
  if (right) focused_.reset(next(order, 1));
  else if (left) focused_.reset(next(order, -1));
  else if (down) focused_.reset(nearest(order, 1));
  else if (up) focused_.reset(nearest(order, -1));
  else if (enter) {
    focused_->click();
    // The gamepad's A also jumps: pressing RESUME is no jump on the way back.
    Input::takePresses();
  }
}

void FocusSystem::drawPass(World&, Renderer& renderer) {
  UIButton* b = focused_.get();
  if (!b || !shown() || !b->interactable()) return;
  Rect r = rectOf(b);
  if (r.empty()) return;
  // Gold corners with a dark edge, a little outside the button.
  float unit = std::max(2.f, std::min(r.w, r.h) * 0.05f);
  // For a button of 200 by 80, unit is 4, gap 6 and arm 22.4. The lower limits keep the corners
  // visible on small buttons.
  float gap = unit * 1.5f, arm = std::max(unit * 4, std::min(r.w, r.h) * 0.28f);
  Rect o{r.x - gap, r.y - gap, r.w + 2 * gap, r.h + 2 * gap};
  auto corners = [&](float t, float grow, Color c) {
    float x0 = o.x - grow, y0 = o.y - grow, x1 = o.x + o.w + grow, y1 = o.y + o.h + grow, a = arm + grow;
    // sx and sy point from each corner towards the inside, so the two bars of a corner extend
    // inwards whichever corner it is.
    for (auto [x, y, sx, sy] : {std::tuple{x0, y0, 1.f, 1.f}, std::tuple{x1, y0, -1.f, 1.f},
                                std::tuple{x0, y1, 1.f, -1.f}, std::tuple{x1, y1, -1.f, -1.f}}) {
      renderer.fillRect({sx > 0 ? x : x - a, sy > 0 ? y : y - t, a, t}, c);
      renderer.fillRect({sx > 0 ? x : x - t, sy > 0 ? y : y - a, t, a}, c);
    }
  };
  // Drawn first, under the gold: starting 2 pixels further out and 4 thicker, it shows 2 pixels of
  // dark along both sides of each bar.
  corners(unit * 1.6f + 4, 2, Color{0.16f, 0.1f, 0.17f, 0.9f});
  corners(unit * 1.6f, 0, Color{1, 0.82f, 0.25f, 1});
}

void FocusSystem::sceneUnloaded(World&) { focused_.reset(); }

void FocusSystem::dump(nlohmann::json& out) const {
  UIButton* b = focused_.get();
  out["focus"] = b && shown() ? nlohmann::json(b->gameObject().path()) : nlohmann::json();
}

}  // namespace wf
