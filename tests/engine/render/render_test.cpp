#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestAtlas.h"
#include "engine/scene/LoadError.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

constexpr float kFrame = 1.f / 60.f;
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kNavy{0, 0, 0.5f, 1};

// Reads a pixel of a PNG written by the renderer.
struct Png {
  explicit Png(const std::filesystem::path& file) : s(IMG_Load(file.string().c_str())) {}
  ~Png() {
    if (s) SDL_FreeSurface(s);
  }
  Color at(int x, int y) const {
    Uint32 v = 0;
    SDL_LockSurface(s);
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  SDL_Surface* s;
};

::testing::AssertionResult near(Color got, Color want) {
  float d = std::fabs(got.r - want.r) + std::fabs(got.g - want.g) + std::fabs(got.b - want.b);
  if (d < 0.06f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                       << ", " << want.g << ", " << want.b << ")";
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    atlas = writeTestAtlas(dir, "test",
                           {{"red", 0, 0, 20, 20, kRed, kRed},
                            {"split", 0, 20, 40, 20, kRed, kGreen},  // left red, right green
                            {"feet", 40, 0, 40, 20, kRed, kGreen, 20, 20},
                            {"white", 0, 40, 20, 20, {1, 1, 1, 1}, {1, 1, 1, 1}},
                            {"tile", 0, 100, 100, 100, kGreen, kGreen, 50, 50}});
    world.addSystem(&render);
  }

  GameObject* camera(Vec2 at, Color background = kNavy) {
    GameObject* o = world.createObject("Main Camera");
    o->setTag("MainCamera");
    o->setPosition(at);
    auto* c = o->addComponent<Camera>();
    c->backgroundColor = background;
    return o;
  }

  SpriteRenderer* sprite(const std::string& name, Vec2 at, const std::string& layer = "Default", int order = 0) {
    GameObject* o = world.createObject(name);
    o->setPosition(at);
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::named(atlas + "/" + name);
    r->sortingLayer = SortingLayer::named(layer);
    r->orderInLayer = order;
    return r;
  }

  std::filesystem::path shot() {
    world.tick(kFrame);
    auto file = dir.path() / "shot.png";
    EXPECT_TRUE(render.screenshot(file));
    return file;
  }

  TempDir dir;
  RenderSystem render;
  World world;
  std::string atlas;
};

TEST_F(RenderTest, ScreenshotShowsTheSpriteWhereTheCameraPutsIt) {
  camera({1, 0});
  sprite("red", {2, 1});
  Png png(shot());
  ASSERT_NE(png.s, nullptr);
  EXPECT_EQ(png.s->w, 1280);
  EXPECT_EQ(png.s->h, 720);
  // 10.8 units of height in 720 pixels: 66.7 pixels a unit, centred on the camera.
  const float ppu = 720 / 10.8f;
  int x = int(640 + (2 - 1) * ppu), y = int(360 - 1 * ppu);
  EXPECT_TRUE(near(png.at(x, y), kRed));
  EXPECT_TRUE(near(png.at(x + 4, y + 4), kRed));    // the sprite is 0.2 units, about 13 pixels
  EXPECT_TRUE(near(png.at(x + 12, y), kNavy));
  EXPECT_TRUE(near(png.at(x, y - 12), kNavy));
  EXPECT_TRUE(near(png.at(640, 360), kNavy));
}

TEST_F(RenderTest, PivotFlipRotationTintAndGlow) {
  camera({0, 0});
  const float ppu = 720 / 10.8f;
  auto px = [&](Vec2 w) { return std::pair<int, int>{int(640 + w.x * ppu), int(360 - w.y * ppu)}; };
  // Feet pivot on (-3, 0): the sprite stands above it; flipped, green is on the left.
  sprite("feet", {-3, 0})->flipX = true;
  // Turned a quarter counter-clockwise: the red left half points down.
  sprite("split", {0, 0})->gameObject().setRotation(90);
  // Tinted white becomes the tint; a glow adds to what is behind it.
  sprite("white", {3, 0})->color = {1, 1, 0, 1};
  auto* glow = sprite("white", {3, -2});
  glow->color = {0.5f, 0, 0, 1};
  glow->material = Material::Glow;

  Png png(shot());
  auto [fx, fy] = px({-3, 0});
  EXPECT_TRUE(near(png.at(fx - 6, fy - 6), kGreen));
  EXPECT_TRUE(near(png.at(fx + 6, fy - 6), kRed));
  EXPECT_TRUE(near(png.at(fx, fy + 4), kNavy));  // nothing below the feet
  auto [sx, sy] = px({0, 0});
  EXPECT_TRUE(near(png.at(sx, sy + 8), kRed));
  EXPECT_TRUE(near(png.at(sx, sy - 8), kGreen));
  auto [tx, ty] = px({3, 0});
  EXPECT_TRUE(near(png.at(tx, ty), {1, 1, 0, 1}));
  auto [gx, gy] = px({3, -2});
  EXPECT_TRUE(near(png.at(gx, gy), {0.5f, 0, 0.5f, 1}));
}

TEST_F(RenderTest, DrawsBySortingLayerThenOrderThenEnablingOrder) {
  camera({0, 0});
  struct Case {
    const char* layer;
    int order;
    float tag;  // told apart by their red
  } cases[] = {{"Foreground", 0, 0.1f}, {"Background", 5, 0.2f}, {"Default", 2, 0.3f},
               {"Default", -1, 0.4f},  {"Default", 2, 0.5f},    {"Characters", -9, 0.6f}};
  std::vector<SpriteRenderer*> renderers;
  for (const auto& c : cases) {
    renderers.push_back(sprite("red", {0, 0}, c.layer, c.order));
    renderers.back()->color = {c.tag, 0, 0, 1};
  }
  DrawList list;
  world.tick(kFrame);
  render.renderFrame(world, list);
  std::vector<float> drawn;
  for (const auto& q : list.quads) drawn.push_back(q.color.r);
  EXPECT_THAT(drawn, ::testing::ElementsAre(0.2f, 0.4f, 0.3f, 0.5f, 0.6f, 0.1f));

  // Enabled again, it comes after the others of its layer and order.
  renderers[2]->setEnabled(false);
  renderers[2]->setEnabled(true);
  render.renderFrame(world, list);
  drawn.clear();
  for (const auto& q : list.quads) drawn.push_back(q.color.r);
  EXPECT_THAT(drawn, ::testing::ElementsAre(0.2f, 0.4f, 0.5f, 0.3f, 0.6f, 0.1f));

  // The later one covers the earlier one where they overlap.
  Png png(shot());
  EXPECT_TRUE(near(png.at(640, 360), {0.1f, 0, 0, 1}));
}

TEST_F(RenderTest, TiledStripRepeatsTheSpriteAndCutsTheLastTile) {
  camera({0, 0});
  auto* strip = sprite("tile", {0, 0});
  strip->drawMode = DrawMode::Tiled;
  strip->size = {2.5f, 1};
  DrawList list;
  world.tick(kFrame);
  render.renderFrame(world, list);
  ASSERT_EQ(list.quads.size(), 3u);
  // Centred on the object (the tile's pivot is its centre), left to right.
  EXPECT_FLOAT_EQ(list.quads[0].position.x, -1.25f);
  EXPECT_FLOAT_EQ(list.quads[0].position.y, 0.5f);
  EXPECT_FLOAT_EQ(list.quads[2].position.x, 0.75f);
  EXPECT_FLOAT_EQ(list.quads[2].size.x, 0.5f);
  EXPECT_FLOAT_EQ(list.quads[2].source.w, 50.f);

  Png png(shot());
  const float ppu = 720 / 10.8f;
  EXPECT_TRUE(near(png.at(int(640 + 1.2f * ppu), 360), kGreen));
  EXPECT_TRUE(near(png.at(int(640 + 1.3f * ppu), 360), kNavy));
}

// An atlas page's pixels go once its texture is made; the sprite must still
// show frame after frame (a large one from a scaled copy), in a screenshot,
// which has a renderer of its own, and after the device lost its textures.
TEST_F(RenderTest, ASpriteWhosePixelsWereLetGoStillDraws) {
  camera({0, 0});
  auto* big = sprite("split", {0, 0});
  big->gameObject().setLocalScale({20, 20});  // 8 x 4 units: 533 x 267 pixels, scaled once
  world.tick(kFrame);
  const Image* image = big->sprite->image();
  OffscreenRenderer out(1280, 720);
  const float ppu = 720 / 10.8f;
  const int left = int(640 - 2 * ppu), right = int(640 + 2 * ppu);
  auto looksRight = [&](const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(near(out.pixel(left, 360), kRed));
    EXPECT_TRUE(near(out.pixel(right, 360), kGreen));
    EXPECT_TRUE(near(out.pixel(left, 360 - int(2.5f * ppu)), kNavy));
  };
  for (int frame = 1; frame <= 3; ++frame) {
    render.renderFrame(world, out.renderer());
    looksRight("frame " + std::to_string(frame));
    EXPECT_TRUE(image->needsReading()) << "the pixels stay in memory beside the texture";
  }
  out.renderer().texturesLost(true);
  render.renderFrame(world, out.renderer());
  looksRight("after the scaled copies were lost");
  out.renderer().texturesLost(false);
  render.renderFrame(world, out.renderer());
  looksRight("after every texture was lost");
  Png png(shot());
  EXPECT_TRUE(near(png.at(left, 360), kRed));
  EXPECT_TRUE(near(png.at(right, 360), kGreen));
}

TEST_F(RenderTest, FullPowerLooksBrighterThanNormal) {
  camera({0, 0}, {0, 0, 0, 1});
  auto* normal = sprite("white", {-2, 0});
  normal->color = {0.4f, 0.4f, 0.4f, 1};
  auto* full = sprite("white", {2, 0});
  full->color = {0.4f, 0.4f, 0.4f, 1};
  full->material = Material::FullPower;
  Png png(shot());
  const float ppu = 720 / 10.8f;
  Color a = png.at(int(640 - 2 * ppu), 360), b = png.at(int(640 + 2 * ppu), 360);
  EXPECT_GT(b.r + b.g + b.b, a.r + a.g + a.b + 0.2f);
  EXPECT_LT(b.b, 0.9f);  // brighter, not washed out to white
  // The rim lights the pixels just outside the sprite.
  Color rim = png.at(int(640 + 2 * ppu + 0.1f * ppu) + 1, 360);
  EXPECT_GT(rim.r, 0.1f);
}

TEST_F(RenderTest, BadSpriteOrLayerFailsTheSceneLoadNamingTheField) {
  struct Case {
    std::string component;
    const char* problem;
  } cases[] = {{R"({"type": "SpriteRenderer", "sprite": ")" + atlas + R"(/nope"})", "has no sprite \"nope\""},
               {R"({"type": "SpriteRenderer", "sprite": "no_atlas_here/x"})", "no atlas named \"no_atlas_here\""},
               {R"({"type": "SpriteRenderer", "sortingLayer": "Sky"})", "no sorting layer named \"Sky\""},
               {R"({"type": "ParticleEmitter", "sprite": "red"})", "\"<atlas>/<sprite>\""}};
  for (const auto& c : cases) {
    auto scene = dir.write("bad.json", R"({"objects": [{"name": "thing", "components": [)" + c.component + "]}]}");
    try {
      world.loadSceneNow(scene.string());
      ADD_FAILURE() << "loaded " << c.component;
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr("bad.json"));
      EXPECT_THAT(e.what(), HasSubstr("thing"));
      EXPECT_THAT(e.what(), HasSubstr(c.problem));
    }
  }
}

