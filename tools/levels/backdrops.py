#!/usr/bin/env python3
"""Lays out a level scene's far and middle backdrops for the parallax scroll.

The scene's camera holds the sky; its "Far" and "Mid" layers stand in the
world, tagged "BackGround", at depths that make them follow 80 % and 55 % of
the camera's moves (the scene's "Parallax" object scrolls them). A layer
that follows part of the camera drifts against the view by the rest, so it
is laid out as wide as the level's camera travel needs, centred where the
view will see it. Run it on a scene after its map changed length:

    python3 tools/levels/backdrops.py assets/scenes/level4.json [...]

A scene whose layers still hang from the camera is converted; the layers'
sprites and their heights under the camera's first place are kept.
"""
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEPTHS = {"Far": -0.8, "Mid": -0.55}
HALF_VIEW = 12.6   # half the view's width on a 21:9 phone (height 10.8)
MARGIN = 4         # the camera's first place differs with the screen's shape


def layout(scene_path):
    with open(scene_path, encoding="utf-8") as fh:
        scene = json.load(fh)
    camera = next(o for o in scene["objects"] if o.get("tag") == "MainCamera")
    tmj = json.load(open(os.path.join(ROOT, "assets", "levels", scene["map"]["file"]), encoding="utf-8"))
    ox, oy = scene["map"].get("offset", [0, 0])
    width = tmj["width"] * tmj["tilewidth"] / 100
    flying = any(c.get("type") == "MainCamera" and c.get("IsFly") for c in camera.get("components", []))
    # The scroll counts the camera's moves from where the scene puts it; it then
    # goes to its first place (the view's left edge on the map's, at its lowest)
    # and travels the map's length less a view.
    ref_x, ref_y = camera.get("position", [0, 0])[:2]
    first_x, first_y = ox + 9.6, (5.4 if flying else 0.0)
    travel = max(0.0, width - 2 * 9.6)

    # Each layer's components and its height (a converted one: as it hung from the camera at its first place).
    layers = {}
    for c in list(camera.get("children", [])):
        if c["name"] in DEPTHS:
            camera["children"].remove(c)
            follow = -DEPTHS[c["name"]]
            y = first_y + c.get("position", [0, 0])[1] - follow * (first_y - ref_y)
            layers[c["name"]] = (c["components"], round(y, 2))
    for o in list(scene["objects"]):
        if o.get("name") in DEPTHS and o.get("tag") == "BackGround":
            scene["objects"].remove(o)
            layers[o["name"]] = (o["components"], o["position"][1])
    if set(layers) != set(DEPTHS):
        raise SystemExit(f"{scene_path}: needs the layers Far and Mid, has {sorted(layers)}")

    at = next(i for i, o in enumerate(scene["objects"]) if o is camera) + 1
    for name, depth in DEPTHS.items():
        follow = -depth  # of each camera move
        drift = (1 - follow) * travel
        components, y = layers[name]
        sprite = next(c for c in components if c["type"] == "SpriteRenderer")
        sprite["size"][0] = round(drift + 2 * (HALF_VIEW + MARGIN), 1)
        # Centred on what the view sees of it halfway along.
        x = (1 - follow) * (first_x + travel / 2) + follow * ref_x
        scene["objects"].insert(at, {"name": name, "tag": "BackGround", "position": [round(x, 2), y, depth],
                                     "components": components})
        at += 1
    if not any(o.get("name") == "Parallax" for o in scene["objects"]):
        scene["objects"].insert(at, {"name": "Parallax", "components": [{"type": "Parallaxing", "Smoothing": 1}]})
    with open(scene_path, "w", encoding="utf-8") as fh:
        json.dump(scene, fh, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    for path in sys.argv[1:]:
        layout(path)
