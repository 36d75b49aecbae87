#!/usr/bin/env bash
# The real program in a real X server: the startup screen first, then the main window and the
# Sensors window at their places; the alert buttons, a panel toggle and the running light on
# the screen; closing the main window ends the program.
# Usage: smoke_test.sh PROGRAM X11_CLOSE OUTPUT_DIR
set -euo pipefail
program=$1
closer=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"
start_x_server
# A calm world: no ship fires and turns the alert frame red while its colours are read.
game_arguments=(--seed "$calm_seed")

start_game

# The startup screen: a borderless 640 x 480 window at (51, 67).
startup=""
startup_shown() {
  local w
  for w in $(windows_named Quorvane); do
    [[ "$(geometry "$w")" == *"WIDTH=640 HEIGHT=480"* ]] && startup=$w
  done
  [[ -n "$startup" ]]
}
wait_until 30 "no startup screen" startup_shown
startup_seen=$(now)
echo "startup screen mapped $(calc "$startup_seen - $started") s after the start"
[[ "$(geometry "$startup")" == *"X=51 Y=67 "* ]] || fail "startup screen at $(geometry "$startup")"
# Its background, and the status line in blue over the pale band at the bottom left, once
# painted.
startup_painted() {
  shot startup
  brightness=$(/usr/bin/convert "$out/startup.png" -crop 640x480+51+67 -format '%[fx:mean]' info:)
  blue=$(/usr/bin/convert "$out/startup.png" -crop 120x18+51+501 -fx 'b>0.7&&r<0.3&&g<0.3' \
    -format '%[fx:mean]' info:)
  holds "$brightness > 0.15 && $blue > 0.02"
}
wait_until 2 "startup screen not drawn with its blue status line" startup_painted
echo "startup screen drawn: mean brightness $brightness, blue status line $blue"

# The main window and the Sensors window, not before the startup screen's minimum time.
wait_for_game_windows
shown=$(now)
held=$(calc "$shown - $startup_seen")
echo "startup screen held for $held s"
holds "$held >= 2.5" || fail "startup screen held only $held s"
[[ -z "$(windows_named Quorvane | grep -x "$startup" || true)" ]] || fail "startup screen still shown"

main_geometry=$(geometry "$main")
[[ "$main_geometry" == *"X=23 Y=107 WIDTH=620 "* ]] || fail "main window at $main_geometry"
height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
menu=$((height - 457))
((menu > 0 && menu < 40)) || fail "main window height $height leaves no menu bar"
[[ "$(geometry "$sensors")" == *"X=651 Y=112 WIDTH=155 HEIGHT=205"* ]] ||
  fail "Sensors window at $(geometry "$sensors")"
top=$((107 + menu))

# The alert frame shows around the view, green at the start; each alert button colours it.
frame_x=27
frame_y=$((top + 200))
wait_until 5 "alert frame not green at the start" pixel_shows alert-start $frame_x $frame_y "0,255,0"
for button in "44 255,0,0" "116 255,255,0" "188 0,255,0"; do
  set -- $button
  xdotool mousemove $(($1 + 23)) $((top + 440)) click 1
  wait_until 5 "alert button at $1 did not turn the frame $2" pixel_shows "alert-$1" $frame_x $frame_y "$2"
done

# The shields toggle puts the grey shields panel over the black chart.
panel_x=$((23 + 500))
panel_y=$((top + 150))
shot windows
[[ "$(pixel windows $panel_x $panel_y)" == "0,0,0" ]] || fail "chart not black"
xdotool mousemove $((23 + 436)) $((top + 248)) click 1
wait_until 5 "shields panel not shown" pixel_shows shields $panel_x $panel_y "240,240,240"

# The running light of the Sensors window moves.
expect_running_light_to_step smoke

# Closing the main window ends the program at once.
close_and_expect_end "$main"
echo "smoke test passed"
