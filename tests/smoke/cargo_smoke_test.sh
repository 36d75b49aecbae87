#!/usr/bin/env bash
# Trading in the real program, as a player does it: fly to planet 1, double-click it, beam the
# medical supplies down with the down arrow; find a ship by its red point on the chart, fly to
# it, double-click it and buy from it; close the Trade dialog; close the game. Every window's
# frame stands where the layout places it, with or without a window manager (run it with
# window_manager=openbox for one); a dialog's frame has a close button only.
# Usage: cargo_smoke_test.sh PROGRAM X11_CLOSE OUTPUT_DIR
set -euo pipefail
program=$1
closer=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"
start_x_server
# A calm world: no ship of a race at war fires on the player, which would block the game for
# 500 ms a shot while the test flies and trades.
game_arguments=(--seed "$calm_seed")
start_window_manager
start_game
wait_for_game_windows

# The main window's frame at its place, and the Sensors window's 8 pixels right of it, as high
# as its layout says.
expect_frame_at "main window" "$main" "23 107"
read -r _ _ main_width _ <<< "$(frame_box "$main")"
expect_frame_at "Sensors window" "$sensors" "$((23 + main_width + 8)) 112"
read -r main_x main_y _ height <<< "$(client_box "$main")"
top=$((main_y + height - 457))
# The view's inner area and the chart's inner area on the screen.
view_x=$((main_x + 9))
view_y=$((top + 51))
chart_x=$((main_x + 394))
chart_y=$((top + 34))
# The player's sprite stands at (160, 152) of the view; one chart pixel is 600 world twips, and
# the chart's pixel 104 holds world 0 to 599 (its centre is 1567.5 twips in, at scale 40).
player_left=160
player_top=152

