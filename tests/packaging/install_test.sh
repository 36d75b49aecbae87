#!/usr/bin/env bash
# The installed game: `cmake --install` to a fresh prefix lays out the program, its sounds and
# pictures, the menu entry, the icons and the software centre's description the way Linux
# desktops expect, and the desktop's own validators accept them.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" > /dev/null
for file in bin/quorvane \
  share/quorvane/start.wav share/quorvane/Opening.wav "share/quorvane/tea, earl Gray, Hot.wav" \
  share/quorvane/pictures/startup.png share/quorvane/pictures/startup@2x.png \
  share/applications/org.quorvane.Quorvane.desktop \
  share/metainfo/org.quorvane.Quorvane.metainfo.xml; do
  [[ -f "$prefix/$file" ]] || fail "missing $file"
done
[[ -x "$prefix/bin/quorvane" ]] || fail "the program is not executable"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quorvane.png"
  [[ -f "$icon" ]] || fail "missing the ${size} pixel icon"
  [[ "$(identify -format '%wx%h' "$icon")" == "${size}x${size}" ]] || fail "icon $size is $(identify -format '%wx%h' "$icon")"
done
# Nothing of the game lies beside the program once installed.
[[ -z "$(find "$prefix/bin" -name '*.wav' -o -name '*.png')" ]] ||
  fail "sounds or pictures installed into bin"
[[ "$(find "$prefix/share/quorvane/pictures" -name '*.png' | wc -l)" -eq \
  "$(find "$(dirname "$0")/../../assets/pictures" -name '*.png' | wc -l)" ]] ||
  fail "not every picture installed"

desktop-file-validate "$prefix/share/applications/org.quorvane.Quorvane.desktop"
grep -qx 'Exec=quorvane' "$prefix/share/applications/org.quorvane.Quorvane.desktop" ||
  fail "the menu entry does not start quorvane"
grep -qx 'Icon=quorvane' "$prefix/share/applications/org.quorvane.Quorvane.desktop" ||
  fail "the menu entry does not show the icon"
appstreamcli validate --no-net "$prefix/share/metainfo/org.quorvane.Quorvane.metainfo.xml"
echo "install test passed"
