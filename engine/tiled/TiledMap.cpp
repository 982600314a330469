/*
 * Turns a Tiled JSON map into scene objects. registerTiledMaps hooks the scene file's "map" key;
 * its handler finds the map and calls readTiledMap, which runs one MapReader over it.
 * MapReader::read takes the map's size and tilesets first, then goes through the object layers for
 * ids and parents, and only then builds objects layer by layer, since sprites, coordinates and
 * references rest on what was read before. Objects with a parent wait until the last layer is
 * done. Problems found by the reader's own checks are thrown as a LoadError that starts with the
 * map file.
 */
#include "engine/tiled/TiledMap.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <type_traits>

#include "engine/scene/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"

namespace wf {

namespace {

constexpr float kPixelsPerUnit = 100.f;
// Flags Tiled keeps in the top bits of a cell's value, beside the tile's id: 0x80000005 is tile 5
// flipped in x.
constexpr std::uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipDiagonal = 0x20000000u;
// 0x1FFFFFFF: what is left of a cell's value once the flags are off. Zero after masking means an
// empty cell.
constexpr std::uint32_t kGidMask = ~(kFlipX | kFlipY | kFlipDiagonal);
// Bounds that keep every place and size in the world's floats and every
// count of tiles in an int.
constexpr long long kMaxTiles = 100000, kMaxTilePixels = 10000;
// 1e8 pixels are 1e6 world units, the same reach the scene's "offset" is held to below.
constexpr double kMaxPixels = 1e8, kMaxDegrees = 1e6;

// The state of one read of one map. The methods lean on members filled by earlier steps of read(),
// so a reader serves a single map and read() is called once.
struct MapReader {
  std::filesystem::path file;
  SceneDesc& scene;
  Vec2 offset;
  int width = 0, height = 0;
  float tileW = 1, tileH = 1;  // world units
  std::map<std::uint32_t, std::string> sprites;  // gid → "<atlas>/<sprite>"
  std::map<std::uint32_t, bool> standing;         // gid → drawn standing on its cell's bottom
  // Complete before any layer is built, so a property may name an object that comes later in the
  // map.
  std::map<int, std::string> objectPaths;        // Tiled object id → scene path
  std::map<int, int> parentOf;                   // Tiled object id → the id of its "parent"
  std::map<int, ObjectDesc> adopted;             // objects with a parent, until the parents are read
  // An index rather than a pointer, because the scene's list keeps growing while layers are read.
  std::map<int, size_t> rootAt;                  // Tiled object id → its index in the scene's objects
  std::set<std::uint32_t> drawable;              // gids whose sprite was found

  [[noreturn]] void fail(const std::string& where, const std::string& property, const std::string& problem) const {
    std::string msg = file.string();
    if (!where.empty()) msg += ": " + where;
    if (!property.empty()) msg += ", property \"" + property + "\"";
    throw LoadError(msg + ": " + problem);
  }

  // Like fail, but for a key of Tiled's own JSON rather than a custom property the level's maker
  // added.
  [[noreturn]] void failField(const std::string& where, const std::string& field, const std::string& problem) const {
    std::string msg = file.string();
    if (!where.empty()) msg += ": " + where;
    throw LoadError(msg + ", field \"" + field + "\": " + problem);
  }

