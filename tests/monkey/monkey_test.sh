#!/usr/bin/env bash
# The real program under a monkey: under Xvfb with the openbox window manager, random keys,
# clicks, double-clicks and drags on the game's windows and dialogs, from a seed, for a while;
# the game is started again whenever it ends. The program must never crash, end only by the
# closing message of a lost game, a close or the Game menu (Exit, or New, which first starts the
# program again as a new process: the monkey ends that process and starts its next run itself,
# so that it judges every run's end), never stop answering (the Sensors window's running
# light, which steps every 100 ms, stands still for at most 10 s unless a box is open), and in a
# run of 5 minutes or more keep its resident memory of the last minute within 10 % of the first.
# Usage: monkey_test.sh PROGRAM OUTPUT_DIR SECONDS SEED
set -euo pipefail
program=$1
out=$2
seconds=$3
seed=$4
closer=""
# shellcheck source=../smoke/smoke_lib.sh
source "$(dirname "$0")/../smoke/smoke_lib.sh"
window_manager=openbox
start_x_server
start_window_manager
RANDOM=$seed

runs=0
new_games=0
events=0
started_at=$(date +%s)
deadline=$((started_at + seconds))

# The row of the running light in the Sensors window, read off the screen: 10 light cells. (Not
# with import of the window itself: when the window goes meanwhile, as the game ends, import
# waits for it forever while it holds the X server, and everything else on the display stops.)
light_row() {
  local x y
  read -r x y _ _ <<< "$(client_box "$sensors")"
  [[ -n "$x" ]] || return 0
  import -window root -crop "140x1+$((x + 7))+$((y + 189))" +repage "$work/sensors.png" \
    2> /dev/null || return 0
  /usr/bin/convert "$work/sensors.png" -scale 10x1! txt:- 2> /dev/null | md5sum | cut -c1-12
}
# A box of the game is open: the Pause box or the closing message, both captioned like the
# main window or "Congratulations!".
box_open() {
  [[ -n "$(windows_named Congratulations!)" ]] && return 0
  [[ $(windows_named Quorvane | wc -l) -gt 1 ]]
}
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$game/status" 2> /dev/null || echo 0; }

# The game's windows, looked up again every few actions: dialogs come and go.
windows=()
sizes=()
find_windows() {
  mapfile -t windows < <( (windows_named Quorvane; windows_named Sensors; windows_named Planet
    windows_named Trade) | sort -u)
  sizes=()
  local w where
  for w in "${windows[@]}"; do
    where=$(geometry "$w")
    sizes+=("$(echo "$where" | sed -n 's/.*WIDTH=\([0-9]*\).*HEIGHT=\([0-9]*\).*/\1 \2/p')")
  done
}

