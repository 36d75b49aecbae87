#!/usr/bin/env bash
# The windows of the real program under the window manager of a desktop (window_manager=mutter,
# kwin, xfwm4, metacity or openbox on X11; mutter-wayland or kwin-wayland, the compositors of
# GNOME's and Plasma's Wayland sessions, where the program runs through XWayland), as a new
# player meets them: the main window and the
# Sensors window framed at their places, each with a title bar and a close; planet 1 reached
# and double-clicked; the Planet dialog framed at its place with a close but no minimize or
# maximize, its list taking the keyboard; the dialog closed by the manager as its close box
# does; and the next key turning the ship.
# Usage: desktop_test.sh PROGRAM X11_CLOSE OUTPUT_DIR
set -euo pipefail
program=$1
closer=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"
case "${window_manager:-}" in
  "") fail "no window manager asked for" ;;
  *-wayland) start_wayland_desktop ;;
  *)
    start_x_server
    start_window_manager
    ;;
esac
# A calm world: no ship fires on the player and blocks the game while the test flies.
game_arguments=(--seed "$calm_seed")
start_game
wait_for_game_windows

# Fails unless the manager has framed a window with a title bar and offers to close it; for a
# dialog (a third argument), also unless it offers neither minimize nor maximize.
framed_with_close() {
  local extents actions
  extents=$(xprop -id "$2" _NET_FRAME_EXTENTS 2> /dev/null | sed -n 's/.* = //p' | tr -d ',')
  read -r _ _ top _ <<< "$extents"
  ((${top:-0} >= 15)) || fail "the $1 has no title bar: frame extents (${extents:-none})"
  actions=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS 2> /dev/null)
  [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || fail "the $1 offers no close: $actions"
  [[ -z "${3:-}" || ("$actions" != *MINIMIZE* && "$actions" != *MAXIMIZE*) ]] ||
    fail "the $1 offers more than a close: $actions"
}

expect_frame_at "main window" "$main" "23 107"
framed_with_close "main window" "$main"
read -r _ _ main_width _ <<< "$(frame_box "$main")"
expect_frame_at "Sensors window" "$sensors" "$((23 + main_width + 8)) 112"
framed_with_close "Sensors window" "$sensors"
shot windows

read -r main_x main_y _ height <<< "$(client_box "$main")"
top=$((main_y + height - 457))
view_x=$((main_x + 9))
view_y=$((top + 51))
# The player's sprite stands at (160, 152) of the view.
sprite="32x32+$((view_x + 160))+$((view_y + 152))"

# The keyboard goes to the helm once the player clicks an empty part of the view. Planet 1 lies
# at (5000, 50): heading right at warp 10, one thrust brings it into view, 3000 to the right.
xdotool mousemove $((view_x + 300)) $((view_y + 40)) click 1
xdotool key Right Right F1 Up
planet_left=$((view_x + 360))
planet_top=$((view_y + 155))
wait_until 5 "planet 1 not in view" planet_shows_at "$planet_left" "$planet_top"

xdotool mousemove $((planet_left + 6)) $((planet_top + 60)) click --repeat 2 --delay 60 1
planet_dialog_shown() {
  planet_dialog=$(windows_named Planet | head -n 1)
  [[ -n "$planet_dialog" ]]
}
wait_until 5 "no Planet dialog after a double-click on planet 1" planet_dialog_shown
expect_frame_at "Planet dialog" "$planet_dialog" "381 322"
framed_with_close "Planet dialog" "$planet_dialog" dialog
read -r planet_x planet_y _ _ <<< "$(client_box "$planet_dialog")"
# The double-click gave the dialog the keyboard: Down selects the hold's only entry, whose row
# turns from white to the selection's colour.
xdotool key Down
wait_until 5 "Down selected nothing in the Planet dialog's hold list" \
  pixel_not planet-dialog $((planet_x + 239)) $((planet_y + 31)) "255,255,255"

# Closed as its close box does: the manager closes it, and the game goes on.
"$closer" --manager "$planet_dialog" || fail "could not ask $window_manager to close the dialog"
planet_dialog_gone() { [[ -z "$(windows_named Planet)" ]]; }
wait_until 10 "$window_manager did not close the Planet dialog" planet_dialog_gone
kill -0 "$game" 2> /dev/null || fail "closing the Planet dialog ended the program"
shot dialog-closed

# The next key reaches the helm: Left turns the ship, and its sprite with it.
xdotool key Left
wait_for_change "$sprite" dialog-closed turned 20 5 ||
  fail "Left did not turn the ship after the dialog closed"

close_and_expect_end "$main"
echo "desktop test under $window_manager passed"