  // The members of a map node, checked for type and range; a missing member
  // is `fallback`.
  const Json* member(const Json& node, const char* key, const std::string& where) const {
    if (!node.is_object()) fail(where, "", "expected a JSON object");
    auto it = node.find(key);
    // Points into `node`, so it lasts as long as the node does. A key holding JSON null is found,
    // not missing: it fails the caller's type check instead of giving the fallback.
    return it == node.end() ? nullptr : &*it;
  }
  std::string text(const Json& node, const char* key, const std::string& fallback, const std::string& where) const {
    const Json* v = member(node, key, where);
    if (!v) return fallback;
    if (!v->is_string()) failField(where, key, "expected a string");
    return v->get<std::string>();
  }
  bool flag(const Json& node, const char* key, bool fallback, const std::string& where) const {
    const Json* v = member(node, key, where);
    if (!v) return fallback;
    if (!v->is_boolean()) failField(where, key, "expected true or false");
    return v->get<bool>();
  }
  long long whole(const Json& node, const char* key, long long fallback, long long lo, long long hi,
                  const std::string& where) const {
    const Json* v = member(node, key, where);
    if (!v) return fallback;
    if (!v->is_number_integer()) failField(where, key, "expected a whole number");
    // Unsigned numbers are compared as unsigned first: 18446744073709551615 would turn into -1 as
    // a long long and slip under `hi`. This needs `hi` to be zero or more, as it is for every
    // caller.
    bool tooBig = v->is_number_unsigned() ? v->get<std::uint64_t>() > std::uint64_t(hi) : v->get<long long>() > hi;
    if (tooBig || v->get<long long>() < lo)
      failField(where, key, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v->get<long long>();
  }
  // Pixels: finite and within reach of the world's floats.
  float pixels(const Json& node, const char* key, double lo, double hi, const std::string& where) const {
    const Json* v = member(node, key, where);
    if (!v) return 0;
    if (!v->is_number()) failField(where, key, "expected a number");
    double d = v->get<double>();
    // Written as a negated "in range", so a NaN, which fails both comparisons, is refused too.
    if (!(d >= lo && d <= hi)) failField(where, key, "must be from " + number(lo) + " to " + number(hi));
    return float(d);
  }
  // Formats limits for messages: a stream gives 1e+08 where std::to_string would give
  // 100000000.000000.
  static std::string number(double d) {
    std::ostringstream out;
    out << d;
    return out.str();
  }
  // A missing list is a shared empty array, so callers loop without a check. Otherwise the
  // reference points into `node`, which must outlive it.
  const Json& list(const Json& node, const char* key, const std::string& where) const {
    static const Json none = Json::array();
    const Json* v = member(node, key, where);
    if (!v) return none;
    if (!v->is_array()) failField(where, key, "expected a list");
    return *v;
  }

  // Custom properties are a list of {name, type, value} entries, not an object, hence the search.
  // The first entry with the name wins; null means the property is not set.
  const Json* property(const Json& node, const std::string& name, const std::string& where) const {
    for (const auto& p : list(node, "properties", where))
      if (text(p, "name", "", where) == name) return &p;
    return nullptr;
  }
  const Json& propertyValue(const Json& p, const std::string& where) const {
    const Json* v = member(p, "value", where);
    if (!v) fail(where, text(p, "name", "", where), "has no \"value\"");
    return *v;
  }

  // Empty only when the property is absent, so callers add their default with value_or. A property
  // that is there with the wrong type throws instead of falling back to that default.
  template <class T>
  std::optional<T> prop(const Json& node, const std::string& name, const std::string& where) const {
    const Json* p = property(node, name, where);
    if (!p) return std::nullopt;
    const Json& v = propertyValue(*p, where);
    bool fits;
    if constexpr (std::is_same_v<T, bool>) fits = v.is_boolean();
    else if constexpr (std::is_same_v<T, int>) fits = v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
    else fits = v.is_string();
    if (!fits) fail(where, name, "has the wrong type");
    return v.get<T>();
  }

  float worldX(float px) const { return offset.x + px / kPixelsPerUnit; }
  // Measures up from the map's bottom edge: with 10 rows of 100 px tiles, py 1000 gives offset.y
  // and py 0 gives offset.y + 10. `height` and `tileH` must be set before this is called.
  float worldY(float py) const { return offset.y + (float(height) * tileH * kPixelsPerUnit - py) / kPixelsPerUnit; }

  // A tileset kept in a file of its own; only files in the map's folder are read.
  Json externalTileset(const std::string& source) const {
    // fileNameProblem describes what is wrong with the name; an empty answer lets it through.
    if (std::string problem = fileNameProblem(source); !problem.empty()) failField("tileset", "source", problem);
    auto target = Assets::fileInside(file.parent_path(), source);
    if (target.empty())
      failField("tileset", "source", "must name a file in the map's folder, not \"" + shownName(source) + "\"");
    return readJsonFile(target);
  }

  void readTilesets(const Json& map) {
    for (const auto& entry : list(map, "tilesets", "")) {
      // firstgid is read from the map's entry, not from the tileset's own file: it says where this
      // map's numbering of the tileset starts.
      auto first = std::uint32_t(whole(entry, "firstgid", 1, 1, kGidMask, "tileset"));
      std::string source = text(entry, "source", "", "tileset");
      // An entry with a "source" is only a pointer to a file; without one the entry is itself the
      // tileset.
      Json ts = source.empty() ? entry : externalTileset(source);
      std::string atlas = text(ts, "name", "", "tileset");
      if (atlas.empty()) fail("tileset", "name", "every tileset needs a name: the atlas it draws from");
      std::string where = "tileset \"" + atlas + "\"";
      if (!ts.contains("tiles")) fail(where, "", "use an image-collection tileset (one image per tile)");
      for (const auto& tile : list(ts, "tiles", where)) {
        std::string image = text(tile, "image", "", where);
        if (image.empty()) fail(where, "", "a tile has no image");
        // Tiles are numbered within their tileset, cells across the whole map: tile 3 of a tileset
        // whose firstgid is 10 is gid 13. A sum above kGidMask would run into the flip bits, so it
        // is refused next.
        auto gid = std::uint64_t(first) + std::uint64_t(whole(tile, "id", 0, 0, kGidMask, where));
        if (gid > kGidMask) failField(where, "id", "tile ids run past the largest Tiled allows");
        // The folder and extension are dropped: "../art/crate.png" in the tileset "props" becomes
        // "props/crate".
        sprites[std::uint32_t(gid)] = atlas + "/" + std::filesystem::path(image).stem().string();
        // Props have their pivot at their feet: Tiled stands them on the cell's bottom.
        auto pivot = prop<std::string>(tile, "pivot", where);
        // Written for every tile, so readTileLayer finds an entry for each gid that has a sprite.
        standing[std::uint32_t(gid)] = pivot && *pivot == "bottom";
      }
    }
  }

  // Reads a value into a scratch component, so a bad one is blamed on the map.
  void checkField(const std::string& type, const std::string& fieldName, const Json& value, const std::string& where,
                  const std::string& property) const {
    const ComponentType* t = Registry::instance().find(type);
    const FieldInfo* field = t ? t->field(fieldName) : nullptr;
    // An unknown type or field passes without a word here; component() and applyProperty report
    // those themselves.
    if (!field || !t->create) return;
    LoadContext ctx;
    ctx.file = file.string();
    ctx.object = where;
    ctx.component = type;
    ctx.field = fieldName;
    try {
      auto scratch = t->create();
      // Only whether the read throws matters. The scratch component is dropped, and the caller
      // stores the JSON value in its description.
      field->read(*scratch, value, ctx);
    } catch (const FieldError& e) {
      // With no custom property to blame, as for a tile's sprite, the message names the
      // component's field instead.
      if (property.empty()) fail(where, "", type + "." + fieldName + ": " + e.what());
      fail(where, property, e.what());
    } catch (const LoadError& e) {
      fail(where, property, e.what());
    }
  }

  // Describes a component without creating it: the registry's type, plus pairs of the registry's
  // field and its JSON value. Unknown types and fields throw, but the values themselves are not
  // checked here; that is checkField's work.
  ComponentDesc component(const std::string& type, const std::string& where, Json fields) const {
    const ComponentType* t = Registry::instance().find(type);
    if (!t) fail(where, "", "the engine has no component \"" + type + "\"");
    ComponentDesc desc{t, true, {}};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const FieldInfo* f = t->field(it.key());
      if (!f) fail(where, "", "component \"" + type + "\" has no field \"" + it.key() + "\"");
      desc.fields.emplace_back(f, it.value());
    }
    return desc;
  }

