#!/usr/bin/env python3
"""Turns an ASCII level layout into a Tiled map (.tmj) the game loads.

    make_map.py assets/levels/src/level1.txt            -> assets/levels/level1.tmj
    make_map.py --all                                   every assets/levels/src/*.txt
    make_map.py --check --all                           fails when a .tmj is out of date

A layout file is a header, a line "---", then the grid: one character per
tile, row 0 at the top. The header holds comments (#), legend lines
"<char> = <kind>" that add to or replace the default legend (see LEGEND and
tools/levels/README.md), and optionally "tiles = <atlas>": the level's own
tile set, assets/art/<atlas>/ (default: tiles). Every row of the grid must have the same length.

Python 3 standard library only.
"""
import argparse
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SRC_DIR = os.path.join(ROOT, "assets", "levels", "src")
OUT_DIR = os.path.join(ROOT, "assets", "levels")
TEMPLATES_DIR = os.path.join(ROOT, "assets", "templates")

TILE_PX = 100
PLANK_PX = 28  # the plank along the top of a platform tile (tools/art/README.md)
TILED_VERSION = "1.10.2"
REGION_MARGIN = 14  # columns: half the view of a 21:9 phone, and a little more

# Kinds: ground, platform, wall, crate, barrier (invisible wall), deadzone,
# start, enemy, checkpoint, exit, marker:<name>, prop:<sprite>, empty, and
# enemy:<template> / flyer:<template> / item:<template> (a copy of that
# template, placed in build_map).
LEGEND = {
    ".": "empty",
    "#": "ground",
    "=": "platform",
    "|": "wall",
    "c": "crate",
    "+": "barrier",
    "~": "deadzone",
    "S": "start",
    "E": "enemy",
    "C": "checkpoint",
    "X": "exit",
    "b": "prop:bush",
    "r": "prop:rock",
    "f": "prop:flowers",
    "t": "prop:grass_tuft",
    "s": "prop:sign",
}

SOLID_FOR_EDGES = ("ground", "wall", "barrier")


class LayoutError(Exception):
    pass


