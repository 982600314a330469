#!/usr/bin/env python3
"""Renders SVG sprites with rsvg-convert and packs them into one PNG atlas.

Writes <out>/<name>.webp and <out>/<name>.json:
  {"image": "<name>.webp", "pixelsPerUnit": 100,
   "sprites": {"<sprite>": {"rect": [x, y, w, h], "pivot": [px, py]}}}
rect is in atlas pixels (origin top-left); pivot is in pixels from the
sprite's own top-left corner.

A manifest (assets/art/<atlas>/atlas.json) lists the sprites:
  {"trim": true, "padding": 2, "extrude": 0,
   "sprites": {"<sprite>": {"file": "x.svg", "pivot": "center" | "bottom" | [x, y],
                            "trim": (atlas default), "extrude": (atlas default)}}}
pivot is given in the SVG's own pixels; trimming moves it with the sprite.
Trimmed sprites are never extruded.

The atlas is palette-quantised with pngquant where that keeps its quality
(a fraction of the size, no difference at the sizes the game draws); an atlas
that would lose quality stays full colour. The result is stored as lossless
WebP: the same pixels in a sixth less than PNG, and read as fast.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

PIXELS_PER_UNIT = 100
MAX_SIDE = 4096
# pngquant's floor and ceiling; below the floor it leaves the picture alone.
QUANT_QUALITY = "80-100"
QUANT_TOO_LOW = 99
QUANT_NOT_SMALLER = 98


class ArtError(Exception):
    """A source problem; the message names the atlas, the entry and the file."""


def render_svg(svg_path, png_path, atlas, entry):
    """Renders one SVG file to PNG; a missing or broken file is an ArtError."""
    if not os.path.isfile(svg_path):
        raise ArtError(f"atlas '{atlas}', sprite '{entry}': source {svg_path} is missing")
    # rsvg-convert is lenient with some malformed input; parse first so that
    # a broken file is reported as such, not drawn half.
    try:
        ET.parse(svg_path)
    except ET.ParseError as e:
        raise ArtError(f"atlas '{atlas}', sprite '{entry}': {svg_path} is not valid SVG: {e}")
    proc = subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path, svg_path],
                          capture_output=True, text=True)
    if proc.returncode != 0 or not os.path.isfile(png_path):
        raise ArtError(f"atlas '{atlas}', sprite '{entry}': rsvg-convert failed on {svg_path}: "
                       f"{proc.stderr.strip()}")


def resolve_pivot(pivot, width, height, atlas, entry):
    if pivot in (None, "center"):
        return (width / 2.0, height / 2.0)
    if pivot == "bottom":
        return (width / 2.0, float(height))
    if isinstance(pivot, list) and len(pivot) == 2 and all(isinstance(v, (int, float)) for v in pivot):
        return (float(pivot[0]), float(pivot[1]))
    raise ArtError(f"atlas '{atlas}', sprite '{entry}': bad pivot {pivot!r} "
                   "(use \"center\", \"bottom\" or [x, y])")


def shelf_pack(sizes, width):
    """Places boxes (w, h) on shelves of the given width, tallest first.
    Returns ({index: (x, y)}, height) or None when a box is wider than the row."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    places = {}
    x = y = shelf_h = 0
    for i in order:
        w, h = sizes[i]
        if w > width:
            return None
        if x + w > width:
            y += shelf_h
            x = shelf_h = 0
        places[i] = (x, y)
        x += w
        shelf_h = max(shelf_h, h)
    return places, y + shelf_h