# One random action on a random window of the game.
act() {
  ((events % 10 == 0)) && find_windows
  ((${#windows[@]} > 0)) || return 0
  local pick=$((RANDOM % ${#windows[@]}))
  local target=${windows[pick]} w h x y
  read -r w h <<< "${sizes[pick]:-1 1}"
  x=$((RANDOM % (w > 0 ? w : 1)))
  y=$((RANDOM % (h > 0 ? h : 1)))
  local keys=(Left Right Up Down ctrl+Left ctrl+Right ctrl+Up ctrl+Down shift+Left shift+Up
    KP_Add KP_Subtract F1 Tab shift+Tab Control_L Shift_L space a Return Escape alt+Left)
  case $((RANDOM % 6)) in
    0 | 1)
      xdotool key --window "$target" --clearmodifiers "${keys[RANDOM % ${#keys[@]}]}" 2> /dev/null || true
      ;;
    2)
      # A held key: repeats until released.
      local key=${keys[RANDOM % 8]}
      xdotool keydown "$key" 2> /dev/null || true
      sleep "0.$((RANDOM % 8))"
      xdotool keyup "$key" 2> /dev/null || true
      ;;
    3)
      xdotool mousemove --window "$target" "$x" "$y" click 1 2> /dev/null || true
      ;;
    4)
      xdotool mousemove --window "$target" "$x" "$y" click --repeat 2 --delay 60 1 2> /dev/null || true
      ;;
    *)
      xdotool mousemove --window "$target" "$x" "$y" mousedown 1 \
        mousemove_relative -- "$((RANDOM % 200 - 100))" "$((RANDOM % 200 - 100))" mouseup 1 \
        2> /dev/null || true
      ;;
  esac
  events=$((events + 1))
}

# Watches the running light while the game runs, apart from the actions: answers a box after a
# player's pause, and writes a note when the light stands still too long with no box open.
watch_the_light() {
  local last_light light now_s light_moved box_since="" raised=""
  last_light=$(light_row)
  light_moved=$(date +%s.%N)
  while kill -0 "$game" 2> /dev/null; do
    sleep 0.3
    now_s=$(date +%s.%N)
    if box_open; then
      [[ -z "$box_since" ]] && box_since=$now_s
      if holds "$now_s - $box_since > 1.5"; then
        for box in $(windows_named Congratulations!) $(windows_named Quorvane); do
          [[ "$box" == "$main" ]] && continue
          xdotool key --window "$box" Return 2> /dev/null || true
        done
      fi
      light_moved=$now_s
      continue
    fi
    box_since=""
    light=$(light_row)
    if [[ -n "$light" && "$light" != "$last_light" ]]; then
      last_light=$light
      light_moved=$now_s
      raised=""
    elif holds "$now_s - $light_moved > 1.5" && [[ -z "$raised" ]]; then
      # A dialog may cover the light: bring the Sensors window up once and look again.
      xdotool windowraise "$sensors" 2> /dev/null || true
      raised=1
    elif holds "$now_s - $light_moved > 10"; then
      # Not 3 s: the rules block the game for 500 ms a shot, several ships in view fire in
      # turn, and on a busy machine every step is slower; a program that stopped answering
      # stands still for good.
      shot "stuck-$runs"
      echo "the running light stood still for more than 10 s" > "$work/stuck"
      return
    fi
  done
}

while (($(date +%s) < deadline)); do
  runs=$((runs + 1))
  start_game
  wait_for_game_windows
  find_windows
  run_started=$(date +%s)
  first_minute=()
  last_minute=()
  watch_the_light &
  watcher=$!
  while kill -0 "$game" 2> /dev/null && (($(date +%s) < deadline)); do
    act
    sleep 0.0$((RANDOM % 10))
    [[ -f "$work/stuck" ]] && fail "$(cat "$work/stuck") (run $runs, seed $seed)"
    if ((events % 20 == 0)); then
      age=$(($(date +%s) - run_started))
      ((age < 60)) && first_minute+=("$(rss_kb)")
      last_minute+=("$(rss_kb)")
    fi
  done
  kill "$watcher" 2> /dev/null || true
  wait "$watcher" 2> /dev/null || true
  [[ -f "$work/stuck" ]] && fail "$(cat "$work/stuck") (run $runs, seed $seed)"
  if kill -0 "$game" 2> /dev/null; then
    run_seconds=$(($(date +%s) - run_started))
    if ((run_seconds >= 300)); then
      tail_count=$(( ${#last_minute[@]} / (run_seconds / 60) ))
      first=$(printf '%s\n' "${first_minute[@]}" | sort -n | tail -n 1)
      last=$(printf '%s\n' "${last_minute[@]: -$tail_count}" | sort -n | tail -n 1)
      echo "run $runs: resident memory $first kB in the first minute, $last kB in the last"
      holds "$last <= $first * 1.1 && $last >= $first * 0.9" ||
        fail "resident memory moved from $first kB to $last kB"
    fi
    xdotool key --window "$main" ctrl+Return 2> /dev/null || true
    kill "$game"
    wait "$game" 2> /dev/null || true
    game=""
    break
  fi
  # The program ended: it must have ended cleanly, by a lost game's message, a close or the
  # Game menu.
  status=0
  wait "$game" || status=$?
  ((status == 0)) || fail "the program ended with status $status in run $runs (seed $seed)"
  successor=$(successor_of "$game")
  game=""
  if [[ -n "$successor" ]]; then
    echo "run $runs ended by Game > New, which started process $successor"
    new_games=$((new_games + 1))
    end_successor "$successor"
  fi
done
echo "monkey: $runs runs ($new_games ended by Game > New), $events events in" \
  "$(($(date +%s) - started_at)) s, seed $seed: passed"
