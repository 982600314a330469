#pragma once
// Sprite atlases made by the art build: `atlases/<atlas>.webp` with
// `atlases/<atlas>.json` = {"image": "<atlas>.webp", "pixelsPerUnit": 100,
// "sprites": {"<sprite>": {"rect": [x, y, w, h], "pivot": [px, py]}}}
// (rect in atlas pixels from the top-left; pivot in pixels from the sprite's
// top-left). Data names a sprite "<atlas>/<sprite>", e.g. "nova/Walk_3".
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Math.h"

namespace wf {

class Atlas;

struct SpriteDef {
  std::string name;  // "<atlas>/<sprite>"
  const Atlas* atlas = nullptr;
  int x = 0, y = 0, w = 0, h = 0;
  Vec2 pivot;  // pixels from the sprite's top-left
  float pixelsPerUnit = 100;

  Vec2 sizeUnits() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
  // The pivot as a fraction of the sprite, from its top-left.
  Vec2 pivotFraction() const { return {w ? pivot.x / w : 0.5f, h ? pivot.y / h : 0.5f}; }
  // The image holding the pixels (read when first drawn).
  const Image* image() const;
};

class Atlas {
 public:
  // Reads the sprite table; the picture is only read when first drawn.
  static std::unique_ptr<Atlas> load(const std::string& name, const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  const SpriteDef* find(const std::string& sprite) const;
  const std::map<std::string, SpriteDef>& sprites() const { return sprites_; }
  const Image* image() const;

 private:
  std::string name_;
  std::filesystem::path file_, imageFile_;
  std::map<std::string, SpriteDef> sprites_;
  mutable std::unique_ptr<Image> image_;
};

// Atlases by name, found with Assets::path("atlases/<name>.json"), loaded
// once and kept for the life of the process (sprites point into them).
class Atlases {
 public:
  static const Atlas& get(const std::string& name);  // throws LoadError
  // "<atlas>/<sprite>"; throws LoadError naming what is missing.
  static const SpriteDef& sprite(const std::string& fullName);
  static const SpriteDef* trySprite(const std::string& fullName);
};

// A sprite field: null when empty.
struct Sprite {
  const SpriteDef* def = nullptr;

  Sprite() = default;
  Sprite(const SpriteDef* d) : def(d) {}  // NOLINT: a def is a sprite
  static Sprite named(const std::string& fullName) { return Sprite(&Atlases::sprite(fullName)); }
  const SpriteDef* get() const { return def; }
  explicit operator bool() const { return def != nullptr; }
  const SpriteDef* operator->() const { return def; }
  const std::string& name() const;
  bool operator==(const Sprite&) const = default;
};

template <>
struct FieldCodec<Sprite> {
  static const char* name() { return "sprite"; }
  static void read(Sprite& v, const Json& j, LoadContext& ctx);
  static Json write(const Sprite& v) { return v ? Json(v.name()) : Json(); }
};

}  // namespace wf
