#!/usr/bin/python3
"""Draws a Tiled level (.tmj) to a PNG with the built tiles atlas.

    preview.py assets/levels/level1.tmj --atlas build/<dir>/assets/atlases/tiles.json --out /tmp/level1.png

Tiles are placed as the game's map loader places them: the sprite's pivot on
the centre of its cell (--tiled draws them as the Tiled editor does instead:
the image's bottom-left corner on the cell's). Markers are labelled dots,
death zones red boxes; --colliders outlines the solid tiles of each collider
layer. --strip N cuts the map into strips of N columns stacked top to bottom,
so a long level fits on one screen. Needs Pillow (python3-pil).
"""
import argparse
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

GID_MASK = 0x1FFFFFFF
FLIP_X, FLIP_Y = 0x80000000, 0x40000000
LAYER_OUTLINE = {"Ground": (40, 40, 40, 255), "Ground-FX": (40, 60, 220, 255)}


def props(node):
    return {p["name"]: p["value"] for p in node.get("properties", [])}


def load_atlas(path):
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    image = Image.open(os.path.join(os.path.dirname(path), table["image"])).convert("RGBA")
    return image, table["sprites"]


def render(tmj_path, atlas_path, scale, tiled_placement, colliders):
    with open(tmj_path, encoding="utf-8") as f:
        tmj = json.load(f)
    width, height = tmj["width"], tmj["height"]
    tile_px = tmj["tilewidth"]
    k = scale / tile_px
    atlas, sprites = load_atlas(atlas_path)
    gids = {}
    for ts in tmj["tilesets"]:
        for tile in ts["tiles"]:
            gids[ts["firstgid"] + tile["id"]] = (os.path.splitext(os.path.basename(tile["image"]))[0],
                                                tile.get("imagewidth", tile_px), tile.get("imageheight", tile_px),
                                                props(tile).get("pivot", "center"))

    img = Image.new("RGBA", (width * scale, height * scale))
    sky = ImageDraw.Draw(img)
    for y in range(height * scale):
        t = y / max(1, height * scale - 1)
        sky.line([(0, y), (width * scale, y)], fill=(int(120 + 80 * t), int(180 + 50 * t), 245, 255))

    cache = {}

    def sprite_image(name, flip_x, flip_y):
        key = (name, flip_x, flip_y)
        if key not in cache:
            if name not in sprites:
                raise SystemExit(f"preview: sprite '{name}' is not in {atlas_path}")
            x, y, w, h = sprites[name]["rect"]
            im = atlas.crop((x, y, x + w, y + h))
            im = im.resize((max(1, round(w * k)), max(1, round(h * k))), Image.LANCZOS)
            if flip_x:
                im = im.transpose(Image.FLIP_LEFT_RIGHT)
            if flip_y:
                im = im.transpose(Image.FLIP_TOP_BOTTOM)
            cache[key] = im
        return cache[key]

    tile_layers = [l for l in tmj["layers"] if l["type"] == "tilelayer"]
    # Drawn by sorting order within the one sorting layer the maps use.
    tile_layers.sort(key=lambda l: props(l).get("order", 0))
    for layer in tile_layers:
        p = props(layer)
        if not layer.get("visible", True) or p.get("art", True) is False:
            continue
        data = layer["data"]
        for i, raw in enumerate(data):
            gid = raw & GID_MASK
            if not gid:
                continue
            name, iw, ih, pivot = gids[gid]
            cx, cy = i % width, i // width
            im = sprite_image(name, bool(raw & FLIP_X), bool(raw & FLIP_Y))
            px, py = sprites[name]["pivot"]
            if tiled_placement:
                # Tiled stands the whole image (before trimming) on the cell's
                # bottom-left; the pivot is the middle of its bottom edge or its centre.
                anchor_y = (cy + 1) * scale - (0 if pivot == "bottom" else ih * k / 2)
                ox = cx * scale + iw * k / 2 - px * k
                oy = anchor_y - py * k
            else:
                ox = (cx + 0.5) * scale - px * k
                oy = (cy + 0.5) * scale - py * k
            img.alpha_composite(im, (round(ox), round(oy)))

    draw = ImageDraw.Draw(img)
    if colliders:
        for layer in tile_layers:
            colour = LAYER_OUTLINE.get(props(layer).get("collider"))
            if not colour:
                continue
            for i, raw in enumerate(layer["data"]):
                if raw & GID_MASK:
                    cx, cy = i % width, i // width
                    draw.rectangle([cx * scale, cy * scale, (cx + 1) * scale - 1, (cy + 1) * scale - 1], outline=colour)

    font = ImageFont.load_default()
    overlay = Image.new("RGBA", img.size)
    od = ImageDraw.Draw(overlay)
    for layer in tmj["layers"]:
        if layer["type"] != "objectgroup":
            continue
        for obj in layer["objects"]:
            x, y = obj["x"] * k, obj["y"] * k
            w, h = obj.get("width", 0) * k, obj.get("height", 0) * k
            if w or h:
                od.rectangle([x, y, x + w - 1, y + h - 1], fill=(220, 30, 30, 110), outline=(160, 0, 0, 255))
                continue
            name = obj["name"]
            colour = (230, 20, 20) if name.startswith("enemy") else (20, 150, 40) if name == "sp0" else \
                (240, 170, 0) if name.startswith("checkpoint") or name == "exit" else (90, 90, 90)
            r = max(3, scale // 6)
            od.ellipse([x - r, y - r, x + r, y + r], fill=colour + (255,), outline=(0, 0, 0, 255))
            od.text((x + r + 2, y - r - 6), name, fill=(0, 0, 0, 255), font=font)
    img.alpha_composite(overlay)

    # Every tenth column and the height of each fifth row, for reading the map.
    for cx in range(0, width, 10):
        draw.line([(cx * scale, 0), (cx * scale, 4)], fill=(0, 0, 0, 255))
        draw.text((cx * scale + 2, 0), str(cx), fill=(0, 0, 0, 255), font=font)
    for wy in range(0, height, 5):
        py = (height - wy) * scale
        draw.text((2, py - 12), f"y{wy}", fill=(0, 0, 0, 255), font=font)
    return img


def strips(img, columns, scale):
    step = columns * scale
    parts = [img.crop((x, 0, min(img.width, x + step), img.height)) for x in range(0, img.width, step)]
    out = Image.new("RGBA", (step, sum(p.height + 6 for p in parts)), (255, 255, 255, 255))
    y = 0
    for p in parts:
        out.alpha_composite(p, (0, y))
        y += p.height + 6
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("map")
    ap.add_argument("--atlas", required=True, help="the built tiles atlas: <build>/assets/atlases/tiles.json")
    ap.add_argument("--out", required=True)
    ap.add_argument("--scale", type=int, default=32, help="pixels per tile")
    ap.add_argument("--strip", type=int, default=0, help="columns per strip (0: one long image)")
    ap.add_argument("--tiled", action="store_true", help="place tiles as the Tiled editor draws them")
    ap.add_argument("--colliders", action="store_true", help="outline the solid tiles")
    args = ap.parse_args(argv)
    img = render(args.map, args.atlas, args.scale, args.tiled, args.colliders)
    if args.strip:
        img = strips(img, args.strip, args.scale)
    img.convert("RGB").save(args.out)
    print(f"wrote {args.out} ({img.width}x{img.height})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