  void readTileLayer(const Json& layer) {
    std::string name = text(layer, "name", "tiles", "tile layer");
    std::string where = "tile layer \"" + name + "\"";
    // A missing "encoding" counts as CSV. Data that is a string instead of an array of numbers is
    // turned away here.
    if (text(layer, "encoding", "csv", where) != "csv" || !layer.contains("data") || !layer["data"].is_array())
      fail(where, "", "save the map with the tile layer format CSV (uncompressed)");
    int w = int(whole(layer, "width", width, 1, kMaxTiles, where)), h = int(whole(layer, "height", height, 1, kMaxTiles, where));
    const Json& data = layer["data"];
    // gidAt indexes without a bounds check and relies on this. The product is taken in size_t
    // because the largest allowed sides, 100000 by 100000, overflow an int.
    if (data.size() != std::size_t(w) * std::size_t(h)) fail(where, "", "the layer's data does not match its size");
    std::vector<std::uint32_t> gids(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
      // Unsigned 32-bit whole numbers only, since the flip flags use the top bits; -1 and 1.0 are
      // both refused.
      if (!data[i].is_number_unsigned() || data[i].get<std::uint64_t>() > 0xFFFFFFFFu)
        failField(where, "data", "cell " + std::to_string(i) + " is not a tile id");
      gids[i] = data[i].get<std::uint32_t>();
    }
    // Cells are stored row by row from the top left, so y grows downwards until worldY turns it
    // over.
    auto gidAt = [&](int x, int y) { return gids[size_t(y) * size_t(w) + size_t(x)]; };

    ObjectDesc root;
    root.name = name;
    root.file = file.string();
    // Hiding the layer in Tiled or setting "art" to false drops the sprites only; the collider
    // part below still runs.
    bool art = prop<bool>(layer, "art", where).value_or(true) && flag(layer, "visible", true, where);
    std::string sorting = prop<std::string>(layer, "sortingLayer", where).value_or("Default");
    // Checked once for the layer, and also when it draws nothing, so a misspelt sorting layer is
    // reported either way.
    checkField("SpriteRenderer", "sortingLayer", sorting, where, "sortingLayer");
    int order = prop<int>(layer, "order", where).value_or(0);

    if (art) {
      // Runs of one tile along a row share one tiled sprite.
      for (int y = 0; y < h; ++y) {
        // No step in the loop header: an empty cell moves on by one, a run by its whole length. A
        // row of 5 5 5 0 7 gives a run of 3 at x 0 and a run of 1 at x 4.
        for (int x = 0; x < w;) {
          std::uint32_t gid = gidAt(x, y);
          if (!(gid & kGidMask)) { ++x; continue; }
          // Whole cell values are compared, flags included, so a flipped tile ends the run: one
          // sprite has one flip for its full width.
          int run = 1;
          while (x + run < w && gidAt(x + run, y) == gid) ++run;
          auto sprite = sprites.find(gid & kGidMask);
          std::string cell = "tile " + std::to_string(gid & kGidMask) + " at (" + std::to_string(x) + ", " +
                             std::to_string(y) + ")";
          if (sprite == sprites.end()) fail(where, "", cell + " is in no tileset");
          // insert reports whether the gid is new, so each tile's sprite is checked once for the
          // whole map and not for every run. The error then names the first cell that uses it.
          if (drawable.insert(gid & kGidMask).second)
            checkField("SpriteRenderer", "sprite", sprite->second, where + ", " + cell, "");
          ObjectDesc tile;
          tile.name = name + " " + std::to_string(x) + "," + std::to_string(y);
          // In rows from the top: y + 1 is the cell's bottom edge, where a "bottom" pivot stands,
          // and y + 0.5 its centre.
          float rowY = standing[gid & kGidMask] ? y + 1.f : y + 0.5f;
          // The middle of the run, taken back to pixels for worldX and worldY. With 100 px tiles,
          // a run of 3 from x 2 is centred on 350 px, 3.5 units right of the map's corner.
          tile.position = {worldX((x + run / 2.f) * tileW * kPixelsPerUnit), worldY(rowY * tileH * kPixelsPerUnit)};
          Json fields{{"sprite", sprite->second}, {"sortingLayer", sorting}, {"orderInLayer", order},
                      {"flipX", bool(gid & kFlipX)}, {"flipY", bool(gid & kFlipY)}};
          // A run needs the repeating mode and a size in world units, or one image would stand for
          // all its cells. A single tile is left without either.
          if (run > 1) {
            fields["drawMode"] = "Tiled";
            fields["size"] = {run * tileW, tileH};
          }
          tile.components.push_back(component("SpriteRenderer", where, fields));
          root.children.push_back(std::move(tile));
          x += run;
        }
      }
    }

    if (auto collider = prop<std::string>(layer, "collider", where)) {
      // Layers::index gives a negative number for a name it does not know.
      int physicsLayer = Layers::index(*collider);
      if (physicsLayer < 0) fail(where, "collider", "no physics layer named \"" + *collider + "\"");
      std::string tag = prop<std::string>(layer, "tag", where).value_or("Untagged");
      if (!Tags::exists(tag)) fail(where, "tag", "no tag named \"" + tag + "\"");
      bool trigger = prop<bool>(layer, "trigger", where).value_or(false);
      bool oneWay = prop<bool>(layer, "oneWay", where).value_or(false);
      float solidH = tileH;  // of each cell, from its top
      if (auto px = prop<int>(layer, "colliderHeight", where)) {
        // tileH is a float in world units, so the way back to pixels is rounded, not cut: 69.99
        // has to count as 70.
        int tilePx = int(std::lround(tileH * kPixelsPerUnit));
        if (*px <= 0 || *px > tilePx)
          fail(where, "colliderHeight", "must be from 1 to the tile height (" + std::to_string(tilePx) + " px)");
        // The full height takes tileH itself, so the equality test for `stack` below holds
        // exactly.
        solidH = *px == tilePx ? tileH : float(*px) / kPixelsPerUnit;
      }
      // Rows of planks stay apart: each one is landed on at its own top.
      bool stack = !oneWay && solidH == tileH;
      // Greedy rectangles: the widest run from each free solid cell, grown downwards
      // while the rows below hold the same run.
      std::vector<char> used(gids.size(), 0);
      // Which tile it is and how it is flipped do not matter for ground: any cell that is not
      // empty and not yet in a box is solid.
      auto solid = [&](int x, int y) { return (gidAt(x, y) & kGidMask) != 0 && !used[size_t(y) * size_t(w) + size_t(x)]; };
      int count = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          if (!solid(x, y)) continue;
          int rw = 1;
          while (x + rw < w && solid(x + rw, y)) ++rw;
          int rh = 1;
          // The box takes the next row only if every cell under the run is free and solid. With
          // rows 1 1 1, 1 1 1 and 1 1 0 the first box is 3 by 2, and the last row starts a box of
          // its own, 2 by 1.
          for (bool grow = stack; grow && y + rh < h; ) {
            for (int i = 0; i < rw; ++i) grow = grow && solid(x + i, y + rh);
            if (grow) ++rh;
          }
          // Marking the cells keeps later boxes from covering them again.
          for (int j = 0; j < rh; ++j)
            for (int i = 0; i < rw; ++i) used[size_t(y + j) * size_t(w) + size_t(x + i)] = 1;
          ObjectDesc box;
          box.name = name + " ground " + std::to_string(count++);
          box.tag = tag;
          box.layer = physicsLayer;
          // When rows are not stacked rh stays 1, and the box is only as high as the solid part of
          // the cell.
          float boxH = stack ? rh * tileH : solidH;
          // Centred below the top of the first row, so a thin box hugs the cell's top edge: with
          // 100 px tiles and a colliderHeight of 20, row 2 gives a centre at 210 px.
          box.position = {worldX((x + rw / 2.f) * tileW * kPixelsPerUnit), worldY((y * tileH + boxH / 2) * kPixelsPerUnit)};
          box.components.push_back(component(
              "BoxCollider", where, Json{{"size", {rw * tileW, boxH}}, {"isTrigger", trigger}, {"oneWay", oneWay}}));
          root.children.push_back(std::move(box));
        }
      }
    }
    // The layer is one root object, with its sprites first and its ground boxes after them as
    // children.
    scene.objects.push_back(std::move(root));
  }

