// Checks of the shipped level maps (assets/levels/*.tmj), read through the
// game's own map loader: markers, colliders, pits and death zones, and a
// fighter that runs, jumps (and, in the flying level, flies) through them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/tiled/TiledMap.h"
#include "src/camera/MainCamera.h"
#include "src/player/Controller.h"
#include "support/Roster.h"

namespace wf::test {
namespace {

constexpr float kRun = 8.f, kStep = 0.02f;
constexpr float kHalfWidth = 0.4f, kHeight = 1.8f;

// A fighter's jump as the game runs it: the physics settings' gravity times
// its body's gravity scale (heavier while it falls), and its take-off speed.
struct Jump {
  float rise, fall, takeOff;

  // Velocity after one physics step from `vy`.
  float step(float vy) const { return vy - (vy < 0 ? fall : rise) * kStep; }
  // The top of a double jump with the second press at its best moment.
  float doubleTop() const {
    float best = 0;
    for (float second = 0; second < 2 * takeOff / rise; second += kStep) {
      float y = 0, vy = takeOff;
      bool doubled = false;
      for (float t = 0; vy > 0 || !doubled; t += kStep) {
        if (!doubled && t >= second) { vy = takeOff; doubled = true; }
        vy = step(vy);
        y += vy * kStep;
        best = std::max(best, y);
      }
    }
    return best;
  }
};

enum class Cell { Free, Ground, Platform, Wall };

struct Box {
  float x0, y0, x1, y1;
  bool contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// One map as the loader builds it, reduced to a grid of cells (the maps are
// tile-aligned) plus its markers and death zones.
struct Level {
  std::string name;
  int width = 0, height = 0;
  SceneDesc scene;
  std::vector<Cell> cells;
  std::vector<Box> deadZones;
  std::vector<Box> edgeWalls;  // solid boxes outside the tile grid
  std::map<std::string, std::vector<Vec2>> markers;  // template copies (enemies) too, by name
  std::map<std::string, Box> bodies;                 // the solid box of each template copy
  std::vector<std::string> pickups;                  // template copies with a pickup
  int orbs = 0;                                      // orbs lying and carried
  std::vector<std::string> problems;  // colliders on the wrong layer and the like

