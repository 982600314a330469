#!/usr/bin/env bash
# An installed folder runs level 1 after it is moved, finding its assets beside
# the executable; moved away, the assets are found through WISHORB_ASSETS.
# usage: moved_install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset WISHORB_ASSETS

"$cmake" --install "$build" --prefix "$tmp/installed" >/dev/null
mv "$tmp/installed" "$tmp/moved"
cd "$tmp"
run() { "$tmp/moved/bin/wishorb" --headless --scene level1 --frames 60 --dump "$tmp/dump.json"; }

run
grep -q '"name": *"level1"' "$tmp/dump.json" || { echo "the dump is not of level1" >&2; exit 1; }

mv "$tmp/moved/share/wishorb/assets" "$tmp/elsewhere"
rc=0
run 2>/dev/null || rc=$?
if ((rc != 1)); then
  echo "without its assets level1 should fail to load (exit 1), not exit $rc" >&2
  exit 1
fi
WISHORB_ASSETS="$tmp/elsewhere" run