  // Tiled writes colours as "#AARRGGBB" (or "#RRGGBB"); the game's are "#RRGGBBAA".
  static Json colorValue(const std::string& s) {
    // "#80FF0000" becomes "#FF000080": the two alpha digits move from the front to the end. Text
    // of any other length is passed on as it is, for checkField to judge.
    if (s.size() == 9) return "#" + s.substr(3) + s.substr(1, 2);
    return s;
  }

  // Turns a Tiled property into the JSON the engine's field reads. The property's Tiled type
  // decides first; only then does the field's type say whether text is to be parsed.
  Json fieldValue(const Json& p, const FieldInfo& field, const std::string& where) {
    std::string type = text(p, "type", "string", where);
    const Json& v = propertyValue(p, where);
    if (type == "object") {
      if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > INT_MAX)
        fail(where, text(p, "name", "", where), "expected an object id");
      int id = v.get<int>();
      // Tiled writes 0 for an object property that points at nothing; the field gets a JSON null.
      if (id == 0) return nullptr;
      // References become scene paths such as "/door", or "/post/lamp" for an object with a
      // parent. read() has added the parents' names by now.
      auto it = objectPaths.find(id);
      if (it == objectPaths.end()) fail(where, text(p, "name", "", where), "refers to object " + std::to_string(id) + ", which the map does not have");
      return it->second;
    }
    if (type == "color") {
      if (!v.is_string()) fail(where, text(p, "name", "", where), "expected a colour \"#AARRGGBB\"");
      return colorValue(v.get<std::string>());
    }
    // Lists and other structured values are written as JSON text in a string property.
    if (v.is_string() && field.typeName != "string" && field.typeName != "clip" && field.typeName != "template" &&
        field.typeName != "object" && field.typeName != "component" && field.typeName != "sprite" &&
        field.typeName != "enum" && field.typeName != "color") {
      try {
        return Json::parse(v.get<std::string>());
      } catch (const nlohmann::json::exception&) {
        fail(where, text(p, "name", "", where), "is not valid JSON for a field of type " + field.typeName);
      }
    }
    return v;
  }

  // Puts one custom property on the object's description. "tag", "layer" and "active" set the
  // object itself; any other name must lead to a field of a component the object already has, as
  // properties never add components.
  void applyProperty(ObjectDesc& desc, const Json& p, const std::string& where) {
    std::string name = text(p, "name", "", where);
    const Json& v = propertyValue(p, where);
    if (name == "tag" || name == "layer") {
      if (!v.is_string()) fail(where, name, "has the wrong type");
      if (name == "tag") {
        desc.tag = v.get<std::string>();
        if (!Tags::exists(desc.tag)) fail(where, name, "no tag named \"" + desc.tag + "\"");
        return;
      }
      int i = Layers::index(v.get<std::string>());
      if (i < 0) fail(where, name, "no physics layer named \"" + v.get<std::string>() + "\"");
      desc.layer = i;
      return;
    }
    if (name == "active") {
      if (!v.is_boolean()) fail(where, name, "has the wrong type");
      desc.active = v.get<bool>();
      return;
    }
    // "Component.field" on the object, or "child/path/Component.field" on a child.
    ObjectDesc* target = &desc;
    std::string rest = name;
    // Split at the last slash, as the child's path may hold slashes too:
    // "arm/hand/SpriteRenderer.flipX" gives the child "arm/hand" and "SpriteRenderer.flipX".
    if (auto slash = name.rfind('/'); slash != std::string::npos) {
      target = desc.findChild(name.substr(0, slash));
      if (!target) fail(where, name, "the template has no child \"" + name.substr(0, slash) + "\"");
      rest = name.substr(slash + 1);
    }
    auto dot = rest.find('.');
    if (dot == std::string::npos) fail(where, name, "name it \"Component.field\"");
    std::string type = rest.substr(0, dot), fieldName = rest.substr(dot + 1);
    ComponentDesc* comp = nullptr;
    // If the object has two components of this type, the last one is changed.
    for (auto& c : target->components)
      if (c.type->name == type) comp = &c;
    if (!comp) fail(where, name, "the object has no component \"" + type + "\"");
    const FieldInfo* field = comp->type->field(fieldName);
    if (!field) fail(where, name, "component \"" + type + "\" has no field \"" + fieldName + "\"");
    Json value = fieldValue(p, *field, where);
    checkField(type, fieldName, value, where, name);
    // A value the template already gave is replaced, so the field is not listed twice. Fields are
    // compared by address, which works because both sides point at the registry's own entries.
    for (auto& [f, existing] : comp->fields)
      if (f == field) { existing = value; return; }
    comp->fields.emplace_back(field, value);
  }

  void readObjectLayer(const Json& layer) {
    std::string layerName = text(layer, "name", "objects", "object layer");
    std::string layerWhere = "object layer \"" + layerName + "\"";
    if (!layer.contains("objects")) failField(layerWhere, "objects", "an object layer needs its list of objects");
    for (const auto& obj : list(layer, "objects", layerWhere)) {
      std::string cls = objectClass(obj, layerWhere);
      std::string name = text(obj, "name", "", layerWhere);
      // Names the object by id as well as by name, since several objects may share a name. An
      // unnamed one is shown by its class.
      std::string where = "object " + std::to_string(whole(obj, "id", 0, 0, INT_MAX, layerWhere)) + " \"" +
                          shownName(name.empty() ? cls : name) + "\" of layer \"" + layerName + "\"";
      float x = pixels(obj, "x", -kMaxPixels, kMaxPixels, where), y = pixels(obj, "y", -kMaxPixels, kMaxPixels, where);
      float w = pixels(obj, "width", 0, kMaxPixels, where), h = pixels(obj, "height", 0, kMaxPixels, where);
      Vec2 pos;
      // Tiled measures a tile object from its bottom left corner and a rectangle from its top
      // left. The scene gets the bottom middle of the first and the centre of the second: a 100 by
      // 50 rectangle at (200, 100) is placed at pixel (250, 125).
      if (obj.contains("gid")) pos = {worldX(x + w / 2), worldY(y)};  // tile objects sit on their bottom edge
      else if (flag(obj, "point", false, where) || (w == 0 && h == 0)) pos = {worldX(x), worldY(y)};
      else pos = {worldX(x + w / 2), worldY(y + h / 2)};

      ObjectDesc desc;
      if (!cls.empty()) {
        try {
          // A copy of the template's root, so the properties applied below change this object
          // alone.
          desc = Templates::get(cls).root;
        } catch (const LoadError& e) {
          // Blames the key the class was read from, as objectClass accepts either.
          failField(where, obj.contains("class") ? "class" : "type", e.what());
        }
        desc.templateRoot = true;
        desc.name = name.empty() ? cls : name;
      } else {
        if (name.empty()) fail(where, "", "an object without a class needs a name");
        desc.name = name;
        if (auto collider = prop<std::string>(obj, "collider", where)) {
          int physicsLayer = Layers::index(*collider);
          if (physicsLayer < 0) fail(where, "collider", "no physics layer named \"" + *collider + "\"");
          desc.layer = physicsLayer;
          bool trigger = prop<bool>(obj, "trigger", where).value_or(false);
          desc.components.push_back(component("BoxCollider", where,
                                              Json{{"size", {w / kPixelsPerUnit, h / kPixelsPerUnit}}, {"isTrigger", trigger}}));
        }
      }
      // Set after the template was copied in, so the object is traced to the map and not to the
      // template's file.
      desc.file = file.string();
      desc.position = pos;
      // The sign turns with the y axis: Tiled's angles run clockwise, so 90 becomes -90.
      desc.rotation = -pixels(obj, "rotation", -kMaxDegrees, kMaxDegrees, where);
      for (const auto& p : list(obj, "properties", where)) {
          std::string pname = text(p, "name", "", where);
          // These were used already: "collider" and "trigger" just above, for objects without a
          // class, and "parent" by read(). applyProperty would refuse them, as they are not of the
          // form "Component.field".
          if ((cls.empty() && (pname == "collider" || pname == "trigger")) || pname == "parent") continue;
          applyProperty(desc, p, where);
      }
      int id = int(whole(obj, "id", 0, 0, INT_MAX, layerWhere));
      // Its parent may sit in a later layer, so the object is kept aside and joined to it at the
      // end of read().
      if (parentOf.count(id)) {
        adopted[id] = std::move(desc);
        continue;
      }
      rootAt[id] = scene.objects.size();
      scene.objects.push_back(std::move(desc));
    }
  }

  // The "parent" property: an object property naming another object of the map.
  int parentId(const Json& p, int id) const {
    std::string where = "object " + std::to_string(id);
    if (text(p, "type", "string", where) != "object") fail(where, "parent", "must be an object property");
    const Json& v = propertyValue(p, where);
    if (!v.is_number_integer() || v.get<long long>() <= 0 || v.get<long long>() > INT_MAX || v.get<long long>() == id)
      fail(where, "parent", "expected the id of another object");
    return v.get<int>();
  }

  // "class" is used where present, "type" otherwise: Tiled's versions differ in which of the two
  // keys they write.
  std::string objectClass(const Json& obj, const std::string& where) const {
    return text(obj, "class", text(obj, "type", "", where), where);
  }

  // Runs the whole import. The order is fixed: the size is needed by worldY, the tilesets by the
  // tile layers, and the ids and parents by the object layers.
  void read() {
    Json map = readJsonFile(file);
    if (!map.is_object()) fail("", "", "a map must be a JSON object");
    if (flag(map, "infinite", false, "")) fail("", "", "infinite maps are not supported: give the map a fixed size");
    if (!map.contains("width") || !map.contains("height")) fail("map", "", "needs its width and height in tiles");
    width = int(whole(map, "width", 0, 1, kMaxTiles, "map"));
    height = int(whole(map, "height", 0, 1, kMaxTiles, "map"));
    tileW = float(whole(map, "tilewidth", 100, 1, kMaxTilePixels, "map")) / kPixelsPerUnit;
    tileH = float(whole(map, "tileheight", 100, 1, kMaxTilePixels, "map")) / kPixelsPerUnit;
    readTilesets(map);
    const Json& layers = list(map, "layers", "map");
    // Object ids first, so references can point at objects of later layers.
    for (const auto& layer : layers)
      if (text(layer, "type", "", "layer") == "objectgroup")
        for (const auto& obj : list(layer, "objects", "object layer")) {
          // The same choice of name as in readObjectLayer, name first and then class. The two must
          // agree, or references would point at paths no object has.
          std::string n = text(obj, "name", "", "object layer");
          if (n.empty()) n = objectClass(obj, "object layer");
          int id = int(whole(obj, "id", 0, 0, INT_MAX, "object layer"));
          objectPaths[id] = "/" + n;
          for (const auto& p : list(obj, "properties", "object " + std::to_string(id)))
            if (text(p, "name", "", "object " + std::to_string(id)) == "parent") parentOf[id] = parentId(p, id);
        }
    for (auto& [id, path] : objectPaths)
      if (auto parent = parentOf.find(id); parent != parentOf.end()) {
        if (!objectPaths.count(parent->second))
          fail("object " + std::to_string(id), "parent", "refers to object " + std::to_string(parent->second) + ", which the map does not have");
        // With one level only, a parent's path never gets a prefix itself, so the order of this
        // loop does not matter. It also rules out two objects being each other's parent.
        if (parentOf.count(parent->second))
          fail("object " + std::to_string(id), "parent", "its parent has a parent of its own: keep to one level");
        // "/lamp" whose parent is "/post" becomes "/post/lamp".
        path = objectPaths[parent->second] + path;
      }
    for (const auto& layer : layers) {
      std::string type = text(layer, "type", "", "layer");
      if (type == "tilelayer") readTileLayer(layer);
      else if (type == "objectgroup") readObjectLayer(layer);
      // Any other layer would leave out its ground or its objects without a word.
      else failField("layer \"" + shownName(text(layer, "name", "", "layer")) + "\"", "type",
                     type.empty() ? "missing: a layer is a \"tilelayer\" or an \"objectgroup\""
                                  : "\"" + shownName(type) + "\" is not supported: use a \"tilelayer\" or an \"objectgroup\"");
    }
    // Children keep their place in the world: the parent's position only is taken off.
    for (auto& [id, desc] : adopted) {
      // Both lookups succeed because a parent has no parent itself: readObjectLayer put it in the
      // scene and not in `adopted`.
      ObjectDesc& parent = scene.objects[rootAt.at(parentOf.at(id))];
      // A parent at (3, 2) and a child drawn at (4, 2.5) leave the child at (1, 0.5).
      desc.position = desc.position - parent.position;
      parent.children.push_back(std::move(desc));
    }
  }
};

}  // namespace

