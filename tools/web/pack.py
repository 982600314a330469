#!/usr/bin/env python3
"""Packs the web build: the game's files (what an installed copy holds) into
wishorb.data at /assets, the page's files beside wishorb.js and wishorb.wasm,
its icons drawn from icon.svg, and the service worker told which files make
this version. Prints the sizes a server sends (gzip, as the page is served)."""
import argparse
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

# The page's own files, copied as they are; the worker gets its list filled in.
PAGE_FILES = ["index.html", "page.css", "page.js", "manifest.webmanifest"]
ICON_SIZES = [192, 512]


def game_files(generated: Path, source: Path):
    """(file, path under /assets) for what the game reads, as CMake's install rules pick it."""
    for f in sorted(generated.rglob("*")):
        if f.is_file():
            yield f, f.relative_to(generated)
    for folder in ["anims", "templates"]:
        for f in sorted((source / folder).rglob("*")):
            if f.is_file():
                yield f, f.relative_to(source)
    for f in sorted((source / "scenes").rglob("*")):
        rel = f.relative_to(source)
        if f.is_file() and rel.parts[1] != "test":
            yield f, rel
    for f in sorted((source / "levels").glob("*.tmj")):
        yield f, f.relative_to(source)
    for f in sorted(source.glob("*.json")):
        yield f, f.relative_to(source)


def stage(out: Path, files):
    """Copies the files into web-stage/assets beside out, leaving unchanged ones alone; true when something changed."""
    root = out.parent / "web-stage" / "assets"
    wanted = set()
    changed = False
    for f, rel in files:
        target = root / rel
        wanted.add(target)
        data = f.read_bytes()
        if not target.exists() or target.read_bytes() != data:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
            changed = True
    if root.exists():
        for f in root.rglob("*"):
            if f.is_file() and f not in wanted:
                f.unlink()
                changed = True
    return root, changed


def gzipped(path: Path) -> int:
    return len(gzip.compress(path.read_bytes(), 9))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", type=Path, required=True)
    ap.add_argument("--page", type=Path, required=True)
    ap.add_argument("--generated", type=Path, required=True)
    ap.add_argument("--source", type=Path, required=True)
    ap.add_argument("--packager", type=Path, required=True)
    ap.add_argument("--rsvg", default="rsvg-convert")
    args = ap.parse_args()
    out = args.out
    if not (args.generated / "atlases").is_dir():
        sys.exit(f"pack.py: {args.generated} holds no built atlases: build that tree's assets first")

    root, changed = stage(out, game_files(args.generated, args.source))
    data, loader = out / "wishorb.data", out / "wishorb-data.js"
    if changed or not data.exists() or not loader.exists():
        subprocess.run([sys.executable, str(args.packager), str(data), "--preload", f"{root}@/assets",
                        f"--js-output={loader}", "--no-node"], check=True, stdout=subprocess.DEVNULL)

    for name in PAGE_FILES:
        shutil.copyfile(args.page / name, out / name)
    for size in ICON_SIZES:
        icon = out / f"icon-{size}.png"
        subprocess.run([args.rsvg, "-w", str(size), "-h", str(size), "-o", str(icon), str(args.page / "icon.svg")],
                       check=True)

    # The worker keeps these for play without a network; a new version (any
    # file changed) replaces the whole set at once.
    cached = ["./", "wishorb.js", "wishorb.wasm", "wishorb.data", "wishorb-data.js"] + PAGE_FILES + \
        [f"icon-{s}.png" for s in ICON_SIZES]
    digest = hashlib.sha256()
    for name in cached[1:]:
        digest.update((out / name).read_bytes())
    worker = (args.page / "sw.js").read_text()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(cached))
    (out / "sw.js").write_text(worker)

    sent = {name: gzipped(out / name) for name in ["wishorb.wasm", "wishorb.data", "wishorb.js", "wishorb-data.js"]}
    raw = {name: (out / name).stat().st_size for name in sent}
    for name in sent:
        print(f"  {name}: {raw[name]:,} bytes, {sent[name]:,} gzipped")
    total = sum(sent.values())
    print(f"  sent to a browser (gzip): {total:,} bytes ({total / 2**20:.2f} MiB)")
    (out / "sizes.json").write_text(json.dumps({"raw": raw, "gzip": sent, "total_gzip": total}, indent=1) + "\n")


if __name__ == "__main__":
    main()
