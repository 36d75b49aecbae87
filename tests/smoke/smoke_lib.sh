# Shared by the smoke tests of the real program: a private X server (with a window manager when
# asked), the program started in it, and small helpers to look at the screen and drive it.
# A test sets `out` (its screenshot folder) and sources this file.

fail() {
  echo "FAIL: $*" >&2
  echo "The screenshots: ${out:-none}" >&2
  if [[ -s "${work:-}/game.log" ]]; then
    echo "The program's output:" >&2
    cat "$work/game.log" >&2
  fi
  if [[ -s "${work:-}/window-manager.log" ]]; then
    echo "The window manager's output:" >&2
    tail -n 20 "$work/window-manager.log" >&2
  fi
  if [[ -s "${work:-}/xvfb.log" ]]; then
    echo "The X server's output:" >&2
    cat "$work/xvfb.log" >&2
  fi
  exit 1
}

now() { date +%s.%N; }
# Arithmetic on decimals: calc prints a result, holds tells whether a comparison holds.
calc() { awk "BEGIN { print $1 }"; }
holds() { awk "BEGIN { exit !($1) }"; }
shot() {
  if [[ -z "${screen_from_windows:-}" ]]; then
    import -window root "$out/$1.png"
    return
  fi
  # A rootless XWayland keeps no picture of its root window: the screen is put together from
  # the program's windows where they stand, the lowest first.
  local layers=(-size "${screen_size:-1024x768}" xc:black) w x y
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING 2> /dev/null | sed -n 's/.*# //p' | tr -d ','); do
    read -r x y _ _ <<< "$(client_box "$w")"
    [[ -n "$x" ]] || continue
    import -window "$w" "$work/layer-$w.png" 2> /dev/null || continue
    layers+=("$work/layer-$w.png" -geometry "+$x+$y" -composite)
  done
  /usr/bin/convert "${layers[@]}" "$out/$1.png"
}
# The colour of a screen pixel of a screenshot, as "r,g,b".
pixel() {
  /usr/bin/convert "$out/$1.png" -format \
    "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
# How many pixels of a region ("WxH+X+Y") differ between two screenshots.
changed_pixels() {
  local region=$1 a=$2 b=$3
  /usr/bin/convert "$out/$a.png" -crop "$region" +repage "$work/a.png"
  /usr/bin/convert "$out/$b.png" -crop "$region" +repage "$work/b.png"
  /usr/bin/compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}
# Takes screenshots under a name until more than a number of pixels of a region differ from an
# earlier screenshot, for at most a number of seconds; sets changed to that number of pixels and
# changed_after to the seconds it took. Usage: wait_for_change REGION BEFORE AFTER PIXELS SECONDS
wait_for_change() {
  local region=$1 before=$2 after=$3 pixels=$4 seconds=$5 since
  since=$(now)
  while true; do
    shot "$after"
    changed=$(changed_pixels "$region" "$before" "$after")
    changed_after=$(calc "$(now) - $since")
    ((changed > pixels)) && return 0
    holds "$changed_after < $seconds" || return 1
  done
}

# The first position of the Sensors window's running light lit on the screen now, or nothing;
# the Sensors window stands at its place on a bare X server. Only the light's strip is read, so
# a reading is quick.
running_light() {
  import -window root -crop 127x1+665+301 +repage -depth 8 txt:- 2> /dev/null |
    awk -F'[,:() ]+' '$1 % 14 == 0 && $3 == 255 && $4 == 255 && $5 == 0 { print $1 / 14; exit }'
}
# Checks that the running light steps, which it does every 100 ms while the game runs. The
# world is random: a ship in view that fires blocks the whole game for 500 ms a shot, so the
# light is given a few seconds to step, and the time it took is told.
#
# The light comes round to the same place every second. Readings a whole second apart would
# see it stand still although it runs, and on a busy machine a reading can take about that
# long; so the wait between two readings changes by a little more than a step each time, and no
# run of readings can keep in step with the light.
expect_running_light_to_step() {
  local name=$1 first second since gap=0
  since=$(now)
  first=$(running_light)
  [[ -n "$first" ]] || { shot "$name-light"; fail "$name: no running light on the Sensors window"; }
  while true; do
    gap=$(calc "($gap + 0.13) % 1")
    sleep "$gap"
    second=$(running_light)
    [[ -n "$second" && "$second" != "$first" ]] && break
    holds "$(now) - $since < 5" ||
      { shot "$name-light"; fail "$name: the running light stands still at $first for 5 s"; }
  done
  echo "$name: the running light stepped from $first to $second in $(calc "$(now) - $since") s"
}

# Takes a screenshot and tells whether a planet's sprite lights the 12 x 100 pixel strip that
# starts right of a screen place; for wait_until. Usage: planet_shows_at LEFT TOP
planet_shows_at() {
  local lit
  shot planet-in-view
  lit=$(/usr/bin/convert "$out/planet-in-view.png" -crop "12x100+$(($1 + 1))+$2" \
    +repage -colorspace gray -threshold 10% -format '%[fx:mean]' info:)
  holds "$lit > 0.3"
}

# Takes a screenshot under a name and tells whether a pixel shows a colour, or not; for
# wait_until. Usage: pixel_shows NAME X Y COLOUR, pixel_not NAME X Y COLOUR
pixel_shows() {
  shot "$1"
  [[ "$(pixel "$1" "$2" "$3")" == "$4" ]]
}
pixel_not() { ! pixel_shows "$@"; }
# The windows whose title is exactly the given one.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2> /dev/null || true; }
# A window's geometry as one line; empty once the window is gone.
geometry() { { xdotool getwindowgeometry --shell "$1" 2> /dev/null || true; } | tr '\n' ' '; }

# Polls a command until it succeeds, for at most a number of seconds; fails as the given
# description says when the time runs out. Usage: wait_until SECONDS DESCRIPTION COMMAND...
wait_until() {
  local seconds=$1 what=$2 since
  shift 2
  since=$(now)
  until "$@"; do
    holds "$(now) - $since < $seconds" || fail "$what (waited $seconds s)"
    sleep 0.02
  done
}

# A new work folder with a private runtime folder and settings folder, so that nothing of the
# user's is touched, and the screenshot folder emptied; sets work.
make_private_folders() {
  mkdir -p "$out"
  rm -f "$out"/*.png
  work=$(mktemp -d)
  export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
}

# A private X server, runtime folder and settings folder: nothing of the user's is touched.
# Sets work and DISPLAY; cleans up on exit.
start_x_server() {
  make_private_folders
  # -noreset: by default the server resets whenever its last client leaves, and a client that
  # connects during the reset is turned away ("cannot open display"). Between two games, or
  # between the game's end and the next xdotool, that happens here.
  Xvfb -displayfd 3 -noreset -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp \
    3> "$work/display" 2> "$work/xvfb.log" &
  xvfb=$!
  game=""
  wm=""
  bus=""
  trap cleanup EXIT
  # The server writes its display number and a newline once it takes clients.
  wait_until 30 "the X server gave no display number" display_number_written
  export DISPLAY=":$(head -n 1 "$work/display")"
  xdpyinfo > /dev/null 2>&1 || fail "the X server at $DISPLAY takes no clients"
}
display_number_written() {
  kill -0 "$xvfb" 2> /dev/null || fail "the X server ended at its start"
  (($(wc -l < "$work/display") > 0))
}

# Starts a window manager on the private X server when the test runs under one
# (window_manager=openbox, mutter, kwin, xfwm4 or metacity: those of the X11 desktops), and
# waits until it has taken the screen (it names itself on the root window); sets wm. The
# desktops' managers talk to a session bus: a private one is started for them.
start_window_manager() {
  local command
  case "${window_manager:-}" in
    "") return 0 ;;
    openbox) command=(openbox) ;;
    mutter) command=(mutter --x11 --replace) ;;
    # Without the breeze frames kwin draws no frames at all.
    kwin) command=(kwin_x11 --replace) ;;
    xfwm4) command=(xfwm4 --compositor=off) ;;
    metacity) command=(metacity --replace) ;;
    *) fail "unknown window manager: $window_manager" ;;
  esac
  command -v "${command[0]}" > /dev/null || fail "${command[0]} is not installed"
  start_session_bus
  "${command[@]}" > "$work/window-manager.log" 2>&1 &
  wm=$!
  wait_until 30 "$window_manager did not take the screen" window_manager_running
}
window_manager_running() {
  kill -0 "$wm" 2> /dev/null || fail "$window_manager ended at its start: $(cat "$work/window-manager.log")"
  xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"
}
# A private session bus for this test alone; sets bus and DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3> "$work/bus" 2> "$work/bus.log" &
  bus=$!
  wait_until 30 "the session bus gave no address" bus_address_written
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
}
bus_address_written() {
  kill -0 "$bus" 2> /dev/null || fail "the session bus ended at its start"
  (($(wc -l < "$work/bus") > 0))
}

# The compositor of a Wayland desktop (window_manager=mutter-wayland for GNOME's, kwin-wayland
# for Plasma's), headless, with its XWayland as the test's X server, in a private runtime folder,
# settings folder and session bus; sets work, DISPLAY, WAYLAND_DISPLAY and wm; cleans up on exit.
# The program, started in this session, chooses XWayland itself, as in a Wayland session.
start_wayland_desktop() {
  make_private_folders
  xvfb=""
  game=""
  wm=""
  bus=""
  trap cleanup EXIT
  start_session_bus
  export WAYLAND_DISPLAY=wayland-quorvane
  local kwin=kwin_wayland
  case "${window_manager:-}" in
    mutter-wayland)
      mutter --wayland --headless --virtual-monitor 1024x768 --wayland-display="$WAYLAND_DISPLAY" \
        > "$work/window-manager.log" 2>&1 &
      ;;
    kwin-wayland)
      # Debian gives kwin_wayland a file capability (to raise its own limits); where the
      # system's bounding set lacks it, as in containers, the kernel refuses to start the file.
      # A copy without the capability runs; kwin takes only a file named kwin_wayland as its own.
      if ! kwin_wayland --version > /dev/null 2>&1; then
        mkdir -p "$work/bin"
        cp /usr/bin/kwin_wayland "$work/bin/kwin_wayland"
        kwin=$work/bin/kwin_wayland
      fi
      "$kwin" --virtual --xwayland --width 1024 --height 768 --socket "$WAYLAND_DISPLAY" \
        > "$work/window-manager.log" 2>&1 &
      ;;
    *) fail "unknown Wayland desktop: ${window_manager:-}" ;;
  esac
  wm=$!
  wait_until 60 "$window_manager started no XWayland" xwayland_started
  wait_until 30 "$window_manager did not take XWayland's screen" window_manager_running
  # XWayland shows no root window to take screenshots of.
  screen_from_windows=yes
}
# Whether the compositor has started XWayland and it takes clients; sets DISPLAY and, when
# XWayland asks for one, XAUTHORITY.
xwayland_started() {
  kill -0 "$wm" 2> /dev/null ||
    fail "$window_manager ended at its start: $(cat "$work/window-manager.log")"
  local xwayland arguments
  xwayland=$(pgrep -P "$wm" -x Xwayland | head -n 1)
  [[ -n "$xwayland" ]] || return 1
  mapfile -d '' -t arguments < "/proc/$xwayland/cmdline"
  export DISPLAY=${arguments[1]}
  local i
  for ((i = 2; i < ${#arguments[@]} - 1; i++)); do
    [[ "${arguments[i]}" == -auth ]] && export XAUTHORITY=${arguments[i + 1]}
  done
  xdpyinfo > /dev/null 2>&1
}

# Ends a process and waits until it is gone; one that lingers for 5 s is killed.
stop_process() {
  kill "$1" 2> /dev/null || return 0
  for _ in $(seq 100); do
    kill -0 "$1" 2> /dev/null || return 0
    sleep 0.05
  done
  kill -KILL "$1" 2> /dev/null || true
}

# Ends every process still running that was started with this test's runtime folder, and
# waits for each: the session bus and the X server, and the helpers a desktop's window manager
# has started through the bus (xfwm4's settings daemon, xfconfd; the accessibility bus), which
# outlive it. The settings daemon writes into the settings folder as it ends: the folder can
# only go once they are gone.
stop_helpers() {
  local pid
  for pid in $(grep -lsxz "XDG_RUNTIME_DIR=$work/runtime" /proc/[0-9]*/environ | cut -d / -f 3); do
    stop_process "$pid"
  done
}