void readTiledMap(SceneDesc& scene, const std::filesystem::path& mapFile, Vec2 offset) {
  // The empty braces set the members to zero or empty, and replace the defaults in the struct:
  // tileW and tileH start at 0 here, not 1, until read() sets them.
  MapReader reader{mapFile, scene, offset, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
  try {
    // Objects go into the scene as each layer is read, so after a throw the scene may already hold
    // those of earlier layers.
    reader.read();
  } catch (const nlohmann::json::exception& e) {
    // A shape the checks above did not foresee is still the map's fault.
    throw LoadError(mapFile.string() + ": " + e.what());
  }
}

void registerTiledMaps() {
  registerSceneSection("map", [](SceneDesc& scene, const Json& value, const std::filesystem::path& sceneFile) {
    // Both forms are accepted, a bare file name or an object with "file". An object without "file"
    // gives null and fails the string test below.
    Json fileName = value.is_object() ? value.value("file", Json()) : value;
    if (!fileName.is_string())
      throw LoadError(sceneFile.string() + ": \"map\" must name a map file in levels/, or be {\"file\": ..., \"offset\": [x, y]}");
    Vec2 offset;
    if (value.is_object() && value.contains("offset")) {
      const Json& o = value["offset"];
      // In world units, so the limit is 1e8 / 100, a million either way.
      auto inReach = [](const Json& v) { return v.is_number() && std::abs(v.get<double>()) <= kMaxPixels / kPixelsPerUnit; };
      if (!o.is_array() || o.size() != 2 || !inReach(o[0]) || !inReach(o[1]))
        throw LoadError(sceneFile.string() + ": \"map\": \"offset\" must be [x, y], each within " +
                        std::to_string(int(kMaxPixels / kPixelsPerUnit)) + " of the origin");
      offset = {o[0].get<float>(), o[1].get<float>()};
    }
    std::string name = fileName.get<std::string>();
    if (std::string problem = fileNameProblem(name); !problem.empty())
      throw LoadError(sceneFile.string() + ", field \"map\": " + problem);
    // Refuses two dots anywhere in the name, not only as a path step.
    if (name.find("..") != std::string::npos) throw LoadError(sceneFile.string() + ": \"map\" must stay inside levels/");
    auto file = Assets::path("levels/" + name);
    // With an error code the test returns false instead of throwing, so a path that cannot be
    // examined is reported as a missing map.
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file, unreadable))
      throw LoadError(sceneFile.string() + ", field \"map\": no map levels/" + name);
    readTiledMap(scene, file, offset);
  });
}

}  // namespace wf