# Waits for a window of a title, for at most 5 s; prints its id.
wait_for_window() {
  local id="" since
  since=$(now)
  while [[ -z "$id" ]] && holds "$(now) - $since < 5"; do
    id=$(windows_named "$1" | head -n 1)
  done
  echo "$id"
}
# Fails unless a window is a utility window that asks to stay out of the task bar and, under a
# window manager, may be closed but neither minimized nor maximized.
tool_window() {
  local properties actions
  properties=$(xprop -id "$1" _NET_WM_WINDOW_TYPE _NET_WM_STATE)
  [[ "$properties" == *_NET_WM_WINDOW_TYPE_UTILITY* ]] || fail "not a tool window: $properties"
  [[ "$properties" == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "in the task bar: $properties"
  [[ -n "${wm:-}" ]] || return 0
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  [[ "$actions" == *_NET_WM_ACTION_CLOSE* && "$actions" != *MINIMIZE* &&
    "$actions" != *MAXIMIZE* ]] || fail "not a close button only: $actions"
}
# Fails unless, under a window manager, a dialog's title bar on a screenshot ends in a close
# button with nothing beside it where openbox would draw the maximize and minimize buttons.
close_button_only() {
  [[ -n "${wm:-}" ]] || return 0
  local x y width right
  read -r x y width _ <<< "$(frame_box "$2")"
  right=$((x + width))
  (($(dark_pixels "$1" "16x12+$((right - 18))+$((y + 4))") > 10)) || fail "no close button"
  (($(dark_pixels "$1" "40x12+$((right - 60))+$((y + 4))") == 0)) ||
    fail "buttons beside the close button"
}
# How many pixels of a screenshot's rectangle are dark (text).
dark_pixels() {
  /usr/bin/convert "$out/$1.png" -crop "$2" +repage -colorspace gray -threshold 40% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The bounding box (WxH+X+Y, in the crop) of the pixels near one colour in a screenshot's
# rectangle (a selection's highlight is a slight gradient).
box_of_colour() {
  /usr/bin/convert "$out/$1.png" -crop "$2" +repage -fuzz 12% -fill black +opaque "$3" \
    -fill white -opaque "$3" -format '%@' info:
}
# Saves the light text of a list's selected row under a name, trimmed to its letters; fails
# when no whole row of the list is highlighted.
selected_row_text() {
  local box list_width list_x list_y height
  box=$(box_of_colour "$1" "$2" "$selection")
  list_width=${2%%x*}
  list_x=$(cut -d+ -f2 <<< "$2")
  list_y=$(cut -d+ -f3 <<< "$2")
  [[ "$box" == "${list_width}x"*+0+* ]] || fail "no selected row in the list at $2 ($box)"
  height=$(cut -dx -f2 <<< "${box%%+*}")
  /usr/bin/convert "$out/$1.png" -crop "120x$height+$list_x+$((list_y + ${box##*+}))" +repage \
    -colorspace gray -threshold 80% -trim +repage "$out/$3.png"
}

# The keyboard goes to the helm once the player clicks the view. (On a bare X server the game
# does not always have the keyboard at the start; a click on an empty part of the view gives
# it to the main window, as it would for a player.)
xdotool mousemove $((view_x + 300)) $((view_y + 40)) click 1

# Planet 1 lies at (5000, 50): heading right at warp 10, one thrust of 2000 brings it into view,
# 3000 to the right of the player.
xdotool key Right Right F1 Up
planet_left=$((view_x + player_left + 200))
planet_top=$((view_y + player_top + 3))
wait_until 5 "planet 1 not in view" planet_shows_at "$planet_left" "$planet_top"

# A double-click on it opens the Planet dialog at its place, with the hold and the planet's
# cargo in its lists and the planet's picture.
xdotool mousemove $((planet_left + 6)) $((planet_top + 60)) click --repeat 2 --delay 60 1
planet_dialog=$(wait_for_window Planet)
[[ -n "$planet_dialog" ]] || fail "no Planet dialog after a double-click on planet 1"
expect_frame_at "Planet dialog" "$planet_dialog" "381 322"
read -r planet_x planet_y planet_width planet_height <<< "$(client_box "$planet_dialog")"
((planet_width == 335 && planet_height == 161)) ||
  fail "Planet dialog's client area $planet_width x $planet_height"
# A tool window that keeps out of the task bar.
tool_window "$planet_dialog"
hold_list="158x41+$((planet_x + 92))+$((planet_y + 29))"
planet_list="140x41+$((planet_x + 92))+$((planet_y + 78))"
planet_dialog_filled() {
  shot planet-dialog
  (($(dark_pixels planet-dialog "$hold_list") > 20)) || return 1
  (($(dark_pixels planet-dialog "$planet_list") > 60)) || return 1
  picture=$(/usr/bin/convert "$out/planet-dialog.png" \
    -crop "80x80+$((planet_x + 7))+$((planet_y + 14))" +repage \
    -format '%[fx:standard_deviation]' info:)
  holds "$picture > 0.05"
}
wait_until 5 "the Planet dialog's lists or picture stayed empty" planet_dialog_filled
close_button_only planet-dialog "$planet_dialog"

# The double-click gave the dialog the keyboard: the Down key selects "Medical supplies", the
# hold's only entry, and the helm hears nothing (a reverse thrust would move every star).
xdotool key Down
wait_until 5 "Down selected nothing in the hold list" \
  pixel_not hold-selected $((planet_x + 239)) $((planet_y + 31)) "255,255,255"
stars="150x140+$view_x+$view_y"
kept=$(/usr/bin/convert "$out/planet-dialog.png" "$out/hold-selected.png" -crop "$stars" \
  +repage -fill black +opaque white -compose multiply -composite -format '%[fx:int(mean*w*h)]' \
  info:)
seen=$(/usr/bin/convert "$out/planet-dialog.png" -crop "$stars" +repage -fill black \
  +opaque white -format '%[fx:int(mean*w*h)]' info:)
((seen >= 3 && kept == seen)) || fail "the stars moved: $kept of $seen stayed"
selection=$(/usr/bin/convert "$out/hold-selected.png" \
  -format "%[pixel:p{$((planet_x + 239)),$((planet_y + 31))}]" info:)
selected_row_text hold-selected "$hold_list" medical-supplies
# The down arrow beams it down: the hold list empties, and the planet's list ends with it.
xdotool mousemove $((planet_x + 270)) $((planet_y + 56)) click 1
hold_emptied() {
  shot beamed-down
  (($(dark_pixels beamed-down "$hold_list") == 0))
}
wait_until 5 "the hold list still shows an entry" hold_emptied
# The last entry of the planet's list, selected with the keyboard: a click selects the entry
# under it and gives the list the keyboard, End selects the last one.
xdotool mousemove $((planet_x + 139)) $((planet_y + 81)) click 1
wait_until 5 "the click selected nothing in the planet's list" \
  pixel_not planet-list-click $((planet_x + 219)) $((planet_y + 82)) "255,255,255"
xdotool key End
last_entry_selected() {
  shot planet-list-end
  selected_row_text planet-list-end "$planet_list" last-entry
  differing=$(compare -metric AE "$out/medical-supplies.png" "$out/last-entry.png" null: 2>&1 || true)
  [[ "$differing" == 0 ]]
}
wait_until 5 "the planet's last entry is not \"Medical supplies\"" last_entry_selected
echo "\"Medical supplies\" beamed down"

# The helm has its keys again once the player clicks the view.
xdotool mousemove $((view_x + 40)) $((view_y + 40)) click 1

# Find a ship as a player does: its red point on the chart. Fly towards the nearest one at
# warp 10 until it is in view, then double-click its sprite.
player_x=2000
player_y=0
heading=2
# Grabs a part of the screen under a name: the chart or the view.
grab() { import -window root -crop "$2" +repage "$out/$1.png"; }
chart_area="205x205+$chart_x+$chart_y"
view_area="374x368+$view_x+$view_y"
# The world offset "dx dy" of the ship nearest the player, from the red points of the chart.
nearest_ship() {
  /usr/bin/convert "$out/$1.png" txt:- | awk -F'[ ,:()]+' -v px="$player_x" -v py="$player_y" '
    /#FF0000/ { dx = ($1 - 104) * 600 - px; dy = ($2 - 104) * 600 - py; d = dx * dx + dy * dy
      if (best == "" || d < best) { best = d; out = dx " " dy } }
    END { if (out != "") print out }'
}
# The centre "x y" (in the view) of the blob of a ship's size nearest a point of the view,
# within reach. Stars are single white pixels, the starbase is larger, and the player's own
# sprite is left out.
blob_near() {
  /usr/bin/convert "$out/$1.png" -fill black -opaque white -threshold 5% \
    -define connected-components:verbose=true -define connected-components:area-threshold=40 \
    -connected-components 8 null: |
    awk -v x="$2" -v y="$3" -v reach="$4" -v px="$player_left" -v py="$player_top" '
      $5 == "srgb(255,255,255)" { split($3, c, ","); split($2, b, "[x+]")
        own = c[1] >= px && c[1] < px + 32 && c[2] >= py && c[2] < py + 32
        d = (c[1] - x) ^ 2 + (c[2] - y) ^ 2
        if (b[1] <= 45 && b[2] <= 45 && !own && d < reach ^ 2 && (best == "" || d < best)) {
          best = d; out = int(c[1]) " " int(c[2]) } }
      END { if (out != "") print out }'
}
# Turns towards a world offset and thrusts, once for each 2000 twips of the way, up to three
# times.
thrust_towards() {
  local goal thrusts
  read -r goal thrusts < <(awk -v dx="$1" -v dy="$2" 'BEGIN {
    best = -1e18
    for (h = 0; h < 8; h++) { a = h * 45 * 3.14159 / 180; p = dx * sin(a) - dy * cos(a)
      if (p > best) { best = p; out = h } }
    n = int(best / 2000); print out, (n < 1 ? 1 : n > 3 ? 3 : n) }')
  while ((heading != goal)); do
    if (((goal - heading + 8) % 8 <= 4)); then
      xdotool key Right
      heading=$(((heading + 1) % 8))
    else
      xdotool key Left
      heading=$(((heading + 7) % 8))
    fi
  done
  for _ in $(seq "$thrusts"); do
    xdotool key Up
    read -r player_x player_y < <(awk -v x="$player_x" -v y="$player_y" -v h="$heading" 'BEGIN {
      a = h * 45 * 3.14159 / 180; printf "%.3f %.3f\n", x + 2000 * sin(a), y - 2000 * cos(a) }')
  done
}

trade_dialog=""
for attempt in $(seq 80); do
  grab chart "$chart_area"
  ship=$(nearest_ship chart)
  [[ -n "$ship" ]] || fail "no ship on the chart"
  read -r dx dy <<< "$ship"
  if holds "$dx > 2400 || $dx < -2400 || $dy > 2400 || $dy < -2400"; then
    thrust_towards "$dx" "$dy"
    sleep 0.15
    continue
  fi
  # In view: its sprite lies near where its chart point says. Two looks tell where it is going,
  # so that the double-click lands where it will be.
  t1=$(now)
  grab view1 "$view_area"
  first=$(blob_near view1 "$(calc "int($player_left + 15 + $dx / 15)")" \
    "$(calc "int($player_top + 15 + $dy / 15)")" 70)
  # Not found (behind the player's own sprite, or the chart point misled): close in.
  [[ -n "$first" ]] || { thrust_towards "$dx" "$dy"; continue; }
  t2=$(now)
  grab view2 "$view_area"
  second=$(blob_near view2 $first 100)
  [[ -n "$second" ]] || continue
  read -r aim_x aim_y < <(awk -v p="$first $second" -v t1="$t1" -v t2="$t2" -v t3="$(now)" '
    BEGIN { split(p, c, " "); vx = (c[3] - c[1]) / (t2 - t1); vy = (c[4] - c[2]) / (t2 - t1)
      ahead = t3 - t2 + 0.1; printf "%d %d\n", c[3] + vx * ahead, c[4] + vy * ahead }')
  aim_x=$((view_x + aim_x))
  aim_y=$((view_y + aim_y))
  # Not where the Planet dialog covers the view, nor beyond the view's edges: close in.
  if ((aim_x >= 381 && aim_y >= 322)) || ((aim_x < view_x + 5 || aim_x > view_x + 369)) ||
    ((aim_y < view_y + 5 || aim_y > view_y + 363)); then
    thrust_towards "$dx" "$dy"
    continue
  fi
  xdotool mousemove "$aim_x" "$aim_y" click --repeat 2 --delay 60 1
  trade_dialog=$(wait_for_window Trade)
  [[ -n "$trade_dialog" ]] && break
  # Missed: a click on the view gives the helm its keys back for the next try.
  xdotool mousemove $((view_x + 40)) $((view_y + 40)) click 1
done
[[ -n "$trade_dialog" ]] || fail "no Trade dialog after $attempt tries"
echo "Trade dialog opened after $attempt tries, the player at ($player_x, $player_y)"
expect_frame_at "Trade dialog" "$trade_dialog" "114 324"
read -r trade_x trade_y trade_width trade_height <<< "$(client_box "$trade_dialog")"
((trade_width == 359 && trade_height == 135)) ||
  fail "Trade dialog's client area $trade_width x $trade_height"
tool_window "$trade_dialog"
ship_list="170x90+$((trade_x + 184))+$((trade_y + 9))"
own_list="170x90+$((trade_x + 2))+$((trade_y + 9))"
ship_list_filled() {
  shot trade-dialog
  (($(dark_pixels trade-dialog "$ship_list") > 100))
}
wait_until 5 "the ship's list is empty" ship_list_filled
close_button_only trade-dialog "$trade_dialog"
(($(dark_pixels trade-dialog "$own_list") == 0)) || fail "the hold list is not empty"

# Buy the ship's first entry, once selected: it shows in the hold lists of both dialogs.
xdotool mousemove $((trade_x + 226)) $((trade_y + 14)) click 1
wait_until 5 "the click selected nothing in the ship's list" \
  pixel_not ship-entry $((trade_x + 332)) $((trade_y + 14)) "255,255,255"
xdotool mousemove $((trade_x + 312)) $((trade_y + 119)) click 1
# A window manager raised the main window over the Planet dialog at the last click on the
# view: the player brings the dialog up again to see its hold list.
if [[ -n "${wm:-}" ]]; then
  xdotool windowactivate --sync "$planet_dialog" || fail "could not bring the Planet dialog up"
fi
bought() {
  shot bought
  (($(dark_pixels bought "$own_list") > 20)) && (($(dark_pixels bought "$hold_list") > 20))
}
wait_until 5 "the bought item is not in the hold lists of both dialogs" bought
/usr/bin/convert "$out/bought.png" -crop 800x480+10+100 +repage "$out/trading.png"

# Closing the Trade dialog destroys it; the game goes on.
"$closer" "$trade_dialog" || fail "could not send the close request"
trade_dialog_gone() { [[ -z "$(windows_named Trade)" ]]; }
wait_until 10 "the Trade dialog is still shown" trade_dialog_gone
kill -0 "$game" 2> /dev/null || fail "closing the Trade dialog ended the program"
[[ -n "$(windows_named Planet)" ]] || fail "the Planet dialog went with the Trade dialog"

close_and_expect_end "$main"
echo "cargo smoke test passed"
