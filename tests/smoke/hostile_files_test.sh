#!/usr/bin/env bash
# The real program with hostile files on its disk. Each case runs a copy of the program in a
# folder of its own, with its three sounds replaced, its settings or its pictures spoiled, or no
# way to play a sound:
#   truncated       every sound made ten times as long, then cut to a third of its bytes, its
#                   header still claiming the whole
#   cut-in-header   every sound cut inside its header
#   empty           every sound an empty file
#   not-wav         every sound the first bytes of a program
#   claims-an-hour  every sound one second of its samples under a header claiming an hour
#   garbage-settings   the settings file is binary garbage
#   unwritable-settings  a plain file stands where the settings folder should be
#   no-sound-server    no sound server answers
#   no-player          no sound player (pacat) on the program's PATH
#   broken-pictures    one picture missing, one garbage, one cut in half
# In every case the program starts, flies the ship on a key and pauses with the "Pause" box,
# which Return dismisses; the game goes on and closing the main window ends it. A sound that
# cannot play is silent (a null sound server records what the program plays), and the Pause
# box comes up after the sound the file really holds, not after what its header claims; with
# no sound server or no player it comes up at once. The program prints nothing, apart from one
# line for each picture it cannot read.
# Two cases end otherwise:
#   no-pictures        no pictures folder: one line and a message box say so, and the program
#                      ends with status 1 once the box is dismissed
#   killed-while-playing  the program killed while its opening sound plays: the sound's player
#                      ends with it
# Usage: hostile_files_test.sh PROGRAM X11_CLOSE OUTPUT_DIR [CASE...]
set -euo pipefail
built_program=$(realpath "$1")
closer=$(realpath "$2")
out=$(realpath -m "$3")
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"
start_x_server
# A calm world: no enemy shot blocks the game for 500 ms and so delays the Pause box or the
# running light.
game_arguments=(--seed "$calm_seed")

sounds=("Opening.wav" "start.wav" "tea, earl Gray, Hot.wav")
pause_sound="tea, earl Gray, Hot.wav"
# How much later than the sound's end the Pause box may come up: the click, the box's making
# and the test's polling, all slow on a busy machine. Every spoiled sound claims at least
# twice this more than it holds, so a wait for what the header claims still shows.
pause_slack=3

# A silent sound server whose sink's monitor records what the program plays.
sound_server=""
declare -A recorders=()
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
pulseaudio --daemonize=no --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
  --load=module-native-protocol-unix > "$work/pulseaudio.log" 2>&1 &
sound_server=$!
stop_sound() {
  for recording in "${!recorders[@]}"; do kill "${recorders[$recording]}" 2> /dev/null || true; done
  [[ -n "$sound_server" ]] && kill "$sound_server" 2> /dev/null || true
}
trap 'stop_sound; cleanup' EXIT
sound_server_answers() { pactl info > /dev/null 2>&1; }
wait_until 30 "the null sound server did not start" sound_server_answers

# Recordings of what the sink plays, by name, as 8000 mono 16-bit samples a second.
start_recording() {
  parecord --device=nullsink.monitor --latency-msec=20 --rate=8000 --channels=1 \
    --format=s16le --raw "$work/$1.raw" 2>> "$work/parecord.log" &
  recorders[$1]=$!
  wait_until 10 "the recorder $1 did not connect" recording_connected "${recorders[$1]}"
}
# Whether a recorder's stream reads from the sound server.
recording_connected() {
  kill -0 "$1" 2> /dev/null || fail "the recorder ended: $(cat "$work/parecord.log")"
  pactl list source-outputs 2> /dev/null | grep -q "application.process.id = \"$1\""
}
stop_recording() {
  # The sound server hands the recorder what was played a little later: 20 ms of latency
  # asked for, a few times that under load.
  sleep 0.3
  kill "${recorders[$1]}"
  wait "${recorders[$1]}" 2> /dev/null || true
  unset "recorders[$1]"
}
# A recording's tenths of a second: # for sound, . for silence.
envelope() {
  od -An -t d2 -v -w2 "$work/$1.raw" | awk '
    { tenth = int((NR - 1) / 800); level = $1 < 0 ? -$1 : $1; if (level > 300) loud[tenth] = 1; n = tenth }
    END { for (i = 0; i <= n; i++) printf "%s", (i in loud) ? "#" : "."; print "" }'
}
# How many tenths of a second of a recording hold sound.
loud_tenths() {
  od -An -t d2 -v -w2 "$work/$1.raw" | awk '
    { tenth = int((NR - 1) / 800); level = $1 < 0 ? -$1 : $1; if (level > 300) loud[tenth] = 1 }
    END { print length(loud) }'
}