cleanup() {
  [[ -n "${game:-}" ]] && kill "$game" 2> /dev/null || true
  [[ -n "${wm:-}" ]] && stop_process "$wm"
  [[ -n "${work:-}" ]] && stop_helpers
  rm -rf "$work"
}

# Where a window's client area lies on the screen: "x y width height".
client_box() {
  xwininfo -id "$1" 2> /dev/null | awk '/Absolute upper-left X/ { x = $4 }
    /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 }
    END { if (x != "") print x, y, w, h }'
}
# Where a window's frame lies: "x y width height", the client area with the borders and title
# bar the window manager draws around it. Under a window manager, nothing until it has framed
# the window; without one the frame is the client area.
frame_box() {
  local client extents x y w h left right top bottom
  client=$(client_box "$1")
  [[ -n "$client" ]] || return 0
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2> /dev/null | sed -n 's/.* = //p' | tr -d ',')
  if [[ -z "$extents" ]]; then
    [[ -n "${wm:-}" ]] && return 0
    extents="0 0 0 0"
  fi
  read -r x y w h <<< "$client"
  read -r left right top bottom <<< "$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# Waits for a window's frame to stand with its top-left corner at "x y"; fails with where it
# stands instead.
expect_frame_at() {
  local box=""
  for _ in $(seq 100); do
    box=$(frame_box "$2")
    [[ "$box" == "$3 "* ]] && return 0
    sleep 0.05
  done
  fail "the $1's frame stands at (${box:-no frame}), not at ($3)"
}

