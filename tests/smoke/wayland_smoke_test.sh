#!/usr/bin/env bash
# The real program on a Wayland desktop. The compositor is weston, running on a private X server
# as its screen: weston's headless backend has no seat, so no key could reach a window there,
# while its X11 backend takes the keys and the pointer that xdotool gives that X server, and
# the screenshots of that X server are the compositor's output.
#   1. With XWayland, as a Wayland session starts it, the game chooses X11 through XWayland:
#      its windows are X11 windows, the main window's frame stands at its place, and the first
#      key reaches the helm. Closed as the close box does.
#   2. A player's QT_QPA_PLATFORM=wayland is kept: the windows are the game's own Wayland
#      surfaces. Closed with the close box the game draws itself.
#   3. Without XWayland the game runs on native Wayland: the frameless startup screen, the
#      main and Sensors windows where the compositor puts them, the first key reaching the
#      helm, Pause and its box, and the end of the game when the ship runs out of energy.
# Usage: wayland_smoke_test.sh PROGRAM X11_CLOSE PICTURES_DIR OUTPUT_DIR
set -euo pipefail
program=$1
closer=$2
pictures=$3
out=$4
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"

# --- The compositor ---------------------------------------------------------------------------

compositor_runs=0
# Starts weston on the private X server with the given options; sets socket, and xdisplay when
# it runs XWayland. The server's own DISPLAY stays the test's: xdotool and the screenshots use
# it. Waits until the desktop shell has drawn its background.
start_compositor() {
  compositor_runs=$((compositor_runs + 1))
  socket="wayland-quorvane-$compositor_runs"
  compositor_log="$work/weston-$compositor_runs.log"
  weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
    --debug --socket="$socket" --log="$compositor_log" "$@" > "$work/weston.out" 2>&1 &
  wm=$!
  local deadline=$(($(date +%s) + 30))
  until scene | grep -q "background for output"; do
    kill -0 "$wm" 2> /dev/null || fail_compositor "weston did not start"
    (($(date +%s) < deadline)) || fail_compositor "weston's desktop shell did not come up"
    sleep 0.1
  done
  xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$compositor_log")
  # The keys go to weston's window on the private X server.
  xdotool search --name "Weston Compositor" windowfocus --sync 2> /dev/null || true
}

stop_compositor() {
  kill "$wm" 2> /dev/null || true
  wait "$wm" 2> /dev/null || true
  wm=""
}

fail_compositor() {
  echo "weston's log:" >&2
  cat "$compositor_log" "$work/weston.out" >&2 2> /dev/null || true
  fail "$@"
}

# Fails with the compositor's windows and a last screenshot.
fail_on_screen() {
  shot failure || true
  fail "$*; the compositor showed: $(toplevels | tr '\n' ';') (the screen: $out/failure.png)"
}

# weston's description of what it shows.
scene() { WAYLAND_DISPLAY="$socket" weston-debug scene-graph 2> /dev/null || true; }

# The compositor's top-level windows, one a line, topmost first: "title pid left top right
# bottom", the box being the whole surface, with the frame the program draws itself and, for
# XWayland's windows, weston's frame and shadow; then the opaque part, the client area, when
# weston names one. XWayland's windows carry XWayland's pid.
toplevels() {
  scene | awk '
    function numbers(line) { gsub(/->/, " ", line); gsub(/[^-0-9]+/, " ", line); return line }
    /top-level window \047/ {
      pid = $0; sub(/.*PID /, "", pid); sub(/,.*/, "", pid)
      title = $0; sub(/.*top-level window \047/, "", title); sub(/\047.*/, "", title)
      seen = 1; opaque = ""; next
    }
    seen && /position:/ { box = numbers($0); next }
    seen && /opaque:/ { opaque = numbers($0); next }
    seen && /outputs:/ { print title, pid, box, opaque; seen = 0 }' | tr -s ' '
}

# The main window among toplevels' lines: wider than its client area, and not the startup
# screen, which shares its title.
main_window='$5 - $3 > 620 && !($5 - $3 == 640 && $6 - $4 == 480)'

# The game's own Wayland windows of a title, as toplevels prints them.
own_windows() { toplevels | awk -v t="$1" -v pid="$game" '$1 == t && $2 == pid'; }

# Waits for a line of a command's output that passes an awk condition; prints the line.
wait_for() {
  local condition=$1 what=$2
  shift 2
  local deadline=$(($(date +%s) + 40)) line
  while true; do
    line=$("$@" | awk "$condition" | head -n 1)
    [[ -n "$line" ]] && break
    kill -0 "$game" 2> /dev/null || fail_on_screen "the program ended while waiting for $what"
    (($(date +%s) < deadline)) || fail_on_screen "no $what"
    sleep 0.1
  done
  echo "$line"
}

# Waits for a condition to hold; fails on the screen with the given words when it does not in
# 40 s.
wait_on_screen() {
  local what=$1
  shift
  local deadline=$(($(date +%s) + 40))
  until "$@"; do
    (($(date +%s) < deadline)) || fail_on_screen "$what"
    sleep 0.1
  done
}