# A little-endian 32-bit number written into a file at an offset.
poke32() {
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($3 & 255)) $((($3 >> 8) & 255)) \
    $((($3 >> 16) & 255)) $((($3 >> 24) & 255)))" |
    dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
peek32() { od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }

# Replaces a sound of the copy by a hostile one of a kind.
spoil_sound() {
  local file=$1 kind=$2 size
  size=$(stat -c %s "$file")
  [[ "$(dd if="$file" bs=1 skip=36 count=4 status=none)" == "data" ]] ||
    fail "$file has no plain 44-byte header"
  local rate
  rate=$(peek32 "$file" 28)
  case $kind in
    truncated)
      # Long enough that the third it keeps and the whole it claims lie seconds apart.
      local data=$((size - 44)) copy
      copy=$(mktemp)
      cp "$file" "$copy"
      for _ in 1 2 3 4 5 6 7 8 9; do tail -c "$data" "$copy" >> "$file"; done
      rm "$copy"
      poke32 "$file" 4 $((36 + 10 * data))
      poke32 "$file" 40 $((10 * data))
      truncate -s $((44 + 10 * data / 3)) "$file"
      ;;
    cut-in-header) truncate -s 30 "$file" ;;
    empty) truncate -s 0 "$file" ;;
    not-wav) head -c 4096 "$built_program" > "$file" ;;
    claims-an-hour)
      truncate -s $((44 + rate)) "$file"
      poke32 "$file" 40 $((rate * 3600))
      ;;
    five-times-as-long)
      local data=$((size - 44)) samples
      samples=$(mktemp)
      tail -c "$data" "$file" > "$samples"
      for _ in 1 2 3 4; do cat "$samples" >> "$file"; done
      rm "$samples"
      poke32 "$file" 4 $((36 + 5 * data))
      poke32 "$file" 40 $((5 * data))
      ;;
  esac
}

# How many seconds of sound a playable file of the copy really holds, by its canonical header.
held_seconds() {
  calc "($(stat -c %s "$1") - 44) / $(peek32 "$1" 28)"
}

# Whether a window besides the main window is captioned like it: the Pause box; sets box.
pause_box_shown() {
  local w
  for w in $(windows_named Quorvane); do
    [[ "$w" != "$main" ]] && box=$w
  done
  [[ -n "$box" ]]
}
window_gone() { [[ -z "$(geometry "$1")" ]]; }

# One run of the program in a case's folder: start, a key, an optional settings click, Pause,
# Return, the game going on, the close. Sets pause_took (seconds from the click to the box).
play_a_game() {
  local name=$1 settings_click=$2
  start_game
  wait_for_game_windows
  local took
  took=$(calc "$(now) - $started")
  echo "$name: windows shown $took s after the start"
  holds "$took < 10" || fail "$name: the windows took $took s"
  local height top
  height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
  top=$((107 + height - 457))

  # Up flies the ship ahead: the stars and the starbase beside it move in the view.
  xdotool windowfocus --sync "$main"
  shot "$name-before-key"
  xdotool key Up
  wait_for_change "360x360+$((23 + 12))+$((top + 55))" "$name-before-key" "$name-after-key" 500 5 ||
    fail "$name: the view did not move on Up ($changed pixels changed)"

  if [[ "$settings_click" == yes ]]; then
    # The options panel over the chart, then its auto-activate box ticked.
    local box_region="20x20+$((23 + 400))+$((top + 42))"
    shot "$name-no-options"
    xdotool mousemove $((23 + 524)) $((top + 248)) click 1
    wait_for_change "$box_region" "$name-no-options" "$name-options" 10 5 ||
      fail "$name: the options panel did not show ($changed pixels)"
    xdotool mousemove $((23 + 450)) $((top + 52)) click 1
    wait_for_change "$box_region" "$name-options" "$name-ticked" 10 5 ||
      fail "$name: the auto-activate box did not change ($changed pixels)"
  fi

  if [[ -n "$sound" ]]; then start_recording "$name-pause"; fi
  local clicked box=""
  clicked=$(now)
  xdotool mousemove $((23 + 344)) $((top + 16)) click 1
  wait_until "$(calc "$held + $pause_slack + 5")" "$name: no Pause box after the click" pause_box_shown
  pause_took=$(calc "$(now) - $clicked")
  echo "$name: the Pause box came up $pause_took s after the click"
  [[ "$(geometry "$box")" != *"WIDTH=640 HEIGHT=480"* ]] || fail "$name: the startup screen, not the Pause box"
  xdotool windowfocus --sync "$box"
  shot "$name-pause-box"
  xdotool key Return
  wait_until 10 "$name: Return did not dismiss the Pause box" window_gone "$box"
  if [[ -n "$sound" ]]; then stop_recording "$name-pause"; fi

  # The game goes on: the running light steps again.
  expect_running_light_to_step "$name"
  close_and_expect_end "$main"
}

