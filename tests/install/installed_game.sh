#!/usr/bin/env bash
# The game as `cmake --install` lays it out: installs BUILD_DIR into a temporary prefix, moves
# the prefix elsewhere (the program finds its data beside itself, wherever that is), checks the
# files a Linux desktop expects, and plays a scripted level with the installed program, which
# must report the prefix's share/wardshift as the folder its data comes from, not the source tree.
set -euo pipefail
build="$1"
script="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" > /dev/null
mv "$work/prefix" "$work/moved"
p="$work/moved"
for f in bin/wardshift share/wardshift/scenes/engine.json share/wardshift/scenes/home.json \
         share/wardshift/scenes/hospital2_gameplay.json share/wardshift/config/settings.json \
         share/applications/wardshift.desktop share/icons/hicolor/scalable/apps/wardshift.svg; do
  [ -e "$p/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ -x "$p/bin/wardshift" ] || { echo "bin/wardshift is not a program"; exit 1; }
[ ! -e "$p/share/wardshift/scenes/gen" ] || { echo "the scene generators were installed"; exit 1; }
grep -qx 'Exec=wardshift' "$p/share/applications/wardshift.desktop"
grep -qx 'Icon=wardshift' "$p/share/applications/wardshift.desktop"
cp "$script" "$work/play.txt"
cd "$work"
out="$(env -u WARDSHIFT_ROOT "$p/bin/wardshift" --headless --script play.txt --data-dir "$work/data" --fresh-data)" \
  || { echo "$out"; exit 1; }
echo "$out"
grep -qxF "root: $p/share/wardshift" <<< "$out" || { echo "the installed program did not take its data from $p/share/wardshift"; exit 1; }