# The seed of a calm world (no ship of a race at war, none near the start), in which no ship
# fires on its own and so blocks the game for 500 ms a shot; a test that needs one passes
# --seed "$calm_seed" in game_arguments.
calm_seed=$(cat "$(dirname "${BASH_SOURCE[0]}")/../calm_seed")
game_arguments=()

# Starts the program with the game_arguments and the arguments given; sets game and started.
start_game() {
  started=$(now)
  "$program" "${game_arguments[@]}" "$@" > "$work/game.log" 2>&1 &
  game=$!
}

# The process that the program started as its successor (Game > New): the program, running
# on this test's display, other than the process given. Empty when there is none.
successor_of() {
  local exe link pid
  exe=$(readlink -f "$program")
  while read -r link; do
    pid=$(basename "$(dirname "$link")")
    [[ "$pid" != "$1" ]] || continue
    tr '\0' '\n' < "/proc/$pid/environ" 2> /dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
  done < <(find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$exe" 2> /dev/null)
  return 0
}

# Ends a process that is not a child of the test (a successor) by its id, and waits until it
# is gone.
end_successor() {
  kill "$1" 2> /dev/null || return 0
  for _ in $(seq 100); do
    kill -0 "$1" 2> /dev/null || return 0
    sleep 0.05
  done
  fail "process $1 did not end"
}

# Waits for the main window and the Sensors window; sets main and sensors. Skips the borderless
# 640 x 480 startup screen (twice that at QT_SCALE_FACTOR=2), which shares the main window's
# title.
wait_for_game_windows() {
  local scale=${QT_SCALE_FACTOR:-1}
  startup_size="WIDTH=$((640 * scale)) HEIGHT=$((480 * scale))"
  main=""
  sensors=""
  wait_until 60 "main window or Sensors window missing" game_windows_shown
}
game_windows_shown() {
  kill -0 "$game" 2> /dev/null || fail "the program ended before its windows showed"
  local w where
  for w in $(windows_named Quorvane); do
    where=$(geometry "$w")
    [[ -n "$where" && "$where" != *"$startup_size"* ]] && main=$w
  done
  sensors=$(windows_named Sensors | head -n 1)
  [[ -n "$main" && -n "$sensors" ]]
}

# Waits for the program to end, for at most a number of seconds (15 by default), and tells
# how long it took in ended_after.
ended() {
  local since
  since=$(now)
  while kill -0 "$game" 2> /dev/null; do
    [[ "$(awk '{ print $3 }' "/proc/$game/stat" 2> /dev/null)" != Z ]] || break
    holds "$(now) - $since < ${1:-15}" || return 1
    sleep 0.02
  done
  ended_after=$(calc "$(now) - $since")
}

# What the running program is doing, for a failure that finds it stuck: its state, and the
# stacks of its threads when gdb is there.
program_state() {
  echo "state: $(cut -d ' ' -f 3 "/proc/$game/stat" 2> /dev/null), waiting in:" \
    "$(cat "/proc/$game/wchan" 2> /dev/null)"
  if command -v gdb > /dev/null; then
    gdb -p "$game" -batch -ex "thread apply all bt 25" 2> /dev/null | grep -E '^(#|Thread)'
  fi
}

# Closes a window as its close box does and expects the program to end.
close_and_expect_end() {
  "$closer" "$1" || fail "could not send the close request"
  ended || fail "the program did not end on the close request: $(geometry "$1")" \
    "$(program_state)"
  wait "$game" || fail "the program ended with status $?"
  game=""
}