# Expects the program's output to be the lines given, in any order, and nothing else.
expect_output() {
  local name=$1 expected
  expected=$(printf '%s\n' "${@:2}" | sort)
  [[ "$(sort "$work/game.log")" == "$expected" ]] ||
    fail "$name: the program printed $(cat -A "$work/game.log"), expected ${expected:-nothing}"
}

# A copy of the built program with its sounds and pictures, in a case's folder; sets program.
copy_program() {
  mkdir -p "$1/bin"
  cp "$built_program" "$1/bin/quorvane"
  for s in "${sounds[@]}"; do cp "$(dirname "$built_program")/$s" "$1/bin/$s"; done
  cp -r "$(dirname "$built_program")/pictures" "$1/bin/pictures"
  program="$1/bin/quorvane"
}

# A script that starts the copy with the PATH given, as the program.
program_with_path() {
  printf '#!/bin/sh\nPATH=%s exec %s/bin/quorvane "$@"\n' "$2" "$1" > "$1/bin/with-path"
  chmod +x "$1/bin/with-path"
  program="$1/bin/with-path"
}

# Without its pictures folder the program says so, where a terminal and where a player sees it,
# and ends.
run_no_pictures() {
  local folder="$work/no-pictures"
  copy_program "$folder"
  rm -r "$folder/bin/pictures"
  start_game
  local box="" main=""
  wait_until 30 "no-pictures: no message box" pause_box_shown
  shot "no-pictures-box"
  # Nothing is left of the game's own windows: the box stands alone.
  [[ "$(windows_named Sensors)" == "" ]] || fail "no-pictures: the game started"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  ended || fail "no-pictures: the program did not end after the box"
  local status=0
  wait "$game" || status=$?
  game=""
  ((status == 1)) || fail "no-pictures: the program ended with status $status"
  expect_output no-pictures "quorvane: the game's pictures are missing: no folder\
 $folder/share/quorvane/pictures nor $folder/bin/pictures"
}

# Killed while its opening sound plays, the program takes the sound's player with it: a stand-in
# that notes its process and plays for 30 s.
run_killed_while_playing() {
  local folder="$work/killed-while-playing"
  copy_program "$folder"
  mkdir -p "$folder/players"
  printf '#!/bin/sh\necho $$ > %s/player.pid\nexec sleep 30\n' "$folder" > "$folder/players/pacat"
  chmod +x "$folder/players/pacat"
  program_with_path "$folder" "$folder/players:$PATH"
  start_game
  wait_until 30 "killed-while-playing: no sound started" test -s "$folder/player.pid"
  local player
  player=$(cat "$folder/player.pid")
  kill -KILL "$game"
  wait "$game" 2> /dev/null || true
  game=""
  wait_until 10 "killed-while-playing: the sound's player outlived the program" \
    process_gone "$player"
  echo "killed-while-playing: the sound's player ended with the program"
}
# Whether a process has ended: gone, or dead and not yet reaped.
process_gone() {
  ! kill -0 "$1" 2> /dev/null || [[ "$(awk '{ print $3 }' "/proc/$1/stat" 2> /dev/null)" == Z ]]
}