  Cell at(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
      for (const auto& w : edgeWalls)
        if (w.contains({x + 0.5f, y + 0.5f})) return Cell::Wall;
      return Cell::Free;
    }
    return cells[size_t(y * width + x)];
  }
  bool solid(int x, int y) const { Cell c = at(x, y); return c == Cell::Ground || c == Cell::Wall; }
  bool deadly(Vec2 feet) const {
    for (const auto& z : deadZones)
      if (z.contains(feet)) return true;
    return false;
  }
  Vec2 marker(const std::string& n) const {
    auto it = markers.find(n);
    return it == markers.end() || it->second.empty() ? Vec2{-1, -1} : it->second.front();
  }
  // A fighter stands in cell (x, y): the cell below carries it, its body fits.
  bool standing(int x, int y) const {
    Cell below = at(x, y - 1);
    return y > 0 && (below == Cell::Ground || below == Cell::Platform) && !solid(x, y) && !solid(x, y + 1);
  }
};

const Json* fieldOf(const ObjectDesc& o, const std::string& type, const std::string& field) {
  for (const auto& c : o.components)
    if (c.type->name == type)
      for (const auto& [f, v] : c.fields)
        if (f->name == field) return &v;
  return nullptr;
}

bool hasComponent(const ObjectDesc& o, const std::string& type) {
  for (const auto& c : o.components)
    if (c.type->name == type) return true;
  return false;
}

Jump jumpOf(const std::string& fighter) {
  const ObjectDesc* body = Templates::get(fighter).root.findChild("Player");
  if (!body) throw std::runtime_error(fighter + " has no Player");
  // What the template leaves out the components start with.
  auto value = [&](const char* type, const char* field, float otherwise) {
    const Json* v = fieldOf(*body, type, field);
    return v ? v->get<float>() : otherwise;
  };
  const Controller defaults;
  float gravity = -PhysicsSettings::load().gravity.y * value("Body", "gravityScale", Body{}.gravityScale());
  return {gravity, gravity * value("Controller", "FallGravity", defaults.FallGravity),
          value("Controller", "Jump", defaults.Jump)};
}

// For reaching: a little weaker than the weakest fighter, so that no level
// needs a perfect jump.
Jump weakestJump() {
  Jump weakest = jumpOf(kFighters[0].name);
  for (const Fighter& f : kFighters) {
    Jump j = jumpOf(f.name);
    if (j.takeOff * j.takeOff / j.rise < weakest.takeOff * weakest.takeOff / weakest.rise) weakest = j;
  }
  weakest.takeOff *= 0.97f;
  return weakest;
}

// For the view: the strongest fighter's own double jump.
float highestDoubleJump() {
  float top = 0;
  for (const Fighter& f : kFighters) top = std::max(top, jumpOf(f.name).doubleTop());
  return top;
}

Level loadLevel(const std::string& name) {
  Level level;
  level.name = name;
  auto file = Assets::path("levels/" + name + ".tmj");
  Json raw = readJsonFile(file);
  level.width = raw.at("width").get<int>();
  level.height = raw.at("height").get<int>();
  readTiledMap(level.scene, file);
  // A long level's regions hold enemies as children: the checks see them where they stand.
  std::vector<ObjectDesc> held;
  for (const auto& obj : level.scene.objects)
    if (obj.name.rfind("region_", 0) == 0)
      for (ObjectDesc child : obj.children) {
        child.position = obj.position + child.position;
        held.push_back(std::move(child));
      }
  for (auto& obj : held) level.scene.objects.push_back(std::move(obj));
  // A kill-count challenge of the scene leaves an orb of the seven when it is won.
  std::function<bool(const ObjectDesc&)> isChallenge = [&](const ObjectDesc& o) {
    for (const char* challenge : {"NPClv6", "NPClv9", "NPClv15", "NPClv21"})
      if (hasComponent(o, challenge)) return true;
    return std::any_of(o.children.begin(), o.children.end(), isChallenge);
  };
  // So does an orb the scene holds hidden until something reveals it (a pitchfork's `obj`).
  for (const Json& placed : readJsonFile(Assets::path("scenes/" + name + ".json")).value("objects", Json::array())) {
    if (placed.contains("template")) level.orbs += isChallenge(Templates::get(placed["template"].get<std::string>()).root);
    for (const Json& child : placed.value("children", Json::array())) level.orbs += child.value("template", "") == "Wishorb";
  }
  level.cells.assign(size_t(level.width * level.height), Cell::Free);

  auto boxOf = [&](const ObjectDesc& o) -> std::optional<Box> {
    const Json* size = fieldOf(o, "BoxCollider", "size");
    if (!size) return std::nullopt;
    // A boss's area is a trigger, no body.
    if (const Json* trigger = fieldOf(o, "BoxCollider", "isTrigger"); trigger && trigger->get<bool>()) return std::nullopt;
    float w = (*size)[0].get<float>(), h = (*size)[1].get<float>();
    return Box{o.position.x - w / 2, o.position.y - h / 2, o.position.x + w / 2, o.position.y + h / 2};
  };
  const std::map<std::string, std::pair<std::string, Cell>> tileLayers = {
      {"ground", {"Ground", Cell::Ground}},
      {"platforms", {"Ground", Cell::Platform}},
      {"walls", {"Ground-FX", Cell::Wall}},
      {"bounds", {"Ground-FX", Cell::Wall}}};

  for (const auto& obj : level.scene.objects) {
    if (obj.templateRoot) {
      level.markers[obj.name].push_back(obj.position);
      for (const char* kind : {"Wishorb", "Heart", "Plus", "Chest"})
        if (hasComponent(obj, kind) || (!obj.children.empty() && hasComponent(obj.children.front(), kind)))
          level.pickups.push_back(obj.name);
      // An enemy carries its orb on itself, or on the part of it that has the health (a wasp).
      const bool carries = hasComponent(obj, "ThemNgoc") ||
                           std::any_of(obj.children.begin(), obj.children.end(),
                                       [](const ObjectDesc& part) { return hasComponent(part, "ThemNgoc"); });
      level.orbs += hasComponent(obj, "Wishorb") + carries;
      // Checkpoints and region borders are trigger strips, not bodies.
      bool strip = hasComponent(obj, "SavePosition") || hasComponent(obj, "BigOptimization");
      if (auto box = strip ? std::nullopt : boxOf(obj)) {
        if (const Json* offset = fieldOf(obj, "BoxCollider", "offset")) {
          float dx = (*offset)[0].get<float>(), dy = (*offset)[1].get<float>();
          *box = {box->x0 + dx, box->y0 + dy, box->x1 + dx, box->y1 + dy};
        }
        level.bodies[obj.name] = *box;
      }
      continue;
    }
    if (auto layer = tileLayers.find(obj.name); layer != tileLayers.end()) {
      for (const auto& child : obj.children) {
        auto box = boxOf(child);
        if (!box) continue;
        if (Layers::name(child.layer) != layer->second.first || child.tag != "Ground")
          level.problems.push_back(child.name + " is on layer " + Layers::name(child.layer) + " with tag " + child.tag);
        const Json* oneWay = fieldOf(child, "BoxCollider", "oneWay");
        if ((layer->second.second == Cell::Platform) != (oneWay && oneWay->get<bool>()))
          level.problems.push_back(child.name + (oneWay && oneWay->get<bool>() ? " is" : " is not") + " one-way");
        // The cells the box lies in: a plank fills only the top of its row.
        for (int y = int(std::floor(box->y0 + 1e-3f)); y < int(std::ceil(box->y1 - 1e-3f)); ++y)
          for (int x = int(std::floor(box->x0 + 1e-3f)); x < int(std::ceil(box->x1 - 1e-3f)); ++x)
            if (x >= 0 && x < level.width && y >= 0 && y < level.height)
              level.cells[size_t(y * level.width + x)] = layer->second.second;
      }
    } else if (auto box = boxOf(obj)) {
      const Json* trigger = fieldOf(obj, "BoxCollider", "isTrigger");
      if (!trigger || trigger->get<bool>()) level.problems.push_back(obj.name + " is a trigger");
      if (Layers::name(obj.layer) == "DeadZone") level.deadZones.push_back(*box);
      else if (Layers::name(obj.layer) == "Ground-FX" && obj.tag == "Ground") level.edgeWalls.push_back(*box);
      else level.problems.push_back(obj.name + " is neither a death zone nor a wall");
    } else if (obj.name != "decor" && obj.children.empty() && obj.components.empty()) {
      level.markers[obj.name].push_back(obj.position);
    }
  }
  return level;
}

struct Escape {
  int x, y;
  Vec2 where;
};

// Where a fighter can get by running and jumping (a double jump at any time
// in the air), searched over the cells it can stand in. Landing on a wall's
// top is not counted: the run stops at walls, standing on them is not
// promised.
class JumpSearch {
 public:
  explicit JumpSearch(const Level& level) : level_(level), jump_(weakestJump()) {}

