/*
 * Loads small UI scenes from JSON and checks the rectangles they are laid out to, the quads they
 * draw and the methods their buttons call. Pointer tests hand positions or SDL events to the
 * UISystem, while key tests go through Input and a FocusSystem built on that same UISystem. A
 * Counter in the scene adds up the calls, so one number tells which buttons fired. Anchors and
 * offsets in the scenes count y upwards from the bottom, whereas screen rectangles and quads count
 * y downwards from the top. Screen size and last input device are static state shared between
 * tests, so the fixtures set them before each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/FocusSystem.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "support/TempDir.h"

namespace wf::test {

// Counts the calls a button makes.
class Counter : public Component {
 public:
  // Public so that tests can read it through a reference, and registered as a field below.
  int count = 0;
  void Add(int n) { count += n; }
};
// Registration is what lets a scene name "Counter" as a component type and "Add" as the method of
// an onClick entry.
WF_COMPONENT(Counter) { t.field("count", &Counter::count).method("Add", &Counter::Add); }

namespace {

using ::testing::ElementsAre;

Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Gives each test a fresh world with the UI system in it, and a folder for the scene file.
class UI : public ::testing::Test {
 protected:
  // Tests change the static screen size through layout(), so each one starts again from 1920x1080,
  // the size at which one canvas unit is one pixel.
  void SetUp() override {
    Screen::setSize(1920, 1080);
    world.addSystem(&ui);
  }
  // Takes the scene's root objects as comma-separated JSON, wraps them in a scene, writes that to
  // a file and loads it at once. A LoadError passes through to the caller. The object returned is
  // the root named "Canvas", which need not come first in the list.
  GameObject* load(const std::string& objects) {
    world.loadSceneNow(dir.write("ui.json", R"({"name": "ui", "objects": [)" + objects + "]}").string());
    return world.findByPath("Canvas");
  }
  // The path must lead to an object with a UIRect, as neither lookup is checked for null. Callers
  // run layout() first, so that the rectangle belongs to the screen size they mean.
  Rect screenRect(const std::string& path) {
    return world.findByPath(path)->getComponent<UIRect>()->screenRect();
  }
  // Screen and the UI system are given the same size, so code that asks either one gets the same
  // answer.
  void layout(int w, int h) {
    Screen::setSize(w, h);
    ui.layout(world, w, h);
  }
  // A whole tap: down and up at one point with the same pointer id, so that both belong to one
  // finger.
  void tap(Vec2 at) {
    ui.pointerDown(world, 3, at);
    ui.pointerUp(world, 3, at);
  }

  // Declared before the world, which is handed its address, so that it is destroyed after the
  // world.
  UISystem ui;
  World world;
  TempDir dir;
};

// One element for each kind of anchoring. Pause hangs from the top right corner, its negative
// offsets pointing inwards, and Pad stands on the bottom left. Bar has anchors that lie apart with
// a sizeDelta of 0 in x, so its width comes from the canvas alone: 0.25 to 0.75 of 1920 is 960.
// Middle relies on the default anchors, which centre it.
constexpr const char* kCorners = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Pause", "components": [{"type": "UIRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                      "anchoredPosition": [-20, -20], "sizeDelta": [120, 120]}]},
    {"name": "Pad", "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                    "anchoredPosition": [60, 60], "sizeDelta": [300, 300]}]},
    {"name": "Bar", "components": [{"type": "UIRect", "anchorMin": [0.25, 1], "anchorMax": [0.75, 1], "pivot": [0.5, 1],
                                    "anchoredPosition": [0, -10], "sizeDelta": [0, 40]}],
     "children": [{"name": "Fill", "scale": [0.5, 1], "components": [
         {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}]}]},
    {"name": "Middle", "components": [{"type": "UIRect", "sizeDelta": [400, 200]}]}]})";

TEST_F(UI, AnchoredElementsStayOnScreenFrom16by9To21by9) {
  load(kCorners);
  struct ScreenSize { int w, h; };
  for (ScreenSize s : {ScreenSize{1920, 1080}, ScreenSize{1280, 720}, ScreenSize{2400, 1080}, ScreenSize{2520, 1080},
                       ScreenSize{3440, 1440}, ScreenSize{800, 600}}) {
    layout(s.w, s.h);
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    float k = s.h / 1080.f;  // the canvas follows the screen's height
    Rect pause = screenRect("Canvas/Pause"), pad = screenRect("Canvas/Pad"), bar = screenRect("Canvas/Bar");
    Rect middle = screenRect("Canvas/Middle");
    // At 1280x720, k is 2/3: Pause is 80 px wide and its right edge lies 13.3 px inside the
    // screen, at 1266.7.
    EXPECT_NEAR(pause.x + pause.w, s.w - 20 * k, 0.01);
    EXPECT_NEAR(pause.y, 20 * k, 0.01);
    EXPECT_NEAR(pause.w, 120 * k, 0.01);
    EXPECT_NEAR(pad.x, 60 * k, 0.01);
    EXPECT_NEAR(pad.y + pad.h, s.h - 60 * k, 0.01);
    EXPECT_NEAR(bar.x, s.w * 0.25f, 0.01);  // stretched anchors follow the width
    EXPECT_NEAR(bar.w, s.w * 0.5f, 0.01);
    EXPECT_NEAR(centre(middle).x, s.w / 2.f, 0.01);
    EXPECT_NEAR(centre(middle).y, s.h / 2.f, 0.01);
    for (const Rect& r : {pause, pad, bar, middle}) {
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, s.w + 0.01);
      EXPECT_LE(r.y + r.h, s.h + 0.01);
    }
  }
  Canvas* canvas = world.findByPath("Canvas")->getComponent<Canvas>();
  // sizeFor gives the canvas size in units, the pixels divided by the scale. 1280x720 has a scale
  // of 2/3, so its width is 1280 / (2/3) = 1920 units.
  EXPECT_NEAR(canvas->sizeFor(2520, 1080).x, 2520, 0.01);
  EXPECT_NEAR(canvas->sizeFor(1280, 720).x, 1920, 0.01);
}

// A panel as wide as most of the reference stays whole on a 4:3 screen when
// its canvas fits the reference; following the height alone cuts its sides.
TEST_F(UI, FitReferenceKeepsTheWholeReferenceOnEveryShape) {
  load(R"({"name": "Canvas", "components": [{"type": "Canvas", "fitReference": true}], "children": [
      {"name": "Panel", "components": [{"type": "UIRect", "sizeDelta": [1500, 880]}]}]})");
  struct Case {
    int w, h;
    float scale;
  };
  // The scale is the smaller of w / 1920 and h / 1080. For 1024x768 these are 0.533 and 0.711, so
  // the width decides and the panel is 1500 * 0.533 = 800 px wide. For 720x1280 the width decides
  // again, with 0.375.
  for (Case c : {Case{2400, 1080, 1}, Case{1280, 720, 2 / 3.f}, Case{1024, 768, 1024 / 1920.f}, Case{720, 1280, 0.375f}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    layout(c.w, c.h);
    Rect panel = screenRect("Canvas/Panel");
    EXPECT_NEAR(panel.w, 1500 * c.scale, 0.01);
    EXPECT_NEAR(panel.h, 880 * c.scale, 0.01);
    EXPECT_GE(panel.x, 0);
    EXPECT_LE(panel.x + panel.w, c.w + 0.01);
    EXPECT_NEAR(centre(panel).y, c.h / 2.f, 0.01);
  }
  Canvas* canvas = world.findByPath("Canvas")->getComponent<Canvas>();
  // 768 px at a scale of 1024 / 1920 make 1440 units of height, while the width stays at 1920.
  EXPECT_NEAR(canvas->sizeFor(1024, 768).y, 1440, 0.01);  // taller in units, not narrower
  // By height alone the scale is 768 / 1080 = 0.711. The panel then takes 1067 px of a 1024 px
  // screen and starts about 21 px left of its edge.
  canvas->fitReference = false;
  layout(1024, 768);
  EXPECT_LT(screenRect("Canvas/Panel").x, 0);
}

TEST_F(UI, ScaleAndFillAmountShowPartOfABar) {
  load(kCorners);
  layout(1920, 1080);
  Rect bar = screenRect("Canvas/Bar"), fill = screenRect("Canvas/Bar/Fill");
  // Fill is stretched over Bar and has a scale of 0.5 in x with its pivot at the left edge. Bar
  // runs from 480 for 960 px, so Fill starts at 480 too and is 480 px wide.
  EXPECT_FLOAT_EQ(fill.x, bar.x);  // scaled about its left pivot
  EXPECT_FLOAT_EQ(fill.w, bar.w * 0.5f);
  EXPECT_FLOAT_EQ(fill.h, bar.h);

  // fillAmount keeps the matching part of the picture.
  DrawList out(1920, 1080);
  // A quarter of a 200x20 frame, with src given as if the picture were 100x10. Left keeps x 0 to
  // 50 of the frame and 0 to 25 of the picture. Mirrored, the same part of the frame shows the
  // picture's other end, 75 to 100, because the quad is flipped. Bottom keeps the lowest 5 px, y
  // 15 to 20, and the picture's rows 7.5 to 10.
  struct Case { FillOrigin origin; bool mirrored; Rect dest, src; };
  for (const Case& c : {Case{FillOrigin::Left, false, {0, 0, 50, 20}, {0, 0, 25, 10}},
                        Case{FillOrigin::Right, false, {150, 0, 50, 20}, {75, 0, 25, 10}},
                        Case{FillOrigin::Left, true, {0, 0, 50, 20}, {75, 0, 25, 10}},
                        Case{FillOrigin::Bottom, false, {0, 15, 200, 5}, {0, 7.5f, 100, 2.5f}}}) {
    UIImage img;
    img.fillAmount = 0.25f;
    img.fillOrigin = c.origin;
    img.shape = UIShape::Ellipse;  // a picture without an atlas
    out.quads.clear();
    // The sign of the frame's x scale says whether the picture is mirrored, and it must come out
    // as flipX rather than as a negative size.
    img.drawUI(out, UIFrame{{0, 0, 200, 20}, {c.mirrored ? -1.f : 1.f, 1}});
    ASSERT_EQ(out.quads.size(), 1u);
    const Quad& q = out.quads[0];
    EXPECT_EQ(Rect({q.position.x, q.position.y, q.size.x, q.size.y}), c.dest);
    // The disc picture is 128 across; compare as fractions.
    Rect src{q.source.x / 128 * 100, q.source.y / 128 * 10, q.source.w / 128 * 100, q.source.h / 128 * 10};
    EXPECT_NEAR(src.x, c.src.x, 1e-3);
    EXPECT_NEAR(src.y, c.src.y, 1e-3);
    EXPECT_NEAR(src.w, c.src.w, 1e-3);
    EXPECT_NEAR(src.h, c.src.h, 1e-3);
    EXPECT_EQ(q.flipX, c.mirrored);
  }

  // An atlas sprite: its own rectangle of the page, kept in shape when asked.
  UIImage crate;
  crate.sprite = Sprite::named("tiles/crate");
  // The sprite has to exist in the loaded atlas, since its definition is dereferenced here and
  // supplies the expected numbers.
  const SpriteDef& def = *crate.sprite.def;
  crate.preserveAspect = true;
  crate.fillAmount = 0.5f;
  out.quads.clear();
  crate.drawUI(out, UIFrame{{0, 0, 400, 100}, {1, 1}});
  ASSERT_EQ(out.quads.size(), 1u);
  const Quad& q = out.quads[0];
  EXPECT_EQ(q.image, def.image());
  EXPECT_EQ(q.source, (Rect{float(def.x), float(def.y), def.w * 0.5f, float(def.h)}));
  // The aspect is fitted first and the fill cut from the result. A square sprite in the 400x100
  // frame would be 100 px wide from x = 150, and half filled it would be drawn 50 px wide from
  // that same x.
  float side = 100.f * def.w / def.h;  // fitted to the height, centred
  EXPECT_NEAR(q.position.x, (400 - side) / 2, 1e-3);
  EXPECT_NEAR(q.size.x, side / 2, 1e-3);
  EXPECT_NEAR(q.size.y, 100, 1e-3);
}

// The args 1, 10 and 100 make each sum of calls readable from the score. Label covers all of Play
// but has raycastTarget off, so a tap at Play's centre must go through it to the button. Cover is
// the last child, so once active it lies over both buttons.
constexpr const char* kMenu = R"({"name": "Score", "components": [{"type": "Counter"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "components": [{"type": "UIRect", "sizeDelta": [300, 100]}, {"type": "UIImage"},
        {"type": "UIButton", "onClick": [{"target": "/Score", "method": "Add", "arg": 1},
                                         {"target": "/Score", "method": "Add", "arg": 10}]}],
     "children": [{"name": "Label", "components": [
         {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "UIText", "text": "Play", "raycastTarget": false}]}]},
    {"name": "Store", "components": [{"type": "UIRect", "anchoredPosition": [0, -200], "sizeDelta": [300, 100]},
        {"type": "UIImage"}, {"type": "UIButton", "onClick": [{"target": "/Score", "method": "Add", "arg": 100}]}]},
    {"name": "Cover", "active": false, "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [0, 0]}, {"type": "UIImage", "color": "#00000080"}]}]})";

// A turned image turns about its own centre, not its corner.
TEST(UIImageDraw, ATurnedPictureTurnsAboutItsCentre) {
  DrawList out(1920, 1080);
  UIImage img;
  img.shape = UIShape::Ellipse;
  img.drawUI(out, UIFrame{{10, 20, 100, 40}, {1, 1}, -10});
  ASSERT_EQ(out.quads.size(), 1u);
  const Quad& q = out.quads[0];
  EXPECT_EQ(q.rotation, -10);
  EXPECT_EQ(q.pivot, (Vec2{0.5f, 0.5f}));
  // With a pivot of one half, position is the point the quad turns about: the centre of the frame,
  // 10 + 100 / 2 and 20 + 40 / 2.
  EXPECT_EQ(q.position, (Vec2{60, 40}));
  EXPECT_EQ(q.size, (Vec2{100, 40}));
}

TEST_F(UI, ButtonsCallTheirMethodsOnAClickOrATapEvenWhilePaused) {
  load(kMenu);
  // A reference into the component, so it follows each click. It holds only as long as this scene
  // stays loaded.
  int& score = world.find("Score")->getComponent<Counter>()->count;
  auto* play = world.find("Play")->getComponent<UIButton>();
  play->click();
  // One click runs both onClick entries, 1 + 10.
  EXPECT_EQ(score, 11);

  // A time scale of 0 is the paused game. The two taps must still add 11 for Play and 100 for
  // Store, taking 11 to 122.
  world.setTimeScale(0);
  layout(2520, 1080);
  tap(centre(screenRect("Canvas/Play")));
  tap(centre(screenRect("Canvas/Store")));
  EXPECT_EQ(score, 122);
  tap({5, 5});  // nothing there
  EXPECT_EQ(score, 122);

  // A button that is not interactable ignores a direct click() as well as a tap.
  play->setInteractable(false);
  play->click();
  tap(centre(screenRect("Canvas/Play")));
  EXPECT_EQ(score, 122);
  play->setInteractable(true);

  // No layout() follows, so the newly shown panel has to catch the very next press.
  world.find("Canvas")->findChild("Cover")->setActive(true);  // a panel over the buttons catches the pointer
  tap(centre(screenRect("Canvas/Play")));
  EXPECT_EQ(score, 122);
}

TEST_F(UI, APressShowsThePressedTintAndSlidingOffCancelsTheClick) {
  load(kMenu);
  int& score = world.find("Score")->getComponent<Counter>()->count;
  auto* play = world.find("Play")->getComponent<UIButton>();
  auto* look = world.find("Play")->getComponent<UIImage>();
  layout(1920, 1080);
  Vec2 on = centre(screenRect("Canvas/Play"));
  ui.pointerDown(world, UISystem::kMouse, on);
  EXPECT_TRUE(play->pressed());
  EXPECT_EQ(look->drawColor(), play->pressedColor);
  // While the pointer is held, leaving the button takes the tint away and coming back restores it.
  // Only where the pointer is let go decides: released at {5, 5}, it makes no click.
  ui.pointerMove(world, UISystem::kMouse, {5, 5});
  EXPECT_EQ(look->drawColor(), play->normalColor);
  ui.pointerMove(world, UISystem::kMouse, on);
  EXPECT_TRUE(play->pressed());
  ui.pointerMove(world, UISystem::kMouse, {5, 5});
  ui.pointerUp(world, UISystem::kMouse, {5, 5});
  EXPECT_EQ(score, 0);
  EXPECT_FALSE(play->pressed());

  // The same from SDL's mouse events; made-up mouse events of touches are left to the finger events.
  SDL_Event e{};
  // The event is zeroed, so its "which" is 0, an ordinary mouse and not SDL_TOUCH_MOUSEID.
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = int(on.x);
  e.button.y = int(on.y);
  EXPECT_TRUE(ui.handleEvent(world, e));
  e.type = SDL_MOUSEBUTTONUP;
  ui.handleEvent(world, e);
  EXPECT_EQ(score, 11);
  // SDL can send a mouse event for a touch besides the finger event. Taking both would click twice
  // for one tap, so this one must be reported as not handled.
  e.button.which = SDL_TOUCH_MOUSEID;
  e.type = SDL_MOUSEBUTTONDOWN;
  EXPECT_FALSE(ui.handleEvent(world, e));
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 4;
  // SDL gives finger positions as fractions of the window, from 0 to 1, so the pixels are divided
  // by the screen size: 960 / 1920 = 0.5.
  f.tfinger.x = on.x / 1920;
  f.tfinger.y = on.y / 1080;
  ui.handleEvent(world, f);
  f.type = SDL_FINGERUP;
  ui.handleEvent(world, f);
  EXPECT_EQ(score, 22);
}

TEST(TextFormat, CountersAreWrittenAsTheGameWritesThem) {
  struct Case { std::string got, want; };
  // Zeros in a pattern are the least number of digits, and the sign does not count as one: -5
  // gives "-05". Halves round away from zero: 2.25 is exact in binary and gives "2.3". A "#" drops
  // a digit that is not needed. After a comma comes the field's width, where a negative one aligns
  // to the left, and doubled braces stand for themselves.
  const Case cases[] = {
      {format("{0:00}", 5), "05"},
      {format("{0:00}", 123), "123"},
      {format("{0:00}", -5), "-05"},
      {format("{0:00}", 4.6f), "05"},
      {format("{0}", 42), "42"},
      {format("{0}", 2.5f), "2.5"},
      {format("{0}", std::string("Nova")), "Nova"},
      {format("{0:0.0}", 2.25), "2.3"},
      {format("{0:0.0}", 7), "7.0"},
      {format("{0:0.##}", 2.5), "2.5"},
      {format("{0:#,##0}", 1234567), "1,234,567"},
      {format("{0:D3}", 7), "007"},
      {format("{0:F2}", 3.14159), "3.14"},
      {format("{0:N0}", 12345), "12,345"},
      {format("{0:0%}", 0.25), "25%"},
      {format("x{0:00} coins {1}", 3, "ok"), "x03 coins ok"},
      {format("{{0}} {0,4}|{0,-4}|", 7), "{0}    7|7   |"},
      {format("{0:00}:{1:00}", 1, 5), "01:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  // In turn: an index past the only argument, a brace never closed, a closing brace on its own,
  // and an index that is no number.
  for (const char* bad : {"{1}", "{0", "}", "{x}"}) EXPECT_THROW(format(bad, 1), std::invalid_argument) << bad;
}

TEST_F(UI, TextsWrapAlignAndSpaceTheirLines) {
  load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "T", "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                    "sizeDelta": [400, 300]},
                                   {"type": "UIText", "text": "one two three four five six", "fontSize": 40}]}]})");
  auto* text = world.find("T")->getComponent<UIText>();
  DrawList out(1920, 1080);
  // Draws the canvas afresh and returns one rectangle for each line of text, top line first. The
  // list is cleared first, or the rows of earlier draws would be counted again.
  auto rows = [&] {
    out.quads.clear();
    ui.drawPass(world, out);
    std::vector<Rect> r;
    for (const Quad& q : out.quads) r.push_back({q.position.x, q.position.y, q.size.x, q.size.y});
    return r;
  };
  std::vector<Rect> upper = rows();
  ASSERT_GE(upper.size(), 2u);
  // lines() tells how the text was broken at the last draw, so it is read after rows().
  EXPECT_EQ(text->lines().size(), upper.size());
  for (const Rect& r : upper) {
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.w, 400);
  }
  EXPECT_EQ(upper[0].y, 1080 - 300);  // the top of the box

  text->lineSpacing = 2;
  std::vector<Rect> spaced = rows();
  // Compares the distance between line tops, not the line heights, which the spacing leaves alone.
  // The slack allows for rounding to whole pixels.
  EXPECT_NEAR(spaced[1].y - spaced[0].y, 2 * (upper[1].y - upper[0].y), 1.5);

  text->lineSpacing = 1;
  text->text = "Hi";
  text->alignment = TextAnchor::LowerRight;
  Rect lr = rows().at(0);
  EXPECT_NEAR(lr.x + lr.w, 400, 0.5);
  EXPECT_NEAR(lr.y + lr.h, 1080, 12);  // the line's height includes the descent
  text->alignment = TextAnchor::MiddleCenter;
  Rect mc = rows().at(0);
  EXPECT_NEAR(mc.x + mc.w / 2, 200, 1);
  // The box stands on the bottom of the screen and is 300 high, so its middle is 150 above 1080.
  EXPECT_NEAR(mc.y + mc.h / 2, 1080 - 150, 1);

  // The font grows with the screen.
  text->text = "one\ntwo";
  Rect small = rows().at(0);
  // Screen is still 1920x1080 here, so the doubled letters show that drawPass takes its size from
  // the list it draws to.
  DrawList big(3840, 2160);
  ui.drawPass(world, big);
  EXPECT_NEAR(big.quads.at(0).size.y, 2 * small.h, 2);
  EXPECT_THAT(text->lines(), ElementsAre("one", "two"));
}

// With the ellipsis on, no text leaves its rectangle, however long: what does
// not fit is cut and the last line shown says so.
TEST_F(UI, AnEllipsisKeepsATextInsideItsRectangle) {
  load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "T", "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                    "sizeDelta": [400, 150]},
                                   {"type": "UIText", "fontSize": 40, "ellipsis": true}]}]})");
  auto* text = world.find("T")->getComponent<UIText>();
  std::string words;
  while (words.size() < 30000) words += "orbs fall ";
  // The cases differ in where a cut can fall: between words, or inside a word too long for any
  // line, alone or after a short one. The first two fit and must not gain an ellipsis.
  struct Case {
    const char* name;
    std::string text;
    bool cut;
  } cases[] = {{"short", "Hi there", false},
               {"lines", "one\ntwo", false},
               {"many words", words, true},
               {"one long word", std::string(300, 'W'), true},
               {"a long word between short ones", "a " + std::string(300, 'e') + "\u00e9 b", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text->text = c.text;
    DrawList out(1920, 1080);
    ui.drawPass(world, out);
    ASSERT_FALSE(out.quads.empty());
    for (const Quad& q : out.quads) {
      EXPECT_GE(q.position.x, 0);
      EXPECT_LE(q.position.x + q.size.x, 400);
      // The box is 150 high and stands on the bottom, so its text must lie between 930 and 1080,
      // give or take a pixel.
      EXPECT_GE(q.position.y, 1080 - 150 - 1);
      EXPECT_LE(q.position.y + q.size.y, 1080 + 1);
    }
    std::vector<std::string> lines = text->lines();
    // Some line must end in three dots exactly when the case is marked as cut.
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("..."); }), c.cut);
  }
  text->ellipsis = false;
  text->text = words;
  DrawList out(1920, 1080);
  ui.drawPass(world, out);
  EXPECT_GT(text->lines().size(), 10u) << "without it the text runs on";
}

// A text that shrinks to fit is set smaller only when its own size would leave
// the rectangle, never below half of it; a short one keeps its size.
TEST_F(UI, AShrinkingTextFitsItsRectangle) {
  load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "T", "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                    "sizeDelta": [300, 60]},
                                   {"type": "UIText", "fontSize": 48, "wrap": false, "shrinkToFit": true}]}]})");
  auto* text = world.find("T")->getComponent<UIText>();
  auto draw = [&] {
    DrawList out(1920, 1080);
    ui.drawPass(world, out);
    return out;
  };
  for (TextFace face : {TextFace::Plain, TextFace::Display}) {
    SCOPED_TRACE(int(face));
    text->face = face;
    text->text = "Hi";
    // "Hi" fits the 300x60 box as it is, so this is the line height at the full size of 48,
    // measured anew for each face.
    const float fullHeight = draw().quads.at(0).size.y;
    text->text = "Upgrade to 2 stars";
    DrawList fitted = draw();
    ASSERT_EQ(fitted.quads.size(), 1u);
    EXPECT_LE(fitted.quads[0].size.x, 300);
    EXPECT_GT(fitted.quads[0].size.x, 300 * 0.8f) << "shrunk no further than it needs";
    text->text = std::string(80, 'W');
    // Eighty wide letters do not fit even at half size, so the shrinking stops at its floor of 24
    // and the text is left to overflow.
    EXPECT_GT(draw().quads.at(0).size.y, fullHeight / 2 - 2) << "half the size at the least";
  }
  text->shrinkToFit = false;
  text->face = TextFace::Plain;
  text->text = "Upgrade to 2 stars";
  // The same words are wider than the box at their own size, which shows that the fit above came
  // from shrinking.
  EXPECT_GT(draw().quads.at(0).size.x, 300);
}

// An outline draws a ring in its own colour under the letters, wider by the
// ring on each side and growing with the screen like the letters do.
// The colour of a text's most opaque pixel.
Color inkOf(const Image& image) {
  // The surface must have four bytes a pixel, as the loop reads each one as a Uint32. Letter edges
  // are partly transparent, so the most opaque pixel is the one that shows the ink itself. The
  // first of equals wins, and a fully transparent image leaves the default colour.
  SDL_Surface* surface = image.surface();
  SDL_LockSurface(surface);
  Uint8 r = 0, g = 0, b = 0, a = 0, best = 0;
  Color ink;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) {
      // The pitch is in bytes and may be more than w * 4, so the offset is added to a byte pointer
      // before the cast.
      Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4);
      SDL_GetRGBA(p, surface->format, &r, &g, &b, &a);
      if (a > best) {
        best = a;
        ink = Color{r / 255.f, g / 255.f, b / 255.f, 1};
      }
    }
  SDL_UnlockSurface(surface);
  return ink;
}

TEST_F(UI, AnOutlineRingsTheLettersInItsColour) {
  load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "T", "components": [{"type": "UIRect", "sizeDelta": [600, 100]},
                                   {"type": "UIText", "text": "01:15", "fontSize": 48, "color": "#FFFFFF80",
                                    "outline": 4, "outlineColor": "#10203040"}]}]})");
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    DrawList out(1920 * scale, 1080 * scale);
    ui.drawPass(world, out);
    // Quads are drawn in order, so the ring comes first and the letters lie over it.
    ASSERT_EQ(out.quads.size(), 2u);
    const Quad &ring = out.quads[0], &letters = out.quads[1];
    EXPECT_NEAR(ring.position.x, letters.position.x - 4 * scale, 0.5);
    EXPECT_NEAR(ring.position.y, letters.position.y - 4 * scale, 0.5);
    EXPECT_NEAR(ring.size.x, letters.size.x + 8 * scale, 1);
    // Drawn in its colour, so the copy is untinted and fades with the text.
    EXPECT_EQ(inkOf(*ring.image), (Color{0x10 / 255.f, 0x20 / 255.f, 0x30 / 255.f, 1}));
    EXPECT_EQ(inkOf(*letters.image), (Color{1, 1, 1, 1}));
    EXPECT_EQ(ring.color.r, 1.f);
    // The two alphas multiply: 0.25 of the outline times 0.5 of the text is about 0.126.
    EXPECT_NEAR(ring.color.a, 0x40 / 255.f * 0x80 / 255.f, 0.01) << "fades with the text";
    EXPECT_NEAR(letters.color.a, 0x80 / 255.f, 0.01);
  }
  // An outline of 0 must draw no ring at all, not an empty quad.
  world.find("T")->getComponent<UIText>()->outline = 0;
  DrawList plain(1920, 1080);
  ui.drawPass(world, plain);
  EXPECT_EQ(plain.quads.size(), 1u);
}

TEST_F(UI, ABadFieldInAUISceneFailsTheLoad) {
  try {
    load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Play", "components": [{"type": "UIButton", "onClick": [{"target": "/Canvas", "method": "Nope"}]}]}]})");
    // Reached only if the bad scene loaded without throwing.
    ADD_FAILURE();
  } catch (const LoadError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("\"onClick\""));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("Nope"));
  }
  try {
    load(R"({"name": "Canvas", "components": [{"type": "UIText", "alignment": "Centre"}]})");
    ADD_FAILURE();
  } catch (const LoadError& e) {
    // "Centre" is not one of the alignments, and the message has to offer the valid names.
    EXPECT_THAT(e.what(), ::testing::HasSubstr("MiddleCenter"));
  }
}

}  // namespace
}  // namespace wf::test

namespace wf::test {
namespace {

// B is written before A although A stands to its left, so an order taken from the file would show.
// C lies below them, Off cannot be pressed, and Cover brings a button of its own. Each arg is a
// different power of ten, so the score tells which button Enter reached.
constexpr const char* kPad = R"({"name": "Score", "components": [{"type": "Counter"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "B", "components": [{"type": "UIRect", "anchoredPosition": [300, 200], "sizeDelta": [200, 100]},
        {"type": "UIImage"}, {"type": "UIButton", "onClick": [{"target": "/Score", "method": "Add", "arg": 10}]}]},
    {"name": "A", "components": [{"type": "UIRect", "anchoredPosition": [-300, 200], "sizeDelta": [200, 100]},
        {"type": "UIImage"}, {"type": "UIButton", "onClick": [{"target": "/Score", "method": "Add", "arg": 1}]}]},
    {"name": "C", "components": [{"type": "UIRect", "anchoredPosition": [0, -100], "sizeDelta": [200, 100]},
        {"type": "UIImage"}, {"type": "UIButton", "firstFocus": true,
                              "onClick": [{"target": "/Score", "method": "Add", "arg": 100}]}]},
    {"name": "Off", "components": [{"type": "UIRect", "anchoredPosition": [0, -300], "sizeDelta": [200, 100]},
        {"type": "UIImage"}, {"type": "UIButton", "interactable": false}]},
    {"name": "Cover", "active": false, "components": [{"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [0, 0]}, {"type": "UIImage", "color": "#00000080"}], "children": [
      {"name": "Ok", "components": [{"type": "UIRect", "sizeDelta": [200, 100]}, {"type": "UIImage"},
          {"type": "UIButton", "onClick": [{"target": "/Score", "method": "Add", "arg": 1000}]}]}]}]})";

// Adds key focus to the fixture. The FocusSystem is not added to the world, so the tests run its
// frames and draw passes by hand.
class Focus : public UI {
 protected:
  // The last device is static, and the focus is drawn only when it is not touch, so each test
  // starts with the keyboard.
  void SetUp() override {
    UI::SetUp();
    Input::setLastDevice(InputSource::Keyboard);
  }
  // One frame with these codes pressed.
  void press(std::initializer_list<Key> keys) {
    // The keys go down before Input's frame starts, so the focus system sees them as pressed in
    // that frame. They are then let go and a second Input frame takes note of it, or the same key
    // in the next call would still count as held. With no keys, this is a plain frame that lets
    // the focus settle.
    for (Key k : keys) Input::setDown(InputSource::Script, k, true);
    Input::beginFrame();
    focus.beginFrame(world);
    for (Key k : keys) Input::setDown(InputSource::Script, k, false);
    Input::beginFrame();
  }
  std::string focused() { return focus.focused() ? focus.focused()->gameObject().name() : ""; }
  // Built after the base class's ui and destroyed before it, as it needs that system.
  FocusSystem focus{ui};
};

TEST_F(Focus, ArrowsMoveInReadingOrderAndEnterPressesOnlyWhatAFingerCouldReach) {
  load(kPad);
  int& score = world.find("Score")->getComponent<Counter>()->count;
  press({});
  // C is last in reading order and has the focus only because of firstFocus.
  EXPECT_EQ(focused(), "C");  // marked to start with
  std::vector<std::string> order;
  for (UIButton* b : focus.reachable(world, 1920, 1080)) order.push_back(b->gameObject().name());
  EXPECT_THAT(order, ElementsAre("A", "B", "C"));  // a row from the left; no button that can't be pressed
  // Up goes by position and not by order: A and B are equally far from C, and A gets the focus,
  // while Left from C goes back one step to B.
  press({Key::Up});
  EXPECT_EQ(focused(), "A");
  press({Key::Right});
  EXPECT_EQ(focused(), "B");
  press({Key::Right});
  EXPECT_EQ(focused(), "C");
  press({Key::Right});
  EXPECT_EQ(focused(), "C");  // the end of the order
  // Left moves from C to B, so Enter adds 10.
  press({Key::Left});
  press({Key::Enter});
  EXPECT_EQ(score, 10);

  // A panel over the menu keeps the focus inside it, and gives it back when it goes.
  world.find("Canvas")->findChild("Cover")->setActive(true);
  // The focus moves in a frame, so one without keys is needed after the panel appears.
  press({});
  EXPECT_EQ(focused(), "Ok");
  // Ok is the only button in reach, so Down leaves the focus there and Enter adds 1000.
  press({Key::Down});
  press({Key::Enter});
  EXPECT_EQ(score, 1010);
  world.find("Canvas")->findChild("Cover")->setActive(false);
  press({});
  // The focus was on B before the panel came, yet it returns to C, the button marked firstFocus.
  EXPECT_EQ(focused(), "C");

  // With a finger on the screen no focus shows, and keys still find it.
  Input::setLastDevice(InputSource::Touch);
  nlohmann::json dump;
  focus.dump(dump);
  EXPECT_TRUE(dump["focus"].is_null());
  DrawList out(1920, 1080);
  focus.drawPass(world, out);
  EXPECT_TRUE(out.quads.empty());
  Input::setLastDevice(InputSource::Keyboard);
  // No frame has run since the touch, so the focus was kept while hidden and shows again as soon
  // as the device changes.
  focus.drawPass(world, out);
  EXPECT_FALSE(out.quads.empty());
}

}  // namespace
}  // namespace wf::test