TEST_F(RenderTest, SceneDataDrawsAndDumpsSpritesByName) {
  auto scene = dir.write("ok.json", R"({"objects": [
      {"name": "cam", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 2,
                                                         "backgroundColor": "#000000FF"}]},
      {"name": "hero", "components": [{"type": "SpriteRenderer", "sprite": ")" + atlas + R"(/red",
          "sortingLayer": "Characters", "orderInLayer": 3, "material": "Glow"}]}]})");
  world.loadSceneNow(scene.string());
  auto* r = world.find("hero")->getComponent<SpriteRenderer>();
  const ComponentType* type = componentTypeOf<SpriteRenderer>();
  EXPECT_EQ(type->field("sprite")->write(*r), atlas + "/red");
  EXPECT_EQ(type->field("sortingLayer")->write(*r), "Characters");
  EXPECT_EQ(type->field("material")->write(*r), "Glow");
  // Orthographic size 2: the 0.2-unit sprite is 36 pixels tall.
  Png png(shot());
  EXPECT_TRUE(near(png.at(640 + 16, 360 + 16), kRed));
  EXPECT_TRUE(near(png.at(640 + 20, 360), {0, 0, 0, 1}));
}

TEST(Particles, BurstRateLifetimeAndStop) {
  RenderSystem render;
  World world;
  world.addSystem(&render);
  auto make = [&] {
    GameObject* o = world.createObject("fx");
    o->setActive(false);
    auto* e = o->addComponent<ParticleEmitter>();
    e->burst = 5;
    e->rate = 10;
    e->duration = 1;
    e->looping = false;
    e->lifetime = 0.5f;
    e->gravity = {0, -10};
    o->setActive(true);
    return e;
  };
  ParticleEmitter* e = make();
  EXPECT_EQ(e->particles().size(), 5u);
  EXPECT_TRUE(e->isEmitting());
  for (int i = 0; i < 30; ++i) world.tick(kFrame);  // half a second: the burst is gone, five from the rate remain
  EXPECT_EQ(e->particles().size(), 5u);
  for (int i = 0; i < 36; ++i) world.tick(kFrame);
  EXPECT_FALSE(e->isEmitting());
  EXPECT_TRUE(e->isPlaying());
  for (int i = 0; i < 31; ++i) world.tick(kFrame);
  EXPECT_FALSE(e->isPlaying());

  e->looping = true;
  e->Play();
  world.tick(kFrame);
  e->Stop();
  size_t alive = e->particles().size();
  world.tick(kFrame);
  EXPECT_EQ(e->particles().size(), alive);  // stopping keeps what is out
  EXPECT_FALSE(e->isEmitting());

  // Same object, same place, same frame: the same particles.
  world.destroy(&e->gameObject());
  world.tick(kFrame);
  ParticleEmitter* a = make();
  std::vector<float> first, second;
  for (const auto& p : a->particles()) first.push_back(p.velocity.x);
  a->gameObject().setActive(false);
  ParticleEmitter* b = make();
  for (const auto& p : b->particles()) second.push_back(p.velocity.x);
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace wf::test

namespace wf::test {
namespace {

// The software renderer fails on rectangles far larger than its output, so
// quads are cut to it first; what shows must be the same part of the picture.
TEST(Clipping, AHugeSpriteIsCutToTheOutputAndStillShowsItsMiddle) {
  OffscreenRenderer out(320, 180);
  // Red with a blue middle two pixels square.
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
  SDL_Rect middleSquare{1, 1, 2, 2};
  SDL_FillRect(pixels, &middleSquare, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
  Image image(pixels);
  Quad q;
  q.image = &image;
  q.space = Space::Screen;
  q.size = {320 * 400, 180 * 400};
  q.position = {160, 90};
  q.pivot = {0.5f, 0.5f};
  out.renderer().drawQuad(q);
  Color middle = out.pixel(160, 90);
  EXPECT_GT(middle.b, 0.5f);  // the picture's centre lies on a blue pixel
}

// Pictures read together, on several threads: each gets its own pixels and is
// handed on once, on the caller's thread; a broken file is said once, naming
// it, and draws nothing.
TEST(Images, ReadTogetherEachGetsItsOwnPixelsAndABrokenFileIsSaidOnce) {
  TempDir dir;
  std::vector<std::unique_ptr<Image>> images;
  for (int i = 0; i < 6; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40 + i, 30 + 2 * i, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(40 * i), 200, Uint8(255 - 40 * i), 255));
    auto file = dir.path() / ("p" + std::to_string(i) + ".png");
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    images.push_back(std::make_unique<Image>(file));
  }
  auto broken = dir.write("broken.png", "not a picture");
  images.push_back(std::make_unique<Image>(broken));
  std::vector<const Image*> all;
  for (const auto& i : images) all.push_back(i.get());
  const std::thread::id caller = std::this_thread::get_id();

  ::testing::internal::CaptureStderr();
  std::map<const Image*, int> handed;
  bool elsewhere = false;
  Image::readAll(all, [&](const Image& read) {
    ++handed[&read];
    elsewhere = elsewhere || std::this_thread::get_id() != caller;
    EXPECT_FALSE(read.needsReading());
  });
  EXPECT_EQ(handed.size(), all.size());
  for (const auto& [image, times] : handed) EXPECT_EQ(times, 1);
  EXPECT_FALSE(elsewhere);
  OffscreenRenderer out(64, 64);
  Quad q;
  q.image = images.back().get();
  q.space = Space::Screen;
  q.size = {64, 64};
  q.pivot = {0, 0};
  out.renderer().clear(kNavy);
  out.renderer().drawQuad(q);
  EXPECT_FALSE(out.renderer().readWaitingImages());
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(said, HasSubstr("broken.png: cannot read the image"));
  EXPECT_EQ(said.find("broken.png"), said.rfind("broken.png")) << said;
  EXPECT_TRUE(near(out.pixel(32, 32), kNavy));
  EXPECT_EQ(images.back()->surface(), nullptr);

  for (int i = 0; i < 6; ++i) {
    const Image& image = *images[i];
    EXPECT_FALSE(image.needsReading());
    ASSERT_NE(image.surface(), nullptr);
    EXPECT_EQ(image.surface()->format->format, Uint32(SDL_PIXELFORMAT_ARGB8888));
    EXPECT_EQ(image.width(), 40 + i);
    EXPECT_EQ(image.height(), 30 + 2 * i);
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<const Uint32*>(image.surface()->pixels)[0], image.surface()->format, &r, &g, &b, &a);
    EXPECT_EQ(std::vector<int>({r, g, b, a}), std::vector<int>({40 * i, 200, 255 - 40 * i, 255})) << "picture " << i;
    EXPECT_TRUE(image.opacity().whole);
  }
}

// Opacity is judged by 32-pixel blocks: a rectangle is opaque when every
// block it touches is.
TEST(Images, OpacityOfAPartOfThePicture) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  SDL_Rect hole{40, 5, 1, 1};
  SDL_FillRect(s, &hole, SDL_MapRGBA(s->format, 10, 20, 30, 254));
  Image image(s);
  const Opacity& o = image.opacity();
  EXPECT_FALSE(o.whole);
  struct Case {
    int x, y, w, h;
    bool opaque;
  } cases[] = {{0, 0, 32, 40, true},  {0, 0, 33, 10, false}, {0, 32, 64, 8, true},
               {32, 0, 5, 5, false},  {0, 0, 64, 41, false}, {-1, 0, 4, 4, false}};
  for (const Case& c : cases)
    EXPECT_EQ(o.within(c.x, c.y, c.w, c.h), c.opaque) << c.x << "," << c.y << " " << c.w << "x" << c.h;
}