  std::set<std::pair<int, int>> from(Vec2 start) {
    std::set<std::pair<int, int>> seen;
    std::deque<std::pair<int, int>> open;
    auto reach = [&](int x, int y) {
      if (level_.standing(x, y) && seen.insert({x, y}).second) open.push_back({x, y});
    };
    // The fighter drops from the start point onto the ground below.
    int sx = int(std::floor(start.x)), sy = int(std::floor(start.y));
    while (sy > 0 && !level_.standing(sx, sy)) --sy;
    reach(sx, sy);
    while (!open.empty()) {
      auto [x, y] = open.front();
      open.pop_front();
      for (int d : {-1, 1}) {
        if (level_.standing(x + d, y)) reach(x + d, y);
        else if (!level_.solid(x + d, y) && !level_.solid(x + d, y + 1)) {
          // Off the edge: fall, steering or not.
          for (float release : kReleases)
            if (auto land = fly({x + 0.5f + d * 0.95f, float(y)}, 0, d, 0, release, -1, x, y)) reach(land->first, land->second);
        }
      }
      for (int d : {-1, 0, 1})
        for (float delay : d == 0 ? std::vector<float>{0} : std::vector<float>{0, 0.3f})
          for (float release : d == 0 ? std::vector<float>{99} : kReleases)
            for (float second : kSecondJumps)
              if (auto land = fly({x + 0.5f, float(y)}, jump_.takeOff, d, delay, release, second, x, y))
                reach(land->first, land->second);
    }
    return seen;
  }

