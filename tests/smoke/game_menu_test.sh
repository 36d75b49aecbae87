#!/usr/bin/env bash
# The Game menu of the real program, chosen with the mouse as a player does. Exit ends the
# program as closing the main window does. New starts the program again as a new process, with
# its startup screen and a new game, on the same command line but for the seed, and ends the
# running one. The menu's captions have no access keys, and Alt alone opens no menu here, so a
# player has no keyboard route to it.
# Usage: game_menu_test.sh PROGRAM X11_CLOSE OUTPUT_DIR (window_manager=openbox for one)
set -euo pipefail
program=$1
closer=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"
start_x_server
start_window_manager

# Where the open popup menu lies, "x y width height": the program's mapped window that Qt names
# after the program itself, as it does a window without a title.
menu_popup() {
  local w width
  for w in $(xdotool search --onlyvisible --classname '^quorvane$' 2> /dev/null); do
    [[ "$(xdotool getwindowname "$w" 2> /dev/null)" == quorvane ]] || continue
    read -r _ _ width _ <<< "$(client_box "$w")"
    ((${width:-0} > 10)) && client_box "$w" && return 0
  done
  return 0
}
# Opens the Game menu with a click on its title at the left of the main window's menu bar, and
# clicks one of its two entries: 1 for New, 2 for Exit.
choose_from_game_menu() {
  local x y height popup
  read -r x y _ _ <<< "$(client_box "$main")"
  xdotool mousemove $((x + 20)) $((y + 9)) click 1
  popup=""
  for _ in $(seq 100); do
    popup=$(menu_popup)
    [[ -n "$popup" ]] && break
    sleep 0.05
  done
  [[ -n "$popup" ]] || fail "the Game menu did not open"
  shot "game-menu-$1"
  read -r x y _ height <<< "$popup"
  xdotool mousemove $((x + 30)) $((y + height * (2 * $1 - 1) / 4)) click 1
}
# Expects the program started by the test to end with status 0.
expect_end() {
  ended || fail "the program did not end after $1"
  wait "$game" || fail "the program ended with status $? after $1"
  game=""
}

# Exit.
start_game
wait_for_game_windows
choose_from_game_menu 2
expect_end "Game > Exit"
echo "Game > Exit ended the program"

# New, from a program started with a seed and one of Qt's own options.
start_game --seed 7 -platform xcb
wait_for_game_windows
first=$game
choose_from_game_menu 1
expect_end "Game > New"
# The new process starts as the program does: its startup screen first.
startup=""
for _ in $(seq 200); do
  for w in $(windows_named Quorvane); do
    [[ "$(geometry "$w")" == *"WIDTH=640 HEIGHT=480"* ]] && startup=$w
  done
  [[ -n "$startup" ]] && break
  sleep 0.05
done
[[ -n "$startup" ]] || fail "Game > New showed no startup screen"
# Drawn, not only mapped: its background picture lights it.
read -r startup_x startup_y _ _ <<< "$(client_box "$startup")"
brightness=0
for _ in $(seq 20); do
  shot new-game-startup
  brightness=$(/usr/bin/convert "$out/new-game-startup.png" \
    -crop "640x480+$startup_x+$startup_y" -format '%[fx:mean]' info:)
  holds "$brightness > 0.15" && break
done
holds "$brightness > 0.15" || fail "the new startup screen stays dark (mean $brightness)"
successor=$(successor_of "$first")
[[ -n "$successor" ]] || fail "Game > New started no new process"
# The cleanup ends it should the test fail from here on.
game=$successor
[[ "$(xdotool getwindowpid "$startup")" == "$successor" ]] ||
  fail "the startup screen is not the new process's"
command_line=$(tr '\0' ' ' < "/proc/$successor/cmdline")
[[ "$command_line" == "$(readlink -f "$program") -platform xcb " ]] ||
  fail "the new process's command line: $command_line"
# Then a new game's windows.
wait_for_game_windows
sleep 0.5
shot new-game
echo "Game > New started process $successor, which shows a new game"

# The new game ends as any does: its main window closed.
"$closer" "$main" || fail "could not send the close request"
for _ in $(seq 100); do
  kill -0 "$successor" 2> /dev/null || break
  sleep 0.05
done
kill -0 "$successor" 2> /dev/null && fail "the new game did not end when its main window closed"
game=""
echo "game menu test passed"