# Starts the program on the compositor, as a Wayland session does (WAYLAND_DISPLAY set), with
# the environment changed as the arguments say (env's -u NAME or NAME=VALUE).
launch() {
  env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" WAYLAND_DISPLAY="$socket" "$program" \
    --seed "$calm_seed" \
    > "$work/game.log" 2>&1 &
  game=$!
}

# Waits for the program to end by itself within 20 s, with status 0.
expect_end() {
  local deadline=$(($(date +%s) + 20))
  while kill -0 "$game" 2> /dev/null; do
    (($(date +%s) < deadline)) || fail_on_screen "$1"
    sleep 0.1
  done
  wait "$game" || fail "the program ended with status $?"
  game=""
}

# Clicks at a place of weston's output. The pointer first leaves weston's window: coming back
# in, weston takes the pointer's place as it is, where it otherwise adds up the pointer's moves.
# Waits until weston's cursor covers the place before the click.
click_at() {
  xdotool mousemove 1060 800
  xdotool mousemove "$1" "$2"
  wait_on_screen "weston's pointer did not come to $1, $2" pointer_at "$1" "$2"
  xdotool click 1
}
pointer_at() {
  scene | awk -v x="$1" -v y="$2" '
    /role wl_pointer-cursor/ { cursor = 1; next }
    cursor && /position:/ {
      gsub(/->/, " "); gsub(/[^-0-9]+/, " "); split($0, p, " ")
      found = x >= p[1] && x < p[3] && y >= p[2] && y < p[4]; cursor = 0
    }
    END { exit !found }'
}

# --- The game's view --------------------------------------------------------------------------

# The view's inner area starts at 105 + 30, 735 + 30 twips of the surface under the menu bar.
# Starbase 1 stands 50 twips right of and 100 below the player's sprite at 2400, 2280 of the
# view: at 2450, 2380 twips, pixel 163, 158. One thrust at warp 10 carries the ship 2000 twips
# ahead, which puts the starbase at 4380 twips, pixel 292.
view_x=9
view_y=51
base_x=163
base_y=158
base_after_thrust_y=292

# How far a screenshot's pixels at a place of the view are from the starbase's picture (root
# mean square, 0 to 1). Needs client_x, client_y and menu: the client area's corner on the
# screen and the menu bar's height.
starbase_difference() {
  local x=$((client_x + view_x + $2)) y=$((client_y + menu + view_y + $3))
  /usr/bin/convert "$out/$1.png" -crop "51x46+$x+$y" +repage "$out/$1-starbase.png"
  { /usr/bin/compare -metric RMSE "$out/$1-starbase.png" "$pictures/RB.png" null: 2>&1 || true; } |
    sed 's/.*(\(.*\))/\1/'
}

# Takes screenshots until the starbase shows at a place of the view, for up to 20 s: a ship
# flying over it hides it for a moment. Prints how far the last screenshot was from it.
wait_for_starbase() {
  local name=$1 x=$2 y=$3 deadline=$(($(date +%s) + 20)) difference
  while true; do
    shot "$name"
    difference=$(starbase_difference "$name" "$x" "$y")
    holds "$difference < 0.05" && break
    (($(date +%s) < deadline)) || break
    sleep 0.2
  done
  echo "$difference"
}

# The first keys reach the helm: F1 gives warp 10 and Up one thrust, which leaves the starbase
# the ship starts on 133 pixels behind.
first_keys_reach_helm() {
  local before after
  before=$(wait_for_starbase "$1-start" $base_x $base_y)
  holds "$before < 0.05" ||
    fail "the starbase is not where the game starts ($before); see $out/$1-start.png"
  xdotool key F1 Up
  after=$(wait_for_starbase "$1-thrust" $base_x $base_after_thrust_y)
  holds "$after < 0.05" || fail "the keys did not move the ship ($after); see $out/$1-thrust.png"
  echo "$1: the first keys moved the ship (starbase picture difference $before, then $after)"
}

# --- 1. X11 through XWayland, the default -------------------------------------------------------

# Wider than weston's window, so that the pointer can leave it.
screen_size=1100x850
start_x_server
start_compositor --xwayland
[[ -n "$xdisplay" ]] || fail_compositor "weston runs no XWayland"
launch DISPLAY="$xdisplay"