# Runs one case: a copy of the program with its pictures and sounds, spoiled as the case says.
run_case() {
  local name=$1
  local folder="$work/$name"
  case $name in
    no-pictures) run_no_pictures; return ;;
    killed-while-playing) run_killed_while_playing; return ;;
  esac
  copy_program "$folder"
  export XDG_CONFIG_HOME="$folder/config"
  mkdir -p "$XDG_CONFIG_HOME"
  sound=yes
  local settings_click=no expect_silence=no no_delay=no
  local expected_output=()
  case $name in
    garbage-settings)
      mkdir -p "$XDG_CONFIG_HOME/Quorvane"
      head -c 4096 "$built_program" > "$XDG_CONFIG_HOME/Quorvane/Quorvane.conf"
      settings_click=yes
      ;;
    unwritable-settings)
      echo "a file where the settings folder should be" > "$XDG_CONFIG_HOME/Quorvane"
      settings_click=yes
      ;;
    no-sound-server | no-player)
      # Long enough that a Pause box held for it would show.
      spoil_sound "$folder/bin/$pause_sound" five-times-as-long
      no_delay=yes
      if [[ $name == no-player ]]; then
        program_with_path "$folder" /nonexistent
        expect_silence=yes
      else
        sound=""
      fi
      ;;
    broken-pictures)
      local pictures="$folder/bin/pictures"
      head -c 4096 "$built_program" > "$pictures/startup.png"
      rm "$pictures/icon.png"
      truncate -s $(($(stat -c %s "$pictures/EP0.png") / 2)) "$pictures/EP0.png"
      expected_output=("quorvane: the picture $pictures/startup.png cannot be read"
        "quorvane: the picture $pictures/icon.png is missing"
        "quorvane: the picture $pictures/EP0.png cannot be read")
      ;;
    *)
      for s in "${sounds[@]}"; do spoil_sound "$folder/bin/$s" "$name"; done
      case $name in cut-in-header | empty | not-wav) expect_silence=yes ;; esac
      ;;
  esac
  local held=0
  [[ "$expect_silence" == yes && "$no_delay" == no ]] || held=$(held_seconds "$folder/bin/$pause_sound")

  cd "$folder/bin"
  if [[ -n "$sound" ]]; then
    start_recording "$name-run"
    play_a_game "$name" "$settings_click"
    stop_recording "$name-run"
  else
    PULSE_SERVER="unix:$work/no-such-server" play_a_game "$name" "$settings_click"
  fi
  cd "$work"

  # The Pause box after the sound the file holds: not before it, not much after; at once when
  # nothing can play it.
  local took=$pause_took
  if [[ "$no_delay" == yes ]]; then
    holds "$held > 2 * $pause_slack" || fail "$name: a sound of $held s shows no delay"
    holds "$took <= $pause_slack" ||
      fail "$name: the Pause box came up after $took s, held for the $held s sound that cannot play"
  else
    holds "$took >= $held - 0.05" || fail "$name: the Pause box came up after $took s, before the $held s of sound"
    holds "$took <= $held + $pause_slack" ||
      fail "$name: the Pause box came up after $took s for $held s of sound"
  fi
  expect_output "$name" "${expected_output[@]}"

  if [[ -n "$sound" ]]; then
    local run_sound pause_sound_heard
    run_sound=$(loud_tenths "$name-run")
    pause_sound_heard=$(loud_tenths "$name-pause")
    echo "$name: $(envelope "$name-run") $(envelope "$name-pause")"
    echo "$name: sound heard: $run_sound tenths in the whole run, $pause_sound_heard in the pause (its file holds $held s)"
    if [[ "$expect_silence" == yes ]]; then
      ((run_sound == 0)) || fail "$name: sound from files that cannot play"
    else
      holds "$pause_sound_heard >= int($held * 10) - 2" ||
        fail "$name: only $pause_sound_heard tenths of the $held s pause sound heard"
    fi
  fi

  case $name in
    garbage-settings)
      grep -q "^AutoActivate=True" "$XDG_CONFIG_HOME/Quorvane/Quorvane.conf" ||
        fail "$name: the ticked box was not saved over the garbage"
      ;;
    unwritable-settings)
      [[ "$(cat "$XDG_CONFIG_HOME/Quorvane")" == "a file where the settings folder should be" ]] ||
        fail "$name: the file in the settings folder's place changed"
      ;;
  esac
}

# The cases named after the first three arguments, or all.
cases=("${@:4}")
((${#cases[@]} > 0)) || cases=(truncated cut-in-header empty not-wav claims-an-hour garbage-settings
  unwritable-settings no-sound-server no-player broken-pictures no-pictures killed-while-playing)
for name in "${cases[@]}"; do
  run_case "$name"
done
echo "hostile files test passed"
