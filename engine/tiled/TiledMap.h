#pragma once
// Levels drawn in the Tiled editor (its JSON map format, .tmj). A scene names
// its map with "map": "level1.tmj" (under assets/levels/):
//
// - Tile layers become art (one sprite per tile, atlas = the tileset's name,
//   sprite = the tile image's file name without extension; a tile with the
//   property "pivot" = "bottom" stands on its cell's bottom edge) and, when the
//   layer has the custom property "collider" (a physics layer name), ground:
//   solid tiles merged into rectangles, each an object with a box collider on
//   that layer. Optional layer properties: "tag" (e.g. "Ground"), "trigger"
//   (bool), "oneWay" (bool: one-way planks, each row its own rectangle),
//   "colliderHeight" (int px: only the top of each cell is solid, e.g. a
//   plank's thickness), "sortingLayer" (default "Default"), "order" (int),
//   "art" (bool, default true: false makes an invisible collision layer).
// - Object layers place objects. An object's class (or type) is the template
//   to copy; its custom properties override fields ("Component.field": value;
//   object-typed properties reference other objects of the map). Properties
//   "tag", "layer" and "active" set the object's own; "parent" (an object
//   property) makes it a child of that object, keeping its place in the world
//   (one level deep: a parent has no parent of its own). An object without a
//   class is a plain marker named by its name (start points, limits); a plain
//   rectangle with the property "collider" gets a box collider of its size on
//   that layer ("trigger" and "tag" as for tile layers).
//
// Tiled's y axis points down in pixels; the world's points up in units of 100 px,
// from the map's bottom-left corner. "map": {"file": "level1.tmj", "offset": [x, y]}
// places that corner at (x, y) instead of the origin.
#include <filesystem>

#include "engine/scene/Template.h"

namespace wf {

// Adds the map's objects to the scene; throws LoadError naming the map file,
// the layer or object, and the property.
void readTiledMap(SceneDesc& scene, const std::filesystem::path& mapFile, Vec2 offset = {});

// Registers the "map" key of scene files (done once at start-up).
void registerTiledMaps();

}  // namespace wf