def parse_layout(path):
    """Returns (legend, grid rows, number of lines before the grid, tile set name, region
    borders) of a layout file."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    legend = dict(LEGEND)
    tiles = "tiles"
    regions = []
    try:
        sep = next(i for i, line in enumerate(lines) if line.rstrip() == "---")
    except StopIteration:
        raise LayoutError(f"{path}: no '---' line between the header and the grid")
    for n, line in enumerate(lines[:sep], 1):
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        m = re.fullmatch(r"regions\s*=\s*(\d+(?:\s+\d+)*)", text)
        if m:
            regions = [int(v) for v in m.group(1).split()]
            if regions != sorted(set(regions)):
                raise LayoutError(f"{path}:{n}: region borders go from left to right, each once")
            continue
        m = re.fullmatch(r"tiles\s*=\s*([a-z0-9_]+)", text)
        if m:
            tiles = m.group(1)
            if not os.path.exists(os.path.join(ROOT, "assets", "art", tiles, "atlas.json")):
                raise LayoutError(f"{path}:{n}: no tile set '{tiles}' in assets/art/")
            continue
        m = re.fullmatch(r"(\S)\s*=\s*(\S+)", text)
        if not m:
            raise LayoutError(f"{path}:{n}: expected '<char> = <kind>' or a # comment")
        char, kind = m.groups()
        check_kind(kind, f"{path}:{n}")
        legend[char] = kind
    grid = [line.rstrip("\r") for line in lines[sep + 1:]]
    while grid and not grid[-1].strip():
        grid.pop()
    if not grid:
        raise LayoutError(f"{path}: the grid is empty")
    width = len(grid[0])
    for r, row in enumerate(grid):
        line_no = sep + 2 + r
        if len(row) != width:
            raise LayoutError(f"{path}:{line_no}: row is {len(row)} wide, the first row is {width}")
        for c, ch in enumerate(row):
            if ch not in legend:
                raise LayoutError(f"{path}:{line_no}:{c + 1}: '{ch}' is not in the legend")
    if regions and not (0 < regions[0] and regions[-1] < width):
        raise LayoutError(f"{path}: region borders must lie inside the map (columns 1 to {width - 1})")
    return legend, grid, sep + 1, tiles, regions


def check_kind(kind, where):
    plain = {"empty", "ground", "platform", "wall", "crate", "barrier", "deadzone",
             "start", "enemy", "checkpoint", "exit"}
    if kind in plain:
        return
    if re.fullmatch(r"(prop|marker):[A-Za-z0-9_ ]+", kind):
        return
    if re.fullmatch(r"(enemy|flyer|item):[A-Za-z0-9_]+", kind):
        template = kind.split(":", 1)[1]
        if not os.path.exists(os.path.join(TEMPLATES_DIR, template + ".json")):
            raise LayoutError(f"{where}: no template '{template}' in assets/templates/")
        return
    raise LayoutError(f"{where}: unknown kind '{kind}'")


def read_tileset(tiles_dir):
    """Sprite name -> (svg path, width, height, pivot) from the tiles atlas manifest."""
    with open(os.path.join(tiles_dir, "atlas.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    out = {}
    for name, entry in manifest["sprites"].items():
        svg = os.path.join(tiles_dir, entry["file"])
        with open(svg, encoding="utf-8") as f:
            head = f.read(2000)
        m = re.search(r"<svg\b[^>]*>", head)
        if not m:
            raise LayoutError(f"{svg}: no <svg> element")
        w = re.search(r'\bwidth="([\d.]+)', m.group(0))
        h = re.search(r'\bheight="([\d.]+)', m.group(0))
        if not (w and h):
            raise LayoutError(f"{svg}: the <svg> element needs width and height")
        pivot = entry.get("pivot", "center")
        out[name] = (svg, round(float(w.group(1))), round(float(h.group(1))),
                     pivot if isinstance(pivot, str) else json.dumps(pivot))
    return out


def tile_choice(kind_at, x, y, undersides=False):
    """The sprite for a tile cell, picked from its neighbours; None for no tile.
    With `undersides` (a tile set with ground_bottom sprites, such as clouds
    that hang in the air) a mass open below gets its own underside; its top
    row keeps the top."""
    kind = kind_at(x, y)
    if kind == "ground":
        closed = lambda k: k in SOLID_FOR_EDGES or k == "outside"
        left_open = not closed(kind_at(x - 1, y))
        right_open = not closed(kind_at(x + 1, y))
        above = kind_at(x, y - 1)
        top = above not in ("ground", "outside")
        bottom = undersides and not closed(kind_at(x, y + 1))
        base = "ground_top" if top else "ground_bottom" if bottom else "ground_fill"
        # A one-tile column has both sides open; the left edge reads best.
        if left_open:
            return base + "_left"
        if right_open:
            return base + "_right"
        return base
    if kind == "wall":
        return "wall" if kind_at(x, y - 1) in ("wall", "outside") else "wall_top"
    if kind == "platform":
        left = kind_at(x - 1, y) == "platform"
        right = kind_at(x + 1, y) == "platform"
        if left and right:
            return "platform"
        if right:
            return "platform_left"
        if left:
            return "platform_right"
        return "platform"
    if kind == "crate":
        return "crate"
    if kind.startswith("prop:"):
        return kind[5:]
    return None


def pit_art(kind_at, width, height):
    """The pits' own art, cell -> sprite: a dark void in the gap above every death
    zone, as far up as ground stands on both sides, so that a pit no longer shows
    the hills behind it, and spikes at its bottom."""
    def walled(x, y):
        def side(step):
            k = x + step
            while kind_at(k, y) in ("empty", "deadzone"):
                k += step
            return kind_at(k, y) in ("ground", "outside")
        return side(-1) and side(1)

    art = {}
    for x in range(width):
        for y in range(height):
            if kind_at(x, y) != "deadzone":
                continue
            art[(x, y)] = "pit"
            up = y - 1
            while up >= 0 and kind_at(x, up) == "empty" and walled(x, up):
                art[(x, up)] = "pit"
                up -= 1
            # The spikes stand just above the zone's cell, which the view barely shows.
            art[(x, y - 1) if (x, y - 1) in art else (x, y)] = "pit_spikes"
    return art


def greedy_rects(cells):
    """Covers a set of (x, y) cells with rectangles (x, y, w, h): the widest run
    from each free cell, grown downwards while the rows below hold it."""
    used = set()
    rects = []
    for (x, y) in sorted(cells, key=lambda c: (c[1], c[0])):
        if (x, y) in used:
            continue
        w = 1
        while (x + w, y) in cells and (x + w, y) not in used:
            w += 1
        h = 1
        while all((x + i, y + h) in cells and (x + i, y + h) not in used for i in range(w)):
            h += 1
        for j in range(h):
            for i in range(w):
                used.add((x + i, y + j))
        rects.append((x, y, w, h))
    return rects


def prop(name, ptype, value):
    return {"name": name, "type": ptype, "value": value}


def build_map(layout_path, out_path, tiles_dir=None):
    legend, grid, header_lines, tiles_name, borders = parse_layout(layout_path)
    if tiles_dir is None:
        tiles_dir = os.path.join(ROOT, "assets", "art", tiles_name)
    tiles_name = os.path.basename(os.path.normpath(tiles_dir))
    height, width = len(grid), len(grid[0])
    name = os.path.splitext(os.path.basename(layout_path))[0]

    def kind_at(x, y):
        if x < 0 or x >= width or y < 0 or y >= height:
            return "outside"
        return legend[grid[y][x]]

    tileset = read_tileset(tiles_dir)
    names = list(tileset)  # manifest order gives the tile ids
    gid = {n: i + 1 for i, n in enumerate(names)}
    out_dir = os.path.dirname(os.path.abspath(out_path))

    layer_kinds = {
        "ground": ("ground", "crate"),
        "platforms": ("platform",),
        "walls": ("wall",),
        "bounds": ("barrier",),
        "decor": ("prop",),
    }
    data = {layer: [0] * (width * height) for layer in layer_kinds}
    for y in range(height):
        for x in range(width):
            kind = kind_at(x, y)
            family = kind.split(":")[0]
            for layer, kinds in layer_kinds.items():
                if family in kinds:
                    if layer == "bounds":
                        # Invisible: any tile will do; the layer draws nothing.
                        data[layer][y * width + x] = gid["wall"]
                        break
                    sprite = tile_choice(kind_at, x, y, "ground_bottom" in gid)
                    if sprite not in gid:
                        raise LayoutError(f"{layout_path}:{header_lines + y + 1}:{x + 1}: "
                                          f"no tile image '{sprite}' in {tiles_dir}")
                    data[layer][y * width + x] = gid[sprite]
                    break

    data["hazards"] = [0] * (width * height)
    for (x, y), sprite in pit_art(kind_at, width, height).items():
        if sprite not in gid:
            raise LayoutError(f"{layout_path}: no tile image '{sprite}' in {tiles_dir} for the pits")
        data["hazards"][y * width + x] = gid[sprite]

    layers = []
    next_id = [1]

    def tile_layer(lname, properties, visible=True):
        layer = {"data": data[lname], "height": height, "id": next_id[0], "name": lname,
                 "opacity": 1, "type": "tilelayer", "visible": visible, "width": width,
                 "x": 0, "y": 0}
        if properties:
            layer["properties"] = properties
        next_id[0] += 1
        layers.append(layer)

    if any(data["hazards"]):
        tile_layer("hazards", [prop("sortingLayer", "string", "Default"), prop("order", "int", -2)])
    tile_layer("decor", [prop("sortingLayer", "string", "Default"), prop("order", "int", -1)])
    tile_layer("ground", [prop("collider", "string", "Ground"), prop("tag", "string", "Ground")])
    # One-way planks, as thick as the plank art along the top of their tiles.
    tile_layer("platforms", [prop("collider", "string", "Ground"), prop("tag", "string", "Ground"),
                             prop("oneWay", "bool", True), prop("colliderHeight", "int", PLANK_PX)])
    tile_layer("walls", [prop("collider", "string", "Ground-FX"), prop("tag", "string", "Ground")])
    if any(data["bounds"]):
        tile_layer("bounds", [prop("art", "bool", False), prop("collider", "string", "Ground-FX"),
                              prop("tag", "string", "Ground")], visible=False)
    else:
        del data["bounds"]

    objects = []
    next_object = [1]

    def obj(oname, x_px, y_px, w_px=0, h_px=0, properties=None, template=""):
        o = {"height": h_px, "id": next_object[0], "name": oname, "rotation": 0, "type": template,
             "visible": True, "width": w_px, "x": x_px, "y": y_px}
        if w_px == 0 and h_px == 0:
            o["point"] = True
        if properties:
            o["properties"] = properties
        next_object[0] += 1
        objects.append(o)

    # Level limits: bottom-left corner, bottom-right corner, top. The scene
    # keeps the names "sky" and "Limit Map" for its own camera limits.
    obj("map start", 0, height * TILE_PX)
    obj("endmap", width * TILE_PX, height * TILE_PX)
    obj("map top", 0, 0)

    # Regions of a long level: its enemies at least REGION_MARGIN columns inside
    # a region's borders are children of the region, which is live only while
    # the player is between its borders (so none switches on or off in view).
    # Every border column holds two borders: the right one of the region before
    # it, the left one of the region after; a checkpoint names a border of its own.
    region_ids, border_ids, border_paths = [], [], []
    start_col = next(x for x in range(width) for y in range(height) if kind_at(x, y) == "start")
    if borders:
        edges = [0] + borders + [width]
        for i in range(len(edges) - 1):
            live = edges[i] <= start_col < edges[i + 1]
            obj(f"region_{i + 1}", 0, height * TILE_PX, properties=None if live else [prop("active", "bool", False)])
            region_ids.append(next_object[0] - 1)
        for i, b in enumerate(borders):
            for side, region, before, after in (("right", i, True, False), ("left", i + 1, False, True)):
                name = f"region_{region + 1} {side}"
                obj(name, b * TILE_PX, height * TILE_PX / 2, template="RegionBorder",
                    properties=[prop("BigOptimization.Obj", "object", region_ids[region]),
                                prop("BigOptimization.E3", "bool", before), prop("BigOptimization.E4", "bool", after)])
                border_ids.append((region, next_object[0] - 1))
                border_paths.append("/" + name)
        obj("Optimization Manager", 0, 0, template="OptimizationManager",
            properties=[prop("OptimizationManager.BigOptimizations", "string", json.dumps(border_paths))])

    def region_of(col):
        return sum(1 for b in borders if b <= col)

    def content_region(col):
        """The region whose content an enemy in this column is, or None."""
        if not borders:
            return None
        i = region_of(col)
        edges = [None] + borders + [None]
        lo, hi = edges[i], edges[i + 1]
        if (lo is None or col >= lo + REGION_MARGIN) and (hi is None or col < hi - REGION_MARGIN):
            return region_ids[i]
        return None

    def in_region(col):
        r = content_region(col)
        return [prop("parent", "object", r)] if r is not None else None

    # Named markers at the centre of their cell, numbered in reading order
    # by column (left to right), so enemy_1 is the first one met. Enemies
    # placed from a template count with the enemy markers: "enemy:" ones stand
    # on their cell's bottom edge (their origin is at their feet), "flyer:"
    # ones hang at the centre of their cell.
    counters = {"enemy": 0, "checkpoint": 0}
    starts, exits = [], []
    for x in range(width):
        for y in range(height):
            kind = kind_at(x, y)
            cx, cy = (x + 0.5) * TILE_PX, (y + 0.5) * TILE_PX
            if kind == "start":
                starts.append((x, y))
                obj("sp0", cx, cy)
            elif kind == "exit":
                exits.append((x, y))
                obj("exit", cx, cy)
            elif kind == "enemy":
                counters[kind] += 1
                obj(f"{kind}_{counters[kind]}", cx, cy)
            elif kind == "checkpoint":
                # A working checkpoint (its flag and trigger), standing where a
                # marker would: the fighter comes back at the centre of the cell.
                counters[kind] += 1
                own = [b for r, b in border_ids if r == region_of(x)]
                obj(f"{kind}_{counters[kind]}", cx, cy, template="Checkpoint",
                    properties=[prop("SavePosition.Obj", "object", own[0])] if own else None)
            elif kind.startswith("item:"):
                # Pickups stand on their cell's bottom edge and are numbered per
                # template: Wishorb_1, Wishorb_2, ...
                template = kind[5:]
                counters[template] = counters.get(template, 0) + 1
                obj(f"{template}_{counters[template]}", cx, (y + 1) * TILE_PX, template=template)
            elif kind.startswith(("enemy:", "flyer:")):
                counters["enemy"] += 1
                feet = kind.startswith("enemy:")
                obj(f"enemy_{counters['enemy']}", cx, (y + 1) * TILE_PX if feet else cy,
                    template=kind.split(":", 1)[1], properties=in_region(x))
            elif kind.startswith("marker:"):
                obj(kind[7:], cx, cy)
    if len(starts) != 1:
        raise LayoutError(f"{layout_path}: needs exactly one start point, has {len(starts)}")
    if len(exits) != 1:
        raise LayoutError(f"{layout_path}: needs exactly one exit, has {len(exits)}")

    # Invisible walls just outside the left and right edges, reaching far above
    # the map, so that no jump leaves the level over its sides.
    above = 30
    for side, x_px in (("edge left", -TILE_PX), ("edge right", width * TILE_PX)):
        obj(side, x_px, -above * TILE_PX, TILE_PX, (height + above) * TILE_PX,
            [prop("collider", "string", "Ground-FX"), prop("tag", "string", "Ground")])

    dead = {(x, y) for y in range(height) for x in range(width) if kind_at(x, y) == "deadzone"}
    for i, (x, y, w, h) in enumerate(greedy_rects(dead), 1):
        obj(f"deadzone_{i}", x * TILE_PX, y * TILE_PX, w * TILE_PX, h * TILE_PX,
            [prop("collider", "string", "DeadZone"), prop("trigger", "bool", False)])

    layers.append({"draworder": "topdown", "id": next_id[0], "name": "markers", "objects": objects,
                   "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0})
    next_id[0] += 1

    tiles = []
    for i, n in enumerate(names):
        svg, w, h, pivot = tileset[n]
        rel = os.path.relpath(svg, out_dir).replace(os.sep, "/")
        # The sprite's pivot as the atlas declares it ("center" or "bottom" of the
        # image), so that a loader can stand the sprite where Tiled draws the image.
        tiles.append({"id": i, "image": rel, "imageheight": h, "imagewidth": w,
                      "properties": [prop("pivot", "string", pivot)]})
    tmj = {
        "compressionlevel": -1,
        "height": height,
        "infinite": False,
        "layers": layers,
        "nextlayerid": next_id[0],
        "nextobjectid": next_object[0],
        "orientation": "orthogonal",
        "properties": [prop("source", "string", os.path.relpath(layout_path, out_dir).replace(os.sep, "/"))],
        "renderorder": "right-down",
        "tiledversion": TILED_VERSION,
        "tileheight": TILE_PX,
        "tilesets": [{
            "columns": 0,
            "firstgid": 1,
            "grid": {"height": 1, "orientation": "orthogonal", "width": 1},
            "margin": 0,
            "name": tiles_name,
            "spacing": 0,
            "tilecount": len(tiles),
            "tileheight": max(t["imageheight"] for t in tiles),
            "tiles": tiles,
            "tilewidth": max(t["imagewidth"] for t in tiles),
        }],
        "tilewidth": TILE_PX,
        "type": "map",
        "version": "1.10",
        "width": width,
    }
    return render_json(tmj, width), name


def render_json(tmj, width):
    """JSON text with each tile layer's data written one map row per line."""
    rows = {}
    for layer in tmj["layers"]:
        if layer["type"] == "tilelayer":
            key = f"@@data{layer['id']}@@"
            d = layer["data"]
            rows[key] = ",\n".join(",".join(str(v) for v in d[i:i + width]) for i in range(0, len(d), width))
            layer["data"] = key
    text = json.dumps(tmj, indent=1, ensure_ascii=False)
    for key, body in rows.items():
        text = text.replace(f'"{key}"', "[\n" + body + "]")
    return text + "\n"


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("layouts", nargs="*", help="layout files (assets/levels/src/<name>.txt)")
    ap.add_argument("--all", action="store_true", help="every layout in assets/levels/src/")
    ap.add_argument("--out", help="output folder (default assets/levels/)")
    ap.add_argument("--tiles", help="the tiles atlas folder (atlas.json and SVGs); default: the layout's own")
    ap.add_argument("--check", action="store_true", help="write nothing; fail when a map differs from its layout")
    args = ap.parse_args(argv)

    layouts = list(args.layouts)
    if args.all:
        layouts += sorted(os.path.join(SRC_DIR, f) for f in os.listdir(SRC_DIR) if f.endswith(".txt"))
    if not layouts:
        ap.error("name a layout file or use --all")
    out_dir = args.out or OUT_DIR
    stale = []
    try:
        for layout in layouts:
            stem = os.path.splitext(os.path.basename(layout))[0]
            out_path = os.path.join(out_dir, stem + ".tmj")
            text, _ = build_map(layout, out_path, args.tiles)
            if args.check:
                try:
                    with open(out_path, encoding="utf-8") as f:
                        same = f.read() == text
                except FileNotFoundError:
                    same = False
                if not same:
                    stale.append(out_path)
                continue
            os.makedirs(out_dir, exist_ok=True)
            with open(out_path, "w", encoding="utf-8") as f:
                f.write(text)
            print(f"wrote {os.path.relpath(out_path)}")
    except (LayoutError, OSError, KeyError, ValueError) as e:
        print(f"make_map: {e}", file=sys.stderr)
        return 1
    if stale:
        for p in stale:
            print(f"make_map: {p} is out of date: run tools/levels/make_map.py --all", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