# X11 windows on XWayland's display, with the client area's place on the screen.
x_windows() {
  DISPLAY="$xdisplay" xdotool search --onlyvisible --name "^$1\$" 2> /dev/null || true
}
x_client_box() {
  { DISPLAY="$xdisplay" xwininfo -id "$1" 2> /dev/null || true; } |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
         /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
x_game_windows() {
  for w in $(x_windows Quorvane); do echo "Quorvane $w $(x_client_box "$w")"; done
  for w in $(x_windows Sensors); do echo "Sensors $w $(x_client_box "$w")"; done
}

startup=$(wait_for '$1 == "Quorvane" && $5 == 640 && $6 == 480' "X11 startup screen" x_game_windows)
echo "XWayland: the startup screen is an X11 window at $(echo "$startup" | cut -d' ' -f3,4)"
main=$(wait_for '$1 == "Quorvane" && $5 == 620' "X11 main window" x_game_windows)
wait_for '$1 == "Sensors"' "X11 Sensors window" x_game_windows > /dev/null
# Weston draws a frame around an X11 window, with a shadow around it: the compositor's box of
# the window reaches 32 pixels past the frame's outer edge. Once weston shows the window, the
# window stands in its frame at its place on the screen.
frame=$(wait_for '$1 == "Quorvane" && $5 - $3 > 650' "main window's frame" toplevels)
read -r _ _ frame_left frame_top _ <<< "$frame"
read -r _ main_id client_x client_y _ client_height <<< "$(x_game_windows | awk '$5 == 620')"
menu=$((client_height - 457))
echo "XWayland: main window's client area at $client_x, $client_y;" \
  "its frame with shadow from $frame_left, $frame_top"
[[ "$((frame_left + 32)),$((frame_top + 32))" == "23,107" ]] ||
  fail "the main window's frame is not at 23, 107: $frame"
first_keys_reach_helm xwayland
DISPLAY="$xdisplay" "$closer" "$main_id" || fail "could not send the close request"
expect_end "the program did not end when its main window was closed"

# --- 2. Native Wayland, asked for by the player -------------------------------------------------

launch DISPLAY="$xdisplay" QT_QPA_PLATFORM=wayland
main=$(wait_for "$main_window" "Wayland main window" own_windows Quorvane)
wait_for 'NF > 0' "Wayland Sensors window" own_windows Sensors > /dev/null
[[ -z "$(x_windows Quorvane)" ]] || fail "QT_QPA_PLATFORM=wayland still gave X11 windows"
echo "QT_QPA_PLATFORM=wayland: the windows are the game's own Wayland surfaces"

# The close box the game draws at the right end of its title bar.
read -r _ _ left top right _ <<< "$main"
click_at $((right - 17)) $((top + 14))
expect_end "the program did not end when its close box was clicked"
stop_compositor

# --- 3. Native Wayland without XWayland ---------------------------------------------------------

start_compositor
launch -u DISPLAY

startup=$(wait_for '$5 - $3 == 640 && $6 - $4 == 480' "Wayland startup screen" own_windows Quorvane)
read -r _ _ left top _ <<< "$startup"
echo "Wayland: the startup screen, 640 x 480 without a frame, at $left, $top"
startup_drawn() {
  shot startup
  local brightness
  brightness=$(/usr/bin/convert "$out/startup.png" -crop "640x480+$left+$top" \
    -format '%[fx:mean]' info:)
  holds "$brightness > 0.15"
}
wait_on_screen "the startup screen was not drawn; see $out/startup.png" startup_drawn

main=$(wait_for "$main_window" "Wayland main window" own_windows Quorvane)
sensors=$(wait_for 'NF > 0' "Wayland Sensors window" own_windows Sensors)
read -r _ _ left top right bottom client_x client_y _ client_bottom <<< "$main"
[[ -n "${client_bottom:-}" ]] || fail "weston names no client area of the main window: $main"
menu=$((client_bottom - client_y - 457))
echo "Wayland: main window from $left, $top to $right, $bottom;" \
  "Sensors window at $(echo "$sensors" | cut -d' ' -f3-6)"
first_keys_reach_helm wayland

# Pause: the button stops the game behind a box, which takes the keyboard; OK on Return.
click_at $((client_x + 344)) $((client_y + menu + 16))
box=$(wait_for '$5 - $3 < 400' "Pause box" own_windows Quorvane)
shot pause
xdotool key Return
pause_box_gone() { [[ -z "$(own_windows Quorvane | awk '$5 - $3 < 400')" ]]; }
wait_on_screen "the Pause box did not go on Return" pause_box_gone
echo "Wayland: the Pause box came and went on Return: $box"

# The end: every thrust at warp 10 costs 10 energy, and with none left the ship explodes. Up
# is held, and pressed anew every second: when a box goes, weston gives the keyboard back to
# the main window only after about a second, and a key pressed before that does nothing.
closing_message() { own_windows "Congratulations!"; }
held_up_ends_game() {
  xdotool keydown Up
  for _ in $(seq 10); do
    [[ -n "$(closing_message)" ]] && break
    sleep 0.1
  done
  xdotool keyup Up
  [[ -n "$(closing_message)" ]]
}
wait_on_screen "no closing message while Up was held" held_up_ends_game
over=$(closing_message)
shot game-over
xdotool key Return
expect_end "the program did not end after the closing message"
echo "Wayland: the game ended with the closing message: $over"
echo "wayland smoke test passed"