// A picture held at one size on screen is drawn from a copy scaled once, in
// bands of rows (see-through rows left out, opaque ones copied unblended);
// what shows must not change from the first frame: for an opaque sky, a
// half-transparent picture, a strip that is clear above, mixed in the middle
// and solid below (also flipped), a tile far below the backgrounds' size, and
// when a tint fades the picture.
TEST(ScaledPictures, LookTheSameFromTheSecondFrameOn) {
  struct Picture {
    const char* name;
    int width, height;  // drawn at 400x225 unless smaller
    Uint8 (*alpha)(int x, int y);
  };
  const Picture pictures[] = {
      {"opaque", 480, 270, [](int, int) { return Uint8(255); }},
      {"half", 480, 270, [](int, int) { return Uint8(128); }},
      {"strip", 480, 270, [](int x, int y) { return Uint8(y < 90 ? 0 : y < 180 ? (x * 7) % 256 : 255); }},
      {"tile", 64, 64, [](int x, int) { return Uint8(x < 8 ? 0 : 255); }},
  };
  for (const Picture& pic : pictures)
    for (float tint : {1.f, 0.5f})
      for (bool flipY : {false, true}) {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, pic.width, pic.height, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < pic.height; ++y)
          for (int x = 0; x < pic.width; ++x) {
            SDL_Rect p{x, y, 1, 1};
            SDL_FillRect(pixels, &p,
                         SDL_MapRGBA(pixels->format, Uint8(x / 2), Uint8(y), Uint8((x * y) % 256), pic.alpha(x, y)));
          }
        Image image(pixels);
        OffscreenRenderer out(410, 235);  // the whole picture inside: no cut at the edge
        Quad q;
        q.image = &image;
        q.space = Space::Screen;
        q.size = pic.width > 400 ? Vec2{400, 225} : Vec2{40, 40};
        q.position = {205, 118};
        q.pivot = {0.5f, 0.5f};  // flipped or not, in the same place
        q.flipY = flipY;
        q.color = {1, 1, 1, tint};
        std::vector<Color> first;
        for (int frame = 0; frame < 3; ++frame) {
          out.renderer().clear({0.2f, 0.4f, 0.6f, 1});
          out.renderer().drawQuad(q);
          int i = 0;
          for (int y = 0; y < 235; y += 3)
            for (int x = 0; x < 410; x += 3, ++i) {
              Color c = out.pixel(x, y);
              if (frame == 0) {
                first.push_back(c);
                continue;
              }
              SCOPED_TRACE(std::string(pic.name) + " tint " + std::to_string(tint) + (flipY ? " flipped" : "") +
                           " frame " + std::to_string(frame) + " at " + std::to_string(x) + "," + std::to_string(y));
              ASSERT_NEAR(c.r, first[i].r, 3 / 255.f);
              ASSERT_NEAR(c.g, first[i].g, 3 / 255.f);
              ASSERT_NEAR(c.b, first[i].b, 3 / 255.f);
            }
        }
      }
}

}  // namespace
}  // namespace wf::test
