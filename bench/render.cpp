// Drawing and animation costs: 2,000 sprites drawn into a 1280x720 off-screen
// surface per frame, and 500 animators advanced per frame.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"

namespace {

using namespace wf;

// A folder with an atlas of eight 64x64 frames and a walking controller.
const std::filesystem::path& benchAssets() {
  // Built once, on the first call, and shared by the three benchmarks; the process id in the
  // folder name keeps two runs at the same time apart.
  static std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("wf-bench-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(d / "atlases");
    std::filesystem::create_directories(d / "anims");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    std::ofstream json(d / "atlases" / "benchatlas.json");
    json << R"({"image": "benchatlas.png", "pixelsPerUnit": 100, "sprites": {)";
    for (int i = 0; i < 8; ++i) {
      // The filled box leaves a clear margin of 8 pixels left and right and 4 on top; frame 3, for
      // one, fills x 200 to 247 of the sheet, so the draw meets empty pixels as well.
      SDL_Rect r{i * 64 + 8, 4, 48, 60};
      SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(40 + i * 25), 160, Uint8(220 - i * 20), 255));
      json << (i ? "," : "") << "\"f" << i << "\": {\"rect\": [" << i * 64 << ", 0, 64, 64], \"pivot\": [32, 64]}";
    }
    json << "}}";
    // Closed by hand because json lives until the lambda returns, and its text is to be complete
    // on disk before the folder is registered below.
    json.close();
    IMG_SavePNG(s, (d / "atlases" / "benchatlas.png").string().c_str());
    SDL_FreeSurface(s);
    std::ofstream(d / "anims" / "benchwalker.json") << R"({
      "atlas": "benchatlas",
      "parameters": {"Speed": "float", "Jump": "trigger"},
      "clips": {"Idle": {"loop": true, "fps": 8, "frames": ["f0..3"]},
                "Walk": {"loop": true, "fps": 12, "frames": ["f0..7"],
                         "events": [{"frame": 2, "method": "Footstep"}, {"frame": 6, "method": "Footstep"}]},
                "Jump": {"fps": 10, "frames": ["f4..7"]}},
      "states": {"Idle": {}, "Walk": {"speedParameter": "Speed"}, "Jump": {}},
      "default": "Idle",
      "transitions": [{"from": "Idle", "to": "Walk", "when": [["Speed", "Greater", 0.1]]},
                      {"from": "Walk", "to": "Idle", "when": [["Speed", "Less", 0.1]]},
                      {"from": "any", "to": "Jump", "when": [["Jump"]]},
                      {"from": "Jump", "to": "Idle", "exitTime": 1}]})";
    Assets::addRoot(d);
    AnimatorControllers::addFolder(d / "anims");
    return d;
  }();
  return dir;
}

// The footsteps the walk cycle calls.
class Walker : public Component {
 public:
  int steps = 0;
  void Footstep() { ++steps; }
};

}  // namespace

// The name must match the method in the walk clip's events, or the animators find no handler and
// report it.
WF_COMPONENT(Walker) { t.method("Footstep", &Walker::Footstep); }

namespace {

void BM_Draw2000Sprites(benchmark::State& state) {
  benchAssets();
  RenderSystem render;
  World world;
  // The system is declared before the world, so the world and its objects are destroyed first,
  // while the system still exists.
  world.addSystem(&render);
  const char* layers[] = {"Background", "Default", "Characters", "Effects"};
  // Column i % 50 and row i / 50 make a grid of 50 by 40; the last sprite lands at 9.12, 4.75.
  for (int i = 0; i < 2000; ++i) {
    GameObject* o = world.createObject("s" + std::to_string(i));
    // Spread over the 19.2 x 10.8 units the camera shows.
    o->setPosition({-9.5f + float(i % 50) * 0.38f, -5.f + float(i / 50) * 0.25f});
    // With the argument at 1 every third sprite is turned, 667 in all, by multiples of 3 degrees;
    // sprite 363 gets 3.
    if (state.range(0) && i % 3 == 0) o->setRotation(float(i % 360));
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::named("benchatlas/f" + std::to_string(i % 8));
    r->sortingLayer = SortingLayer::named(layers[i % 4]);
    r->orderInLayer = i % 7;
    r->flipX = i % 2;
    // Every fifth sprite is translucent, and every tenth glows too, so the 200 glowing sprites all
    // have alpha 0.6.
    r->color = {1, 1, 1, i % 5 ? 1.f : 0.6f};
    if (i % 10 == 0) r->material = Material::Glow;
  }
  OffscreenRenderer off(1280, 720);
  for (auto _ : state) {
    render.renderFrame(world, off.renderer());
    benchmark::DoNotOptimize(off.renderer().drawnQuads());
  }
  state.counters["sprites"] = double(off.renderer().drawnQuads());
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Draw2000Sprites)->ArgName("rotated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The sort and the quads without the pixels: the cost on top of the backend.
void BM_Collect2000Sprites(benchmark::State& state) {
  benchAssets();
  RenderSystem render;
  World world;
  world.addSystem(&render);
  for (int i = 0; i < 2000; ++i) {
    GameObject* o = world.createObject("s");
    o->setPosition({float(i % 50) * 0.38f - 9.5f, float(i / 50) * 0.25f - 5.f});
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::named("benchatlas/f" + std::to_string(i % 8));
    // Since 7919 % 13 is 2, the orders run 0, 2, 4 up to 12, then 1, 3 and on, which keeps the
    // sort from getting its input already in order.
    r->orderInLayer = (i * 7919) % 13;
  }
  DrawList list;
  for (auto _ : state) {
    render.renderFrame(world, list);
    benchmark::DoNotOptimize(list.quads.data());
  }
}
BENCHMARK(BM_Collect2000Sprites)->Unit(benchmark::kMicrosecond);

void BM_Advance500Animators(benchmark::State& state) {
  benchAssets();
  AnimationSystem anims;
  World world;
  world.addSystem(&anims);
  const AnimatorController& ctrl = AnimatorControllers::get("benchwalker");
  std::vector<Animator*> animators;
  for (int i = 0; i < 500; ++i) {
    GameObject* o = world.createObject("a");
    // Added before setController, which shows a first frame at once and looks for the renderer;
    // Walker answers the Footstep events.
    o->addComponent<SpriteRenderer>();
    o->addComponent<Walker>();
    auto* a = o->addComponent<Animator>();
    a->setController(&ctrl);
    // A quarter start at 0 and idle; the rest walk at 1, 1.5 or 2, which scales the walk clip's
    // rate. Animator 5 gets 2.
    a->setFloat("Speed", i % 4 ? 1.f + float(i % 3) * 0.5f : 0.f);
    animators.push_back(a);
  }
  int frame = 0;
  for (auto _ : state) {
    // Now and then someone jumps or stops, as players and enemies do.
    Animator* a = animators[size_t(frame * 37 % 500)];
    if (frame % 5 == 0) a->setTrigger("Jump");
    if (frame % 7 == 0) a->setFloat("Speed", a->getFloat("Speed") > 0 ? 0.f : 1.f);
    ++frame;
    anims.animate(world, 1.f / 60.f);
  }
  state.counters["animators"] = double(anims.count());
}
BENCHMARK(BM_Advance500Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
