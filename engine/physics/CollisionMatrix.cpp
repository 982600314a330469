/*
 * Keeps one 32-bit mask per layer for the current run and answers whether two layers touch.
 * Queries and edits go through loaded(), which reads layers.json on first use, while load() builds
 * a whole new matrix and puts it in place. Pair edits touch both layers' masks to keep the
 * relation symmetric, and each change takes a fresh version number.
 */
#include "engine/physics/CollisionMatrix.h"

#include <array>
#include <atomic>

#include "engine/scene/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/RunState.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {

// Versions count across runs, so a new run's matrix never passes for one a
// simulation has already seen.
std::atomic<std::uint64_t> versions{0};

// Each run's own, read from the shipped file on first use, so a bad file
// fails at start-up (the PhysicsSystem asks for it when it is made). An
// explicit load wins.
struct Matrix {
  // Bit b of masks[a] is set when layers a and b collide.
  std::array<std::uint32_t, 32> masks;
  std::uint64_t version = ++versions;
  bool read = false;
  Matrix() { masks.fill(0xFFFFFFFFu); }
};

Matrix& loaded() {
  Matrix& m = runState<Matrix>();
  if (!m.read) {
    // Set before reading, so a file that fails to load is not tried again on the next call. A
    // missing file leaves everything colliding.
    m.read = true;
    auto file = Assets::path("layers.json");
    if (std::filesystem::exists(file)) CollisionMatrix::loadFile(file);
  }
  return m;
}

// Also guards the shifts: shifting a 32-bit mask by 32 or more is undefined.
bool valid(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

bool CollisionMatrix::collides(int a, int b) {
  if (!valid(a) || !valid(b)) return false;
  return (loaded().masks[size_t(a)] >> b) & 1u;
}

std::uint32_t CollisionMatrix::maskOf(int layer) { return valid(layer) ? loaded().masks[size_t(layer)] : 0; }

void CollisionMatrix::setCollides(int a, int b, bool collide) {
  if (!valid(a) || !valid(b)) return;
  Matrix& m = loaded();
  if (collide) {
    m.masks[size_t(a)] |= 1u << b;
    m.masks[size_t(b)] |= 1u << a;
  } else {
    m.masks[size_t(a)] &= ~(1u << b);
    m.masks[size_t(b)] &= ~(1u << a);
  }
  m.version = ++versions;
}

// The file is already marked as read by now, so its rules do not come back later.
void CollisionMatrix::reset() {
  Matrix& m = loaded();
  m.masks.fill(0xFFFFFFFFu);
  m.version = ++versions;
}

std::uint64_t CollisionMatrix::version() { return loaded().version; }

void CollisionMatrix::load(const nlohmann::json& j, const std::string& file) {
  auto fail = [&](const std::string& what) { throw LoadError(file + ": \"collisions\": " + what); };
  // Filled aside, so an error thrown part way leaves the current matrix untouched.
  Matrix next;
  if (j.contains("collisions")) {
    const auto& c = j["collisions"];
    if (!c.is_object()) fail("expected an object with an \"ignore\" map");
    for (auto it = c.begin(); it != c.end(); ++it)
      if (it.key() != "ignore") fail("unknown key \"" + it.key() + "\" (only \"ignore\")");
    if (c.contains("ignore")) {
      const auto& ignore = c["ignore"];
      if (!ignore.is_object()) fail("\"ignore\" must map layer names to lists of layer names");
      auto layerOf = [&](const std::string& name) {
        int i = Layers::index(name);
        if (i < 0 || i >= 32) fail("no layer named \"" + name + "\"");
        return i;
      };
      for (auto it = ignore.begin(); it != ignore.end(); ++it) {
        int a = layerOf(it.key());
        if (!it.value().is_array()) fail("\"" + it.key() + "\" must list layer names");
        for (const auto& other : it.value()) {
          if (!other.is_string()) fail("\"" + it.key() + "\" must list layer names");
          std::string name = other.get<std::string>();
          // For layer 3 ignoring layer 5, bits is 0x20: masks[3] loses bit 5, then the loop takes
          // bit 3 from masks[5]. With "*", masks[3] becomes 0 and every mask loses bit 3.
          std::uint32_t bits = name == "*" ? 0xFFFFFFFFu : 1u << layerOf(name);
          next.masks[size_t(a)] &= ~bits;
          for (int b = 0; b < 32; ++b)
            if ((bits >> b) & 1u) next.masks[size_t(b)] &= ~(1u << a);
        }
      }
    }
  }
  // Keeps loaded() from replacing this matrix with the shipped file.
  next.read = true;
  runState<Matrix>() = next;
}

void CollisionMatrix::loadFile(const std::filesystem::path& file) { load(readJsonFile(file), file.string()); }

}  // namespace wf
