#include "engine/tiled/TiledMap.h"

#include <map>
#include <optional>

#include "engine/scene/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Registry.h"

namespace wf {

namespace {

constexpr float kPixelsPerUnit = 100.f;
constexpr std::uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipDiagonal = 0x20000000u;
constexpr std::uint32_t kGidMask = ~(kFlipX | kFlipY | kFlipDiagonal);

struct MapReader {
  std::filesystem::path file;
  SceneDesc& scene;
  Vec2 offset;
  int width = 0, height = 0;
  float tileW = 1, tileH = 1;  // world units
  std::map<std::uint32_t, std::string> sprites;  // gid → "<atlas>/<sprite>"
  std::map<std::uint32_t, bool> standing;         // gid → drawn standing on its cell's bottom
  std::map<int, std::string> objectPaths;        // Tiled object id → scene path

  [[noreturn]] void fail(const std::string& where, const std::string& property, const std::string& problem) const {
    std::string msg = file.string();
    if (!where.empty()) msg += ": " + where;
    if (!property.empty()) msg += ", property \"" + property + "\"";
    throw LoadError(msg + ": " + problem);
  }

  static const Json* property(const Json& node, const std::string& name) {
    if (!node.contains("properties")) return nullptr;
    for (const auto& p : node["properties"])
      if (p.value("name", "") == name) return &p;
    return nullptr;
  }

  template <class T>
  std::optional<T> prop(const Json& node, const std::string& name, const std::string& where) const {
    const Json* p = property(node, name);
    if (!p) return std::nullopt;
    try {
      return (*p)["value"].get<T>();
    } catch (const nlohmann::json::exception&) {
      fail(where, name, "has the wrong type");
    }
  }

  float worldX(float px) const { return offset.x + px / kPixelsPerUnit; }
  float worldY(float py) const { return offset.y + (float(height) * tileH * kPixelsPerUnit - py) / kPixelsPerUnit; }

  void readTilesets(const Json& map) {
    if (!map.contains("tilesets")) return;
    for (const auto& entry : map["tilesets"]) {
      std::uint32_t first = entry.value("firstgid", 1u);
      Json ts = entry;
      if (entry.contains("source")) {
        auto src = file.parent_path() / entry["source"].get<std::string>();
        ts = readJsonFile(src);
      }
      std::string atlas = ts.value("name", "");
      if (atlas.empty()) fail("tileset", "name", "every tileset needs a name: the atlas it draws from");
      if (!ts.contains("tiles"))
        fail("tileset \"" + atlas + "\"", "", "use an image-collection tileset (one image per tile)");
      for (const auto& tile : ts["tiles"]) {
        std::string image = tile.value("image", "");
        if (image.empty()) fail("tileset \"" + atlas + "\"", "", "a tile has no image");
        std::uint32_t gid = first + tile.value("id", 0u);
        sprites[gid] = atlas + "/" + std::filesystem::path(image).stem().string();
        // Props have their pivot at their feet: Tiled stands them on the cell's bottom.
        auto pivot = prop<std::string>(tile, "pivot", "tileset \"" + atlas + "\"");
        standing[gid] = pivot && *pivot == "bottom";
      }
    }
  }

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
    std::string name = layer.value("name", "tiles");
    std::string where = "tile layer \"" + name + "\"";
    if (layer.value("encoding", "csv") != "csv" || !layer.contains("data") || !layer["data"].is_array())
      fail(where, "", "save the map with the tile layer format CSV (uncompressed)");
    int w = layer.value("width", width), h = layer.value("height", height);
    const Json& data = layer["data"];
    if (int(data.size()) != w * h) fail(where, "", "the layer's data does not match its size");
    auto gidAt = [&](int x, int y) { return data[size_t(y * w + x)].get<std::uint32_t>(); };

    ObjectDesc root;
    root.name = name;
    root.file = file.string();
    bool art = prop<bool>(layer, "art", where).value_or(true) && layer.value("visible", true);
    std::string sorting = prop<std::string>(layer, "sortingLayer", where).value_or("Default");
    int order = prop<int>(layer, "order", where).value_or(0);

