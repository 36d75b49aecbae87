#!/usr/bin/env bash
# The program's windows are matched to its menu entry, as a desktop matches them to show the
# entry's name and icon in its task bar and switcher: on X11 by the windows' class, which must be
# the entry's StartupWMClass; on Wayland by the app id the program gives, which must be the
# entry's name. The app id is read from the program's own Wayland messages in weston.
# Usage: menu_entry_test.sh PROGRAM X11_CLOSE DESKTOP_FILE OUTPUT_DIR
set -euo pipefail
program=$1
closer=$2
desktop_file=$3
out=$4
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"
wanted_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[[ -n "$wanted_class" ]] || fail "$desktop_file names no StartupWMClass"
app_id=$(basename "$desktop_file" .desktop)

start_x_server
start_game
wait_for_game_windows
for window in "$main" "$sensors"; do
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
  [[ "$class" == "$wanted_class" ]] ||
    fail "the class of $(xdotool getwindowname "$window") is \"$class\", not \"$wanted_class\""
done
echo "the windows' class is the menu entry's StartupWMClass, $wanted_class"
close_and_expect_end "$main"

weston --backend=headless-backend.so --socket=wayland-quorvane --idle-time=0 \
  > "$work/window-manager.log" 2>&1 &
wm=$!
weston_listening() {
  kill -0 "$wm" 2> /dev/null || fail "weston ended at its start"
  [[ -S "$XDG_RUNTIME_DIR/wayland-quorvane" ]]
}
wait_until 30 "weston did not start" weston_listening
unset DISPLAY
export WAYLAND_DISPLAY=wayland-quorvane QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
start_game
app_id_given() {
  kill -0 "$game" 2> /dev/null || fail "the program ended on Wayland"
  grep -q "set_app_id(\"$app_id\")" "$work/game.log"
}
wait_until 60 "the program gave no app id \"$app_id\" on Wayland" app_id_given
echo "the app id on Wayland is the menu entry's name, $app_id"
stop_process "$game"
game=""
echo "menu entry test passed"