def choose_layout(sizes):
    """Tries power-of-two widths; keeps the squarest layout, then the smallest."""
    best = None
    for width in (128, 256, 512, 1024, 2048, 4096):
        packed = shelf_pack(sizes, width)
        if packed is None:
            continue
        places, height = packed
        if height > MAX_SIDE:
            continue
        height = max(4, (height + 3) // 4 * 4)
        key = (max(width, height), width * height)
        if best is None or key < best[0]:
            best = (key, width, height, places)
    if best is None:
        raise ArtError(f"sprites do not fit an atlas of {MAX_SIDE}x{MAX_SIDE}")
    return best[1], best[2], best[3]


def extrude_into(atlas_img, img, x, y, n):
    """Repeats the sprite's edge pixels n times around it, so that filtering at
    a tile's border never blends in the transparent gap (no seams between tiles)."""
    w, h = img.size
    for i in range(1, n + 1):
        atlas_img.paste(img.crop((0, 0, w, 1)), (x, y - i))
        atlas_img.paste(img.crop((0, h - 1, w, h)), (x, y + h - 1 + i))
    for i in range(1, n + 1):
        col_l = atlas_img.crop((x, y - n, x + 1, y + h + n))
        col_r = atlas_img.crop((x + w - 1, y - n, x + w, y + h + n))
        atlas_img.paste(col_l, (x - i, y - n))
        atlas_img.paste(col_r, (x + w - 1 + i, y - n))


def quantise_png(path, atlas):
    """Rewrites the PNG with a palette when pngquant keeps its quality; else leaves it."""
    pngquant = shutil.which("pngquant")
    if not pngquant:
        raise ArtError(f"atlas '{atlas}': pngquant is missing (Debian package pngquant; tools/setup installs it)")
    # One thread: the build packs several atlases at once, and pngquant's
    # threads mostly wait on each other (about ten times the CPU for the same file).
    env = dict(os.environ, OMP_NUM_THREADS="1")
    proc = subprocess.run([pngquant, f"--quality={QUANT_QUALITY}", "--speed", "3", "--skip-if-larger",
                           "--strip", "--force", "--output", path, "--", path],
                          capture_output=True, text=True, env=env)
    if proc.returncode in (0, QUANT_TOO_LOW, QUANT_NOT_SMALLER):
        return proc.returncode == 0
    raise ArtError(f"atlas '{atlas}': pngquant failed on {path} (exit {proc.returncode}): {proc.stderr.strip()}")


def save_webp(png_path, webp_path):
    """The PNG's pixels, every one kept. Fully see-through ones are black, as
    rendered: filtering at a sprite's edge mixes their colour in, and pngquant
    gives them the palette's own."""
    with Image.open(png_path) as im:
        rgba = im.convert("RGBA")
    clear = rgba.getchannel("A").point(lambda a: 255 if a == 0 else 0)
    rgba.paste((0, 0, 0, 0), mask=clear)
    rgba.save(webp_path, format="WEBP", lossless=True, quality=100, method=4, exact=True)


def pack_atlas(name, sprites, out_dir, work_dir, trim=True, padding=2, extrude=0, jobs=2):
    """sprites: {sprite: {"file": absolute svg path, "pivot": ..., ["trim"], ["extrude"]}}."""
    if not sprites:
        raise ArtError(f"atlas '{name}' has no sprites")
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(work_dir, exist_ok=True)
    names = sorted(sprites)

    def render(entry):
        png = os.path.join(work_dir, entry.replace("/", "_") + ".png")
        render_svg(sprites[entry]["file"], png, name, entry)
        with Image.open(png) as im:
            return im.convert("RGBA")

    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        images = list(pool.map(render, names))

    items = []
    for entry, img in zip(names, images):
        pw, ph = img.size
        sprite_def = sprites[entry]
        px, py = resolve_pivot(sprite_def.get("pivot"), pw, ph, name, entry)
        cut = bool(sprite_def.get("trim", trim))
        if cut:
            box = img.getchannel("A").getbbox() or (0, 0, 1, 1)
            img = img.crop(box)
            px -= box[0]
            py -= box[1]
        grow = 0 if cut else int(sprite_def.get("extrude", extrude))
        items.append((entry, img, (px, py), grow))

    sizes = [(img.size[0] + 2 * grow + padding, img.size[1] + 2 * grow + padding)
             for _, img, _, grow in items]
    width, height, places = choose_layout(sizes)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    table = {}
    for i, (entry, img, (px, py), grow) in enumerate(items):
        x, y = places[i][0] + grow, places[i][1] + grow
        sheet.paste(img, (x, y))
        if grow:
            extrude_into(sheet, img, x, y, grow)
        table[entry] = {"rect": [x, y, img.size[0], img.size[1]],
                        "pivot": [round(px, 2), round(py, 2)]}

    png_path = os.path.join(work_dir, name + ".sheet.png")  # apart from the sprites rendered there
    webp_path = os.path.join(out_dir, name + ".webp")
    json_path = os.path.join(out_dir, name + ".json")
    # Write to temporary names first so that a failed run leaves no half atlas
    # that a later build would take as up to date.
    sheet.save(png_path, format="PNG")
    quantise_png(png_path, name)
    save_webp(png_path, webp_path + ".tmp")
    with open(json_path + ".tmp", "w") as f:
        json.dump({"image": name + ".webp", "pixelsPerUnit": PIXELS_PER_UNIT, "sprites": table},
                  f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(webp_path + ".tmp", webp_path)
    os.replace(json_path + ".tmp", json_path)
    stale = os.path.join(out_dir, name + ".png")  # the atlas as earlier builds wrote it
    if os.path.exists(stale):
        os.remove(stale)
    return table


def load_manifest(path, name):
    try:
        with open(path) as f:
            data = json.load(f)
    except FileNotFoundError:
        raise ArtError(f"atlas '{name}': manifest {path} is missing")
    except json.JSONDecodeError as e:
        raise ArtError(f"atlas '{name}': manifest {path} is not valid JSON: {e}")
    base = os.path.dirname(os.path.abspath(path))
    sprites = {}
    for entry, sprite_def in data.get("sprites", {}).items():
        if not isinstance(sprite_def, dict) or "file" not in sprite_def:
            raise ArtError(f"atlas '{name}', sprite '{entry}' in {path}: needs a \"file\"")
        sprites[entry] = dict(sprite_def, file=os.path.join(base, sprite_def["file"]))
    return data, sprites


def self_test():
    """Packs a few generated sprites and checks rects, pivots and the errors."""
    with tempfile.TemporaryDirectory() as tmp:
        def svg(fname, w, h, body):
            p = os.path.join(tmp, fname)
            with open(p, "w") as f:
                f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{body}</svg>')
            return p
        # A 40x60 canvas with a 20x30 box at (10, 20): trimming moves the pivot.
        sprites = {
            "a": {"file": svg("a.svg", 40, 60, '<rect x="10" y="20" width="20" height="30" fill="red"/>'),
                  "pivot": "bottom"},
            "b": {"file": svg("b.svg", 100, 100, '<rect width="100" height="100" fill="blue"/>'),
                  "pivot": "center"},
            "c": {"file": svg("c.svg", 30, 30, '<circle cx="15" cy="15" r="15" fill="green"/>'),
                  "pivot": [15, 30]},
        }
        table = pack_atlas("t", sprites, tmp, os.path.join(tmp, "w"), trim=True, padding=2)
        assert table["a"]["rect"][2:] == [20, 30], table["a"]
        assert table["a"]["pivot"] == [10.0, 40.0], table["a"]
        assert table["b"]["pivot"] == [50.0, 50.0], table["b"]
        rects = [v["rect"] for v in table.values()]
        for i, r in enumerate(rects):
            for s in rects[i + 1:]:
                overlap = (r[0] < s[0] + s[2] and s[0] < r[0] + r[2] and
                           r[1] < s[1] + s[3] and s[1] < r[1] + r[3])
                assert not overlap, (r, s)
        with Image.open(os.path.join(tmp, "w", "t.sheet.png")) as im:
            assert im.mode == "P", im.mode  # few colours: quantised, and exactly
            quantised = list(im.convert("RGBA").getdata())
        with Image.open(os.path.join(tmp, "t.webp")) as im:
            stored = im.convert("RGBA")
        # Stored without loss, and what can't be seen is black as rendered.
        assert list(stored.getdata()) == [q if q[3] else (0, 0, 0, 0) for q in quantised]
        x, y, w, h = table["b"]["rect"]
        assert stored.getpixel((x + 5, y + 5)) == (0, 0, 255, 255)
        # Noise has no palette that keeps its quality: it stays full colour.
        noise = os.path.join(tmp, "noise.png")
        Image.frombytes("RGBA", (64, 64), os.urandom(64 * 64 * 4)).save(noise)
        before = open(noise, "rb").read()
        assert not quantise_png(noise, "n")
        assert open(noise, "rb").read() == before
        with open(os.path.join(tmp, "t.json")) as f:
            doc = json.load(f)
        assert doc["image"] == "t.webp" and doc["pixelsPerUnit"] == 100

        # Tiles: extruded edges fill the gap next to the sprite.
        table = pack_atlas("x", {"b": sprites["b"]}, tmp, os.path.join(tmp, "w"),
                           trim=False, padding=2, extrude=2)
        with Image.open(os.path.join(tmp, "x.webp")) as im:
            x, y, _, _ = table["b"]["rect"]
            assert im.convert("RGBA").getpixel((x - 1, y - 1)) == (0, 0, 255, 255)

        for bad, expect in ((os.path.join(tmp, "nope.svg"), "is missing"),
                            (svg("broken.svg", 10, 10, "<rect"), "not valid SVG")):
            try:
                pack_atlas("t", {"oops": {"file": bad}}, tmp, os.path.join(tmp, "w"))
            except ArtError as e:
                assert "'oops'" in str(e) and bad in str(e) and expect in str(e), str(e)
            else:
                raise AssertionError("a bad source must fail the atlas")
    print("pack.py self-test passed")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--manifest")
    ap.add_argument("--name")
    ap.add_argument("--out")
    ap.add_argument("--work")
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args()
    try:
        if args.self_test:
            self_test()
            return 0
        if not (args.manifest and args.name and args.out and args.work):
            ap.error("--manifest, --name, --out and --work are required")
        data, sprites = load_manifest(args.manifest, args.name)
        pack_atlas(args.name, sprites, args.out, args.work,
                   trim=bool(data.get("trim", False)), padding=int(data.get("padding", 2)),
                   extrude=int(data.get("extrude", 0)))
    except ArtError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