    if (art) {
      // Runs of one tile along a row share one tiled sprite.
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w;) {
          std::uint32_t gid = gidAt(x, y);
          if (!(gid & kGidMask)) { ++x; continue; }
          int run = 1;
          while (x + run < w && gidAt(x + run, y) == gid) ++run;
          auto sprite = sprites.find(gid & kGidMask);
          if (sprite == sprites.end())
            fail(where, "", "tile " + std::to_string(gid & kGidMask) + " at (" + std::to_string(x) + ", " +
                                std::to_string(y) + ") is in no tileset");
          ObjectDesc tile;
          tile.name = name + " " + std::to_string(x) + "," + std::to_string(y);
          float rowY = standing[gid & kGidMask] ? y + 1.f : y + 0.5f;
          tile.position = {worldX((x + run / 2.f) * tileW * kPixelsPerUnit), worldY(rowY * tileH * kPixelsPerUnit)};
          Json fields{{"sprite", sprite->second}, {"sortingLayer", sorting}, {"orderInLayer", order},
                      {"flipX", bool(gid & kFlipX)}, {"flipY", bool(gid & kFlipY)}};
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
      int physicsLayer = Layers::index(*collider);
      if (physicsLayer < 0) fail(where, "collider", "no physics layer named \"" + *collider + "\"");
      std::string tag = prop<std::string>(layer, "tag", where).value_or("Untagged");
      bool trigger = prop<bool>(layer, "trigger", where).value_or(false);
      // Greedy rectangles: the widest run from each free solid cell, grown downwards
      // while the rows below hold the same run.
      std::vector<char> used(size_t(w * h), 0);
      auto solid = [&](int x, int y) { return (gidAt(x, y) & kGidMask) != 0 && !used[size_t(y * w + x)]; };
      int count = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          if (!solid(x, y)) continue;
          int rw = 1;
          while (x + rw < w && solid(x + rw, y)) ++rw;
          int rh = 1;
          for (bool grow = true; grow && y + rh < h; ) {
            for (int i = 0; i < rw; ++i) grow = grow && solid(x + i, y + rh);
            if (grow) ++rh;
          }
          for (int j = 0; j < rh; ++j)
            for (int i = 0; i < rw; ++i) used[size_t((y + j) * w + x + i)] = 1;
          ObjectDesc box;
          box.name = name + " ground " + std::to_string(count++);
          box.tag = tag;
          box.layer = physicsLayer;
          box.position = {worldX((x + rw / 2.f) * tileW * kPixelsPerUnit), worldY((y + rh / 2.f) * tileH * kPixelsPerUnit)};
          box.components.push_back(
              component("BoxCollider", where, Json{{"size", {rw * tileW, rh * tileH}}, {"isTrigger", trigger}}));
          root.children.push_back(std::move(box));
        }
      }
    }
    scene.objects.push_back(std::move(root));
  }

  // Tiled writes colours as "#AARRGGBB" (or "#RRGGBB"); the game's are "#RRGGBBAA".
  static Json colorValue(const std::string& s) {
    if (s.size() == 9) return "#" + s.substr(3) + s.substr(1, 2);
    return s;
  }

  Json propertyValue(const Json& p, const FieldInfo& field, const std::string& where) {
    std::string type = p.value("type", "string");
    const Json& v = p["value"];
    if (type == "object") {
      int id = v.get<int>();
      if (id == 0) return nullptr;
      auto it = objectPaths.find(id);
      if (it == objectPaths.end()) fail(where, p.value("name", ""), "refers to object " + std::to_string(id) + ", which the map does not have");
      return it->second;
    }
    if (type == "color") return colorValue(v.get<std::string>());
    // Lists and other structured values are written as JSON text in a string property.
    if (v.is_string() && field.typeName != "string" && field.typeName != "clip" && field.typeName != "template" &&
        field.typeName != "object" && field.typeName != "component" && field.typeName != "sprite" &&
        field.typeName != "enum" && field.typeName != "color") {
      try {
        return Json::parse(v.get<std::string>());
      } catch (const nlohmann::json::exception&) {
        fail(where, p.value("name", ""), "is not valid JSON for a field of type " + field.typeName);
      }
    }
    return v;
  }

  void applyProperty(ObjectDesc& desc, const Json& p, const std::string& where) {
    std::string name = p.value("name", "");
    const Json& v = p["value"];
    try {
      if (name == "tag") { desc.tag = v.get<std::string>(); return; }
      if (name == "active") { desc.active = v.get<bool>(); return; }
      if (name == "layer") {
        int i = Layers::index(v.get<std::string>());
        if (i < 0) fail(where, name, "no physics layer named \"" + v.get<std::string>() + "\"");
        desc.layer = i;
        return;
      }
    } catch (const nlohmann::json::exception&) {
      fail(where, name, "has the wrong type");
    }
    // "Component.field" on the object, or "child/path/Component.field" on a child.
    ObjectDesc* target = &desc;
    std::string rest = name;
    if (auto slash = name.rfind('/'); slash != std::string::npos) {
      target = desc.findChild(name.substr(0, slash));
      if (!target) fail(where, name, "the template has no child \"" + name.substr(0, slash) + "\"");
      rest = name.substr(slash + 1);
    }
    auto dot = rest.find('.');
    if (dot == std::string::npos) fail(where, name, "name it \"Component.field\"");
    std::string type = rest.substr(0, dot), fieldName = rest.substr(dot + 1);
    ComponentDesc* comp = nullptr;
    for (auto& c : target->components)
      if (c.type->name == type) comp = &c;
    if (!comp) fail(where, name, "the object has no component \"" + type + "\"");
    const FieldInfo* field = comp->type->field(fieldName);
    if (!field) fail(where, name, "component \"" + type + "\" has no field \"" + fieldName + "\"");
    Json value = propertyValue(p, *field, where);
    if (comp->type->create) {
      LoadContext ctx;
      ctx.file = file.string();
      ctx.object = where;
      ctx.component = type;
      ctx.field = fieldName;
      try {
        auto scratch = comp->type->create();
        field->read(*scratch, value, ctx);
      } catch (const FieldError& e) {
        fail(where, name, e.what());
      }
    }
    for (auto& [f, existing] : comp->fields)
      if (f == field) { existing = value; return; }
    comp->fields.emplace_back(field, value);
  }

  void readObjectLayer(const Json& layer) {
    std::string layerName = layer.value("name", "objects");
    for (const auto& obj : layer["objects"]) {
      std::string cls = obj.value("class", obj.value("type", ""));
      std::string name = obj.value("name", "");
      std::string where = "object " + std::to_string(obj.value("id", 0)) + " \"" + (name.empty() ? cls : name) +
                          "\" of layer \"" + layerName + "\"";
      float x = obj.value("x", 0.f), y = obj.value("y", 0.f), w = obj.value("width", 0.f), h = obj.value("height", 0.f);
      Vec2 pos;
      if (obj.contains("gid")) pos = {worldX(x + w / 2), worldY(y)};  // tile objects sit on their bottom edge
      else if (obj.value("point", false) || (w == 0 && h == 0)) pos = {worldX(x), worldY(y)};
      else pos = {worldX(x + w / 2), worldY(y + h / 2)};

      ObjectDesc desc;
      if (!cls.empty()) {
        try {
          desc = Templates::get(cls).root;
        } catch (const LoadError& e) {
          fail(where, "", e.what());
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
      desc.file = file.string();
      desc.position = pos;
      desc.rotation = -obj.value("rotation", 0.f);
      if (obj.contains("properties"))
        for (const auto& p : obj["properties"]) {
          std::string pname = p.value("name", "");
          if (cls.empty() && (pname == "collider" || pname == "trigger")) continue;
          applyProperty(desc, p, where);
        }
      scene.objects.push_back(std::move(desc));
    }
  }

  void read() {
    Json map = readJsonFile(file);
    if (map.value("infinite", false)) fail("", "", "infinite maps are not supported: give the map a fixed size");
    width = map.value("width", 0);
    height = map.value("height", 0);
    tileW = map.value("tilewidth", 100) / kPixelsPerUnit;
    tileH = map.value("tileheight", 100) / kPixelsPerUnit;
    readTilesets(map);
    // Object ids first, so references can point at objects of later layers.
    for (const auto& layer : map.value("layers", Json::array()))
      if (layer.value("type", "") == "objectgroup")
        for (const auto& obj : layer["objects"]) {
          std::string n = obj.value("name", "");
          if (n.empty()) n = obj.value("class", obj.value("type", ""));
          objectPaths[obj.value("id", 0)] = "/" + n;
        }
    for (const auto& layer : map.value("layers", Json::array())) {
      std::string type = layer.value("type", "");
      if (type == "tilelayer") readTileLayer(layer);
      else if (type == "objectgroup") readObjectLayer(layer);
      else if (type == "group") fail("layer \"" + layer.value("name", "") + "\"", "", "group layers are not supported");
    }
  }
};

}  // namespace

