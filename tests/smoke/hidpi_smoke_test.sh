#!/usr/bin/env bash
# The real program on a screen of twice the density (QT_SCALE_FACTOR=2): the windows keep their
# layout at twice the size, a sprite shows its own sharp source drawn at twice the size (not its
# small picture blown up), and star points stay one layout pixel: 2 x 2 screen pixels.
# Usage: hidpi_smoke_test.sh PROGRAM X11_CLOSE OUTPUT_DIR PICTURES_DIR
set -euo pipefail
program=$1
closer=$2
out=$3
pictures=$4
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"
screen_size=1600x1000
start_x_server
# A calm world: no ship flies over the starbase that is compared.
game_arguments=(--seed "$calm_seed")
export QT_SCALE_FACTOR=2
start_game
wait_for_game_windows
main_geometry=$(geometry "$main")
[[ "$main_geometry" == *"X=46 Y=214 WIDTH=1240 "* ]] || fail "main window at $main_geometry"
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
top=$((214 + height - 914))

# Starbase 1 stands 50 twips right of and 100 below the player's sprite at 2400, 2280 in the
# view, whose inner area starts at 105 + 30, 735 + 30 twips: 163, 158 layout pixels in. It is
# waited for until the view is painted.
x=$((46 + 2 * (9 + 163)))
y=$((top + 2 * (51 + 158)))
/usr/bin/convert "$pictures/RB.png" -filter Triangle -resize 200% "$out/starbase-blown-up.png"
difference() {
  { /usr/bin/compare -metric RMSE "$out/starbase.png" "$1" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'
}
starbase_sharp() {
  shot hidpi
  /usr/bin/convert "$out/hidpi.png" -crop "102x92+$x+$y" +repage "$out/starbase.png"
  sharp=$(difference "$pictures/RB@2x.png")
  holds "$sharp < 0.02"
}
wait_until 5 "the starbase never showed as its sharp source" starbase_sharp
blurred=$(difference "$out/starbase-blown-up.png")
echo "starbase against its sharp source: $sharp, against its small picture blown up: $blurred"
holds "$sharp * 3 < $blurred" || fail "the starbase looks no sharper than a blown-up picture"

# Star points: white blobs of 2 x 2 screen pixels in the view.
view_x=$((46 + 2 * 9))
view_y=$((top + 2 * 51))
sizes=$(/usr/bin/convert "$out/hidpi.png" -crop "$((2 * 374))x$((2 * 368))+$view_x+$view_y" +repage \
  -fill black +opaque white -define connected-components:verbose=true \
  -connected-components 8 null: | awk '$NF == "srgb(255,255,255)" { split($2, box, "+"); print box[1] }' | sort | uniq -c |
  sort -rn | head -n 1 | awk '{ print $2 }')
echo "the most common star point: $sizes screen pixels"
[[ "$sizes" == "2x2" ]] || fail "star points are not 2 x 2 screen pixels: $sizes"

close_and_expect_end "$main"
echo "hidpi smoke test passed"
