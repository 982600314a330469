/*
 * Turns atlas JSON files into sprite tables and serves them by name from a process-wide cache. A
 * sprite lookup splits the full name, takes the atlas from the cache or loads it, then searches
 * its table. Callers receive plain pointers into that table, so cached atlases must stay where
 * they are. Bad data surfaces as LoadError, which trySprite() turns into null and the field codec
 * into FieldError.
 */
#include "engine/render/Atlas.h"

#include "engine/scene/Assets.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {
// Nothing here erases an entry: SpriteDef pointers handed out earlier lead into these atlases.
std::map<std::string, std::unique_ptr<Atlas>>& cache() {
  static std::map<std::string, std::unique_ptr<Atlas>> atlases;
  return atlases;
}

// Rethrows a FieldError as LoadError with `where` in front, so the message tells which file and
// entry is wrong.
float number(const Json& j, const std::string& where) {
  try {
    return floatValue(j, "a number");
  } catch (const FieldError& e) {
    throw LoadError(where + ": " + e.what());
  }
}

// Atlas pixels: whole numbers, 0 or more.
int pixels(const Json& j, const std::string& where) {
  try {
    int v = intValue(j, "a whole number of pixels");
    if (v < 0) throw FieldError("expected 0 or more pixels, got " + std::to_string(v));
    return v;
  } catch (const FieldError& e) {
    throw LoadError(where + ": " + e.what());
  }
}
}  // namespace

const Image* SpriteDef::image() const { return atlas ? atlas->image() : nullptr; }

std::unique_ptr<Atlas> Atlas::load(const std::string& name, const std::filesystem::path& file) {
  Json j = readJsonFile(file);
  auto atlas = std::make_unique<Atlas>();
  atlas->name_ = name;
  atlas->file_ = file;
  const std::string f = file.string();
  if (!j.is_object() || !j.contains("image") || !j["image"].is_string())
    throw LoadError(f + ": \"image\" must name the atlas picture");
  const std::string image = j["image"].get<std::string>();
  if (std::string problem = fileNameProblem(image); !problem.empty())
    throw LoadError(f + ", field \"image\": " + problem);
  atlas->imageFile_ = Assets::fileInside(file.parent_path(), image);
  if (atlas->imageFile_.empty())
    throw LoadError(f + ", field \"image\": \"" + shownName(image) +
                    "\" must name a picture file in the atlas's folder");
  float ppu = j.contains("pixelsPerUnit") ? number(j["pixelsPerUnit"], f + ": pixelsPerUnit") : 100.f;
  if (ppu <= 0) throw LoadError(f + ": pixelsPerUnit must be above 0");
  if (!j.contains("sprites") || !j["sprites"].is_object()) throw LoadError(f + ": \"sprites\" must be an object");
  for (auto it = j["sprites"].begin(); it != j["sprites"].end(); ++it) {
    const std::string where = f + ": sprite \"" + it.key() + "\"";
    const Json& s = it.value();
    if (!s.is_object() || !s.contains("rect") || !s["rect"].is_array() || s["rect"].size() != 4)
      throw LoadError(where + ": \"rect\" must be [x, y, w, h]");
    SpriteDef d;
    d.name = name + "/" + it.key();
    // The back pointer stays valid after the return: the Atlas is on the heap, and moving its
    // unique_ptr into the cache doesn't move the object.
    d.atlas = atlas.get();
    d.x = pixels(s["rect"][0], where);
    d.y = pixels(s["rect"][1], where);
    d.w = pixels(s["rect"][2], where);
    d.h = pixels(s["rect"][3], where);
    // pixels() lets 0 through, so an empty width or height is caught here.
    if (d.w <= 0 || d.h <= 0) throw LoadError(where + ": the rect has no area");
    // Without a pivot in the data the centre is used: a 64 by 32 rect gives (32, 16).
    d.pivot = {d.w * 0.5f, d.h * 0.5f};
    if (s.contains("pivot")) {
      if (!s["pivot"].is_array() || s["pivot"].size() != 2) throw LoadError(where + ": \"pivot\" must be [x, y]");
      d.pivot = {number(s["pivot"][0], where), number(s["pivot"][1], where)};
    }
    d.pixelsPerUnit = ppu;
    atlas->sprites_.emplace(it.key(), std::move(d));
  }
  return atlas;
}

const SpriteDef* Atlas::find(const std::string& sprite) const {
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? nullptr : &it->second;
}

const Image* Atlas::image() const {
  // Only records the path; the pixels are read when the surface or size is first asked for. The
  // atlas's sprites share this one Image.
  if (!image_) image_ = std::make_unique<Image>(imageFile_);
  return image_.get();
}

const Atlas& Atlases::get(const std::string& name) {
  auto& c = cache();
  auto it = c.find(name);
  if (it != c.end()) return *it->second;
  if (std::string problem = fileNameProblem(name); !problem.empty()) throw LoadError("no atlas: " + problem);
  const std::string relative = "atlases/" + name + ".json";
  if (name.empty() || name.find("..") != std::string::npos || !Assets::exists(relative))
    throw LoadError("no atlas named \"" + name + "\" (looked for " + relative + ")");
  auto atlas = Atlas::load(name, Assets::path(relative));
  // Stored only after load() succeeded: a failed load throws first and leaves no entry, so the
  // next call tries the file again.
  return *c.emplace(name, std::move(atlas)).first->second;
}

// Null also covers a malformed name or an atlas that fails to load, not just an unknown sprite.
const SpriteDef* Atlases::trySprite(const std::string& fullName) {
  try {
    return &sprite(fullName);
  } catch (const LoadError&) {
    return nullptr;
  }
}

const SpriteDef& Atlases::sprite(const std::string& fullName) {
  // Splits at the first slash: "nova/Walk_3" gives atlas "nova" and sprite "Walk_3"; further
  // slashes stay in the sprite's part.
  auto slash = fullName.find('/');
  if (slash == std::string::npos)
    throw LoadError("sprite \"" + shownName(fullName) + "\" must be named \"<atlas>/<sprite>\"");
  const Atlas& atlas = get(fullName.substr(0, slash));
  const SpriteDef* d = atlas.find(fullName.substr(slash + 1));
  if (!d)
    throw LoadError("atlas \"" + atlas.name() + "\" (" + atlas.file().string() + ") has no sprite \"" +
                    shownName(fullName.substr(slash + 1)) + "\"");
  return *d;
}

const std::string& Sprite::name() const {
  // Static, because the returned reference must outlive the call.
  static const std::string none;
  return def ? def->name : none;
}

void FieldCodec<Sprite>::read(Sprite& v, const Json& j, LoadContext&) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    v = {};
    return;
  }
  if (!j.is_string()) wrongType("a sprite name \"<atlas>/<sprite>\" or null", j);
  try {
    v = Sprite::named(j.get<std::string>());
  } catch (const LoadError& e) {
    throw FieldError(e.what());
  }
}

}  // namespace wf