void readTiledMap(SceneDesc& scene, const std::filesystem::path& mapFile, Vec2 offset) {
  MapReader reader{mapFile, scene, offset};
  reader.read();
}

void registerTiledMaps() {
  registerSceneSection("map", [](SceneDesc& scene, const Json& value, const std::filesystem::path& sceneFile) {
    Json fileName = value.is_object() ? value.value("file", Json()) : value;
    if (!fileName.is_string())
      throw LoadError(sceneFile.string() + ": \"map\" must name a map file in levels/, or be {\"file\": ..., \"offset\": [x, y]}");
    Vec2 offset;
    if (value.is_object() && value.contains("offset")) {
      const Json& o = value["offset"];
      if (!o.is_array() || o.size() != 2 || !o[0].is_number() || !o[1].is_number())
        throw LoadError(sceneFile.string() + ": \"map\": \"offset\" must be [x, y]");
      offset = {o[0].get<float>(), o[1].get<float>()};
    }
    std::string name = fileName.get<std::string>();
    if (name.find("..") != std::string::npos) throw LoadError(sceneFile.string() + ": \"map\" must stay inside levels/");
    auto file = Assets::path("levels/" + name);
    if (!std::filesystem::exists(file)) throw LoadError(sceneFile.string() + ": no map levels/" + name);
    readTiledMap(scene, file, offset);
  });
}

}  // namespace wf