  const std::vector<Escape>& escapes() const { return escapes_; }

 private:
  static inline const std::vector<float> kReleases{99, 0.15f, 0.35f, 0.7f};
  static inline const std::vector<float> kSecondJumps{-1, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};

  bool blocked(Vec2 feet) const {
    int x0 = int(std::floor(feet.x - kHalfWidth)), x1 = int(std::floor(feet.x + kHalfWidth - 1e-4f));
    int y0 = int(std::floor(feet.y)), y1 = int(std::floor(feet.y + kHeight - 1e-4f));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (level_.solid(x, y)) return true;
    return false;
  }

  // The cell the fighter stands in after touching down at `feet`, if any.
  std::optional<std::pair<int, int>> landing(Vec2 feet) const {
    int y = int(std::lround(feet.y));
    int x0 = int(std::floor(feet.x - kHalfWidth)), x1 = int(std::floor(feet.x + kHalfWidth - 1e-4f));
    int centre = int(std::floor(feet.x));
    if (level_.standing(centre, y)) return std::pair{centre, y};
    for (int x = x0; x <= x1; ++x)
      if (level_.standing(x, y)) return std::pair{x, y};
    return std::nullopt;  // on a wall top
  }

  // One flight: take-off speed `jump`, horizontal input `dir` from `delay`
  // for `release` seconds, a second jump at `second` (never when < 0).
  std::optional<std::pair<int, int>> fly(Vec2 p, float jump, int dir, float delay, float release, float second,
                                         int fromX, int fromY) {
    if (blocked(p)) return std::nullopt;
    float vy = jump;
    bool doubled = second < 0;
    for (float t = 0; t < 6.f; t += kStep) {
      if (!doubled && t >= second) { vy = jump_.takeOff; doubled = true; }
      float vx = (t >= delay && t < delay + release) ? dir * kRun : 0.f;
      vy = jump_.step(vy);
      Vec2 next{p.x + vx * kStep, p.y};
      if (!blocked(next)) p = next;
      next = {p.x, p.y + vy * kStep};
      if (vy > 0) {
        if (blocked(next)) vy = 0;
        else p = next;
      } else {
        // Down: solid cells, and one-way platforms crossed from above.
        float top = std::floor(p.y);
        bool onPlatform = false;
        if (next.y < top && p.y >= top - 1e-4f) {
          int x0 = int(std::floor(p.x - kHalfWidth)), x1 = int(std::floor(p.x + kHalfWidth - 1e-4f));
          for (int x = x0; x <= x1; ++x) onPlatform = onPlatform || level_.at(x, int(top) - 1) == Cell::Platform;
        }
        if (blocked(next) || onPlatform) {
          p.y = blocked(next) ? std::floor(next.y) + 1 : top;
          return landing(p);
        }
        p = next;
      }
      if (level_.deadly(p)) return std::nullopt;
      if (p.x - kHalfWidth < 0 || p.x + kHalfWidth > level_.width || p.y < -1) {
        escapes_.push_back({fromX, fromY, p});
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  const Level& level_;
  const Jump jump_;
  std::vector<Escape> escapes_;
};

// Where a flyer gets: it goes up, down and sideways at will and hovers, so
// any cell its body fits in, kept out of death zones; it cannot fly down
// through a one-way platform.
std::set<std::pair<int, int>> flyingReach(const Level& level, Vec2 start) {
  auto fits = [&](int x, int y) {
    return x >= 0 && x < level.width && y >= 0 && y + 1 < level.height && !level.solid(x, y) &&
           !level.solid(x, y + 1) && !level.deadly({x + 0.5f, y + 0.05f});
  };
  std::set<std::pair<int, int>> seen;
  std::deque<std::pair<int, int>> open;
  int sx = int(std::floor(start.x)), sy = int(std::floor(start.y));
  if (fits(sx, sy)) {
    seen.insert({sx, sy});
    open.push_back({sx, sy});
  }
  while (!open.empty()) {
    auto [x, y] = open.front();
    open.pop_front();
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      if (dy < 0 && level.at(x, y - 1) == Cell::Platform) continue;
      if (fits(x + dx, y + dy) && seen.insert({x + dx, y + dy}).second) open.push_back({x + dx, y + dy});
    }
  }
  return seen;
}

std::pair<int, int> cellOf(Vec2 p) { return {int(std::floor(p.x)), int(std::floor(p.y))}; }

// The cell a ground marker's fighter ends up standing in: straight down.
std::pair<int, int> groundCellOf(const Level& level, Vec2 p) {
  auto [x, y] = cellOf(p);
  while (y > 0 && !level.standing(x, y)) --y;
  return {x, y};
}

struct LevelCase {
  const char* name;
  bool flying;
  int minEnemies, maxEnemies;
  // A mount carries her over what cannot be walked, to the layout's point "landing".
  bool rides = false;
};

std::ostream& operator<<(std::ostream& os, const LevelCase& c) { return os << c.name; }

class Levels : public ::testing::TestWithParam<LevelCase> {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(level = loadLevel(GetParam().name));
  }
  Level level;
};

TEST_P(Levels, HaveOneOfEachMarkerInsideTheMap) {
  for (const char* name : {"sp0", "exit", "map start", "endmap", "map top", "checkpoint_1"})
    EXPECT_EQ(level.markers[name].size(), 1u) << name;
  int enemies = 0;
  for (const auto& [name, where] : level.markers) {
    EXPECT_EQ(where.size(), 1u) << name << " is not unique";
    if (name.rfind("enemy_", 0) == 0) ++enemies;
    for (Vec2 p : where) {
      EXPECT_TRUE(p.x >= 0 && p.x <= level.width && p.y >= 0 && p.y <= level.height)
          << name << " at (" << p.x << ", " << p.y << ") is outside the map";
      auto [x, y] = cellOf(p);
      // A region stands at the map's corner with the limits: its enemies keep their own places.
      bool frame = name == "map start" || name == "endmap" || name == "map top" || name.rfind("region_", 0) == 0;
      EXPECT_TRUE(frame || !level.solid(x, y)) << name << " is buried in a solid tile";
    }
  }
  EXPECT_GE(enemies, GetParam().minEnemies);
  EXPECT_LE(enemies, GetParam().maxEnemies);
  for (int i = 1; i <= enemies; ++i) EXPECT_TRUE(level.markers.count("enemy_" + std::to_string(i))) << i;

  // The limits frame the play area.
  Vec2 limit = level.marker("map start"), end = level.marker("endmap"), sky = level.marker("map top");
  EXPECT_EQ(limit, Vec2(0, 0));
  EXPECT_EQ(end, Vec2(float(level.width), 0));
  EXPECT_EQ(sky.y, float(level.height));
  EXPECT_LT(level.marker("sp0").x, level.marker("checkpoint_1").x);
  EXPECT_LT(level.marker("checkpoint_1").x, level.marker("exit").x);
}

TEST_P(Levels, PlacedEnemiesStartInTheOpen) {
  for (const auto& [name, box] : level.bodies) {
    // A hair inside the box: a ground enemy's feet lie on the tile edge.
    constexpr float e = 0.01f;
    for (int y = int(std::floor(box.y0 + e)); y <= int(std::floor(box.y1 - e)); ++y)
      for (int x = int(std::floor(box.x0 + e)); x <= int(std::floor(box.x1 - e)); ++x)
        EXPECT_FALSE(level.solid(x, y) || level.at(x, y) == Cell::Platform)
            << name << " overlaps the solid cell (" << x << ", " << y << ")";
  }
}

TEST_P(Levels, TileCollidersAndDeathZonesAreOnTheirLayers) {
  EXPECT_THAT(level.problems, ::testing::IsEmpty());
  EXPECT_FALSE(level.deadZones.empty());
  // The map's art names sprites that its tile atlas has (template copies bring their own).
  std::map<std::string, Json> atlases;
  std::set<std::string> missing;
  int tiles = 0;
  for (const auto& root : level.scene.objects) {
    if (root.templateRoot) continue;
    for (const auto& child : root.children)
      if (const Json* sprite = fieldOf(child, "SpriteRenderer", "sprite")) {
        ++tiles;
        std::string s = sprite->get<std::string>();
        auto slash = s.find('/');
        std::string atlas = s.substr(0, slash);
        if (!atlases.count(atlas)) {
          auto file = Assets::path("atlases/" + atlas + ".json");
          atlases[atlas] = std::filesystem::exists(file) ? readJsonFile(file) : Json::object();
        }
        if (slash == std::string::npos || !atlases[atlas].contains("sprites") ||
            !atlases[atlas]["sprites"].contains(s.substr(slash + 1)))
          missing.insert(s);
      }
  }
  EXPECT_GT(tiles, 0);
  EXPECT_THAT(missing, ::testing::IsEmpty());
}

TEST_P(Levels, StartStandsOnGround) {
  Vec2 sp = level.marker("sp0");
  auto [x, y] = cellOf(sp);
  int below = y;
  while (below > 0 && level.at(x, below - 1) != Cell::Ground) --below;
  EXPECT_GT(below, 0) << "nothing under the start point";
  EXPECT_LE(sp.y - float(below), 3.f) << "the start point floats " << sp.y - below << " units above the ground";
  EXPECT_TRUE(level.standing(x, below));
}

TEST_P(Levels, EveryPitEndsInADeathZoneAndEveryDeathZoneIsInAPit) {
  for (int x = 0; x < level.width; ++x)
    if (!level.solid(x, 0) && level.at(x, 0) != Cell::Platform) {
      EXPECT_TRUE(level.deadly({x + 0.5f, 0.5f})) << "column " << x << " is a pit without a death zone";
    }
  for (const auto& z : level.deadZones) {
    EXPECT_LE(z.y0, 0.f) << "a death zone above the bottom of the map";
    for (int x = int(std::lround(z.x0)); x < int(std::lround(z.x1)); ++x)
      for (int y = int(std::lround(z.y0)); y < int(std::lround(z.y1)) + 2; ++y)
        EXPECT_EQ(level.at(x, y), Cell::Free) << "the death zone at column " << x << " is covered at height " << y;
  }
}

// The combo's last strike lunges about 10 units forward: struck from the
// start, a checkpoint or at an enemy, it must not carry the fighter into a pit.
TEST_P(Levels, NoStartCheckpointOrEnemyStandsWithinALungeBeforeAPit) {
  constexpr float kLunge = 10.1f;
  for (int pit = 1; pit < level.width; ++pit) {
    if (level.solid(pit, 0) || !level.solid(pit - 1, 0) || !level.deadly({pit + 0.5f, 0.5f})) continue;
    for (const auto& [name, where] : level.markers) {
      if (name != "sp0" && name.rfind("checkpoint_", 0) != 0 && name.rfind("enemy_", 0) != 0) continue;
      float before = float(pit) - where.front().x;
      EXPECT_FALSE(before > 0 && before < kLunge)
          << name << " stands " << before << " units before the pit at column " << pit;
    }
  }
}

// A first-time player gets her first steps in peace.
TEST_P(Levels, TheFirstTenUnitsAfterTheStartHoldNoEnemy) {
  constexpr float kPeace = 10;
  const float start = level.marker("sp0").x;
  for (const auto& [name, where] : level.markers) {
    if (name.rfind("enemy_", 0) != 0) continue;
    float after = where.front().x - start;
    EXPECT_FALSE(after >= 0 && after < kPeace) << name << " stands " << after << " units after the start";
  }
}

TEST_P(Levels, TheExitIsReachable) {
  JumpSearch jumps(level);
  auto onFoot = jumps.from(level.marker("sp0"));
  EXPECT_GT(onFoot.size(), 10u);
  if (GetParam().rides) onFoot.merge(jumps.from(level.marker("landing")));
  for (const auto& e : jumps.escapes())
    ADD_FAILURE() << "a jump from cell (" << e.x << ", " << e.y << ") leaves the map at (" << e.where.x << ", "
                  << e.where.y << ")";
  auto exit = groundCellOf(level, level.marker("exit"));
  if (!GetParam().flying) {
    EXPECT_TRUE(onFoot.count(exit)) << "the exit cannot be reached on foot";
    for (const auto& [name, where] : level.markers)
      if (name.rfind("enemy_", 0) == 0 || name.rfind("checkpoint_", 0) == 0) {
        EXPECT_TRUE(onFoot.count(groundCellOf(level, where.front()))) << name << " cannot be reached";
      }
    // Every one-way platform is on some way.
    std::set<int> platformsMissed;
    for (int y = 1; y < level.height; ++y)
      for (int x = 0; x < level.width; ++x)
        if (level.at(x, y - 1) == Cell::Platform && level.standing(x, y) && !onFoot.count({x, y}))
          platformsMissed.insert(x);
    EXPECT_THAT(platformsMissed, ::testing::IsEmpty()) << "platform columns nobody can stand on";
    // A pickup is touched standing, or with a hop: at most a tile above the ground it hangs over.
    for (const auto& name : level.pickups) {
      auto cell = cellOf(level.marker(name));
      auto ground = groundCellOf(level, level.marker(name));
      EXPECT_TRUE(onFoot.count(ground) && cell.second - ground.second <= 1) << name << " cannot be reached";
    }
  } else {
    EXPECT_FALSE(onFoot.count(exit)) << "the flying level can be finished without flying";
    auto flying = flyingReach(level, level.marker("sp0"));
    EXPECT_TRUE(flying.count(cellOf(level.marker("exit")))) << "the exit cannot be reached flying";
    for (const auto& [name, where] : level.markers)
      if (name.rfind("enemy_", 0) == 0 || name.rfind("checkpoint_", 0) == 0) {
        EXPECT_TRUE(flying.count(cellOf(where.front()))) << name << " cannot be reached flying";
      }
    for (const auto& name : level.pickups)
      EXPECT_TRUE(flying.count(cellOf(level.marker(name)))) << name << " cannot be reached flying";
  }
}

// Where the top edge of an ordinary level's view lies, in map coordinates,
// with the camera at its highest.
float viewTopInMap(const std::string& name) {
  Json scene = readJsonFile(Assets::path("scenes/" + name + ".json"));
  float offsetY = scene.at("map").value("offset", Json::array({0, 0}))[1].get<float>();
  float halfHeight = 0;
  for (const Json& o : scene.at("objects"))
    if (o.value("name", "") == "Main Camera")
      for (const Json& c : o.at("components"))
        if (c.value("type", "") == "Camera") halfHeight = c.at("orthographicSize").get<float>();
  return MainCamera::kGroundTop + halfHeight - offsetY;
}

TEST_P(Levels, ADoubleJumpFromAnyFloorKeepsTheWholeFighterInView) {
  if (GetParam().flying) GTEST_SKIP() << "a flying level sets its own limits";
  const float top = viewTopInMap(GetParam().name), rise = highestDoubleJump();
  std::vector<std::string> tooHigh;
  for (int y = 1; y < level.height; ++y)
    for (int x = 0; x < level.width; ++x)
      if (level.standing(x, y) && float(y) + rise + kHeight > top)
        tooHigh.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
  EXPECT_THAT(tooHigh, ::testing::IsEmpty()) << "a double jump rises " << rise << ": from these floors the head passes the view's top at y " << top;
}

TEST_P(Levels, AnOrbLevelHoldsSevenOrbs) {
  EXPECT_TRUE(level.orbs == 0 || level.orbs == 7) << level.orbs << " orbs lying, carried by enemies and left by challenges";
}

TEST(Level1, PitsAreSingleJumps) {
  Level level = loadLevel("level1");
  int pits = 0;
  for (int x = 0; x < level.width;) {
    if (level.solid(x, 0)) { ++x; continue; }
    int w = 0;
    while (x + w < level.width && !level.solid(x + w, 0)) ++w;
    EXPECT_LE(w, 4) << "the pit at column " << x << " is " << w << " tiles wide";
    ++pits;
    x += w;
  }
  EXPECT_GE(pits, 2);
}

TEST(Level13, NeedsFlyingAndHovering) {
  Level level = loadLevel("level13");
  // Somewhere a ceiling hangs over a death zone with little room between:
  // the flyer has to hold a height.
  int lowCeilings = 0;
  for (int x = 0; x < level.width; ++x) {
    if (!level.deadly({x + 0.5f, 0.5f})) continue;
    int y = 1;
    while (y < level.height && !level.solid(x, y)) ++y;
    if (y < level.height - 1 && y <= 10) ++lowCeilings;
  }
  EXPECT_GE(lowCeilings, 10) << "columns with a low ceiling over a death zone";
}

// Every level the game ships, with the enemies its layout places.
const LevelCase kShipped[] = {
    {"level1", false, 6, 10},   {"level2", false, 8, 14},   {"level3", false, 10, 18},  {"level4", false, 12, 18},
    {"level5", false, 12, 17},  {"level6", false, 7, 14},   {"level7", false, 14, 24},  {"level8", false, 8, 16},
    {"level9", false, 9, 16},   {"level10", false, 9, 20},  {"level11", false, 14, 18}, {"level12", false, 12, 16},
    {"level13", true, 4, 20},   {"level14", false, 8, 12, true}, {"level15", false, 10, 18}, {"level16", false, 14, 24},
    {"level17", false, 24, 30}, {"level18", false, 10, 16}, {"level19", false, 14, 20}, {"level20", false, 26, 32},
};

INSTANTIATE_TEST_SUITE_P(Shipped, Levels, ::testing::ValuesIn(kShipped),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShippedLevels, EveryLevelSceneHasItsMapChecked) {
  std::set<std::string> checked;
  for (const LevelCase& c : kShipped) checked.insert(c.name);
  for (const auto& entry : std::filesystem::directory_iterator(Assets::path("scenes"))) {
    const std::string name = entry.path().stem().string();
    if (name.rfind("level", 0) == 0) { EXPECT_TRUE(checked.count(name)) << name << " is not in the list of checked levels"; }
  }
}

// A long level's regions: a revival at a checkpoint leaves live the region it
// stands in, and the level starts with only the start's region live.
class Regions : public ::testing::TestWithParam<const char*> {};

TEST_P(Regions, EachCheckpointNamesABorderOfTheRegionItStandsIn) {
  Level level = loadLevel(GetParam());
  std::map<std::string, const ObjectDesc*> roots;
  for (const auto& o : level.scene.objects) roots["/" + o.name] = &o;
  // The span of each region, from its two borders (the level's ends where it has none).
  auto span = [&](const std::string& region) {
    const ObjectDesc* left = roots.count(region + " left") ? roots[region + " left"] : nullptr;
    const ObjectDesc* right = roots.count(region + " right") ? roots[region + " right"] : nullptr;
    return std::pair{left ? left->position.x : 0.f, right ? right->position.x : float(level.width)};
  };
  int regions = 0;
  for (const auto& [path, o] : roots) {
    if (path.rfind("/region_", 0) != 0 || path.find(' ') != std::string::npos) continue;
    ++regions;
    auto [from, to] = span(path);
    const float start = level.marker("sp0").x;
    EXPECT_EQ(o->active, from <= start && start < to) << path << ": only the start's region is live at first";
  }
  EXPECT_GE(regions, 2);
  for (const auto& [path, o] : roots) {
    if (path.rfind("/checkpoint_", 0) != 0) continue;
    const Json* border = fieldOf(*o, "SavePosition", "Obj");
    ASSERT_TRUE(border && border->is_string() && roots.count(border->get<std::string>())) << path;
    const Json* region = fieldOf(*roots[border->get<std::string>()], "BigOptimization", "Obj");
    ASSERT_TRUE(region && region->is_string()) << path;
    auto [from, to] = span(region->get<std::string>());
    EXPECT_TRUE(from < o->position.x && o->position.x < to) << path << " stands outside " << region->get<std::string>();
  }
}

INSTANTIATE_TEST_SUITE_P(LongLevels, Regions, ::testing::Values("level3", "level4", "level5", "level10", "level16", "level17"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wf::test
