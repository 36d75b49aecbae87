#!/usr/bin/env bash
# Combat in the real program, played as a player plays it: set the phaser power, find a ship's
# point on the star chart and fly to it, hold Ctrl to show the phaser crosshair (the ships in
# view then slow down), steer the crosshair onto the ship with the arrows and release Ctrl. The
# screen must show the red crosshair and the red alert frame, the beam for about 100 ms, the hit
# animation where the crosshair was, and the provoked ship's shots with the damage they do.
# A recorder grabs the view every few milliseconds, so lines that stay for 100 or 500 ms are
# seen on the screen itself.
# The world is new at every start, and ships change speed at random: a game in which the ship
# gets away, or a ship at war shoots and so muddles what is seen, is closed and another started.
# Usage: combat_smoke_test.sh PROGRAM X11_CLOSE X11_FRAMES PICTURES_DIR OUTPUT_DIR
set -euo pipefail
program=$1
closer=$2
recorder=$3
pictures=$4
out=$5
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"

# --- The layout, in twips, and the rule that turns twips into pixels --------------------------

px() { awk -v t="$1" 'BEGIN { p = t / 15; f = int(p); if (f > p) f--; print f }'; }
abs() { echo $(($1 < 0 ? -$1 : $1)); }
# The whole number nearest to a quotient.
rounded() { awk -v a="$1" -v b="$2" 'BEGIN { q = a / b; print (q < 0 ? -int(-q + 0.5) : int(q + 0.5)) }'; }

# The view's inner area in the client area (inside a 2-pixel sunken border).
view_left=$(($(px 105) + 2))
view_top=$(($(px 735) + 2))
view_width=$(px $((5670 - 60)))
view_height=$(px $((5580 - 60)))
# The player's sprite never moves; the phaser crosshair appears at its top-left corner.
own_left=2400
own_top=2280
own_size=465
own_centre_x=$(px "$(calc "$own_left + $own_size / 2")")
own_centre_y=$(px "$(calc "$own_top + $own_size / 2")")
# The phaser crosshair's box, which is what a shot hits; an arrow moves it 200 twips.
cross_width=495
cross_height=615
cross_step=200
# The star chart's inner area: the world's origin in its middle, 40 world twips a chart twip.
chart_left=$(($(px 5880) + 2))
chart_top=$(($(px 480) + 2))
chart_size=$(px $((3135 - 60)))
chart_scale=40
chart_middle=1567.5
# The damage bar's frame (3135 x 135 twips at 5880, 240) and the phaser power bar (at 120, 480).
damage_left=$(px 5880)
damage_width=$(px 3135)
damage_top=$(px 240)
power_left=$(px 120)
power_top=$(px 480)
# A pixel of the alert frame's band left of the view, and the "Normal" alert button.
alert_x=4
alert_y=200
normal_x=188
normal_y=440
# The hit animation's pictures, 10 x 10 pixels each.
hit_pictures=("$pictures/Explosion0.png" "$pictures/Explosion1.png" "$pictures/Explosion2.png")

chart_px() { px "$(calc "$1 / $chart_scale + $chart_middle")"; }
# Screen pixels of client-area pixels.
sx() { echo $((client_left + $1)); }
sy() { echo $((client_top + $1)); }

# --- Looking at the screen -------------------------------------------------------------------
# An image is given as "path x y": the file and where the client area starts in it. Screenshots
# show the whole screen; the recorder's frames show the view only.

in_shot() { echo "$out/$1.png $client_left $client_top"; }
in_frame() { echo "$1 $((-view_left)) $((-view_top))"; }

# A part of the view, "left top width height" in view pixels cut to the view; the whole view
# without arguments.
view_part() {
  awk -v l="${1:-0}" -v t="${2:-0}" -v w="${3:-$view_width}" -v h="${4:-$view_height}" \
    -v vw="$view_width" -v vh="$view_height" 'BEGIN {
      r = l + w; b = t + h; if (l < 0) l = 0; if (t < 0) t = 0; if (r > vw) r = vw; if (b > vh) b = vh
      print l, t, r - l, b - t
    }'
}

# The crop geometry of a part of the view in an image: path x y, then the part.
crop_of() { echo "${6}x${7}+$(($2 + view_left + $4))+$(($3 + view_top + $5))"; }

# The colour of a client-area pixel of a screenshot, as "r,g,b".
shot_pixel() { pixel "$1" "$(sx "$2")" "$(sy "$3")"; }
alert_colour() { shot_pixel "$1" $alert_x $alert_y; }

# The chart's points of ships, red for four races and white for the Federation, as "x y clear"
# in chart pixels; clear is 1 when no starbase or planet (yellow and green) is within 2 pixels,
# so that nothing large stands beside the ship in the view. The player's own point is white
# too, and left out: a Federation ship on the same pixel is left out with it.
chart_ships() {
  /usr/bin/convert "$out/$1.png" \
    -crop "${chart_size}x${chart_size}+$(sx "$chart_left")+$(sy "$chart_top")" +repage \
    -transparent black sparse-color:- | tr ' ' '\n' |
    awk -F'[,()]' -v ox="$(chart_px "$player_x")" -v oy="$(chart_px "$player_y")" '
      NF < 6 { next }
      $4 == 255 && (($5 == 0 && $6 == 0) || ($5 == 255 && $6 == 255 && !($1 == ox && $2 == oy))) {
        ships++; x[ships] = $1; y[ships] = $2; next
      }
      $5 == 255 && $6 == 0 { others++; ax[others] = $1; ay[others] = $2 }
      END {
        for (i = 1; i <= ships; i++) {
          clear = 1
          for (j = 1; j <= others; j++) if ((x[i] - ax[j]) ^ 2 + (y[i] - ay[j]) ^ 2 <= 4) clear = 0
          print x[i], y[i], clear
        }
      }'
}

# Ships in the view of an image (path x y), or in the part of it within a distance of a view
# pixel (path x y cx cy distance), as "centre_x centre_y left top right bottom" in view pixels,
# the box being that of the lit pixels: lit patches the size
# of a ship (parts less than 5 pixels apart joined) that neither touch the player's sprite nor
# the edge of what was looked at. Only green and blue count, which leaves out the stars' single
# pixels, the red crosshair and red lines.
view_ships() {
  local part
  if (($# > 3)); then part=$(view_part $(($4 - $6)) $(($5 - $6)) $((2 * $6)) $((2 * $6))); else part=$(view_part); fi
  /usr/bin/convert "$1" -crop "$(crop_of "$1" "$2" "$3" $part)" +repage \
    -channel GB -separate +channel -evaluate-sequence Max -threshold 10% \
    -morphology Dilate Square:2 -define connected-components:verbose=true \
    -define connected-components:area-threshold=40 -connected-components 8 null: |
    awk -v part="$part" -v l="$(px $own_left)" -v t="$(px $own_top)" -v s="$(px $own_size)" '
      BEGIN { split(part, p, " ") }
      $NF != "gray(255)" { next }
      { split($2, b, /[x+]/); split($3, c, ","); x = b[3] + p[1]; y = b[4] + p[2] }
      b[1] > 48 || b[2] > 48 { next }
      b[3] <= 0 || b[4] <= 0 || b[3] + b[1] >= p[3] || b[4] + b[2] >= p[4] { next }
      x < l + s + 2 && x + b[1] > l - 2 && y < t + s + 2 && y + b[2] > t - 2 { next }
      { print int(c[1] + p[1] + 0.5), int(c[2] + p[2] + 0.5), x + 2, y + 2, x + b[1] - 3, y + b[2] - 3 }'
}

# The pure red pixels of the view in an image (path x y), or of a part of it (path x y left top
# width height), as "x y" view pixels.
view_reds() {
  local part
  if (($# > 3)); then part=$(view_part "$4" "$5" "$6" "$7"); else part=$(view_part); fi
  /usr/bin/convert "$1" -crop "$(crop_of "$1" "$2" "$3" $part)" +repage \
    -alpha set -channel RGBA -fuzz 8% -fill none +opaque 'rgb(255,0,0)' sparse-color:- |
    tr ' ' '\n' | awk -F, -v part="$part" 'BEGIN { split(part, p, " ") } NF { print $1 + p[1], $2 + p[2] }'
}

# The box of the crosshair glyph's red pixels, "left top right bottom" in view pixels, looked
# for around the crosshair's box at the given twips: image path x y, then the twips.
glyph_box() {
  local l t r b
  l=$(px "$4")
  t=$(px "$5")
  r=$(px $(($4 + cross_width)))
  b=$(px $(($5 + cross_height)))
  view_reds "$1" "$2" "$3" $((l - 4)) $((t - 4)) $((r - l + 8)) $((b - t + 8)) | awk '
    {
      if (!n++) { gl = gr = $1; gt = gb = $2 }
      if ($1 < gl) gl = $1; if ($1 > gr) gr = $1; if ($2 < gt) gt = $2; if ($2 > gb) gb = $2
    }
    END { if (n > 20) print gl, gt, gr, gb }'
}

# Where the damage bar's fill ends in a screenshot, in pixels from the frame's left edge: the
# rightmost lit pixel inside the frame (0 for no damage).
damage_end() {
  /usr/bin/convert "$out/$1.png" \
    -crop "$((damage_width - 3))x7+$(sx $((damage_left + 1)))+$(sy $((damage_top + 1)))" \
    +repage -fuzz 10% -transparent black sparse-color:- | tr ' ' '\n' |
    awk -F, 'NF && $1 + 1 > e { e = $1 + 1 } END { print e + 0 }'
}

# The line of a list of points ("x y ...") nearest to a place, within a distance.
nearest() {
  awk -v x="$1" -v y="$2" -v within="$3" '
    { d = ($1 - x) ^ 2 + ($2 - y) ^ 2; if (d <= within ^ 2 && (!n++ || d < best)) { best = d; p = $0 } }
    END { if (n) print p; else exit 1 }'
}

# --- Flying ----------------------------------------------------------------------------------

# Turns to a heading (0 up, 2 right, 4 down, 6 left) the short way round.
turn_to() {
  local turn=$((($1 - heading + 8) % 8)) keys=()
  if ((turn <= 4)); then
    for ((k = 0; k < turn; k++)); do keys+=(Right); done
  else
    for ((k = turn; k < 8; k++)); do keys+=(Left); done
  fi
  ((${#keys[@]} == 0)) || xdotool key --delay 15 "${keys[@]}"
  heading=$1
}

# Flies a number of thrusts at warp 10, 2000 twips each, along one axis ("x" or "y"); negative
# counts fly backwards.
fly() {
  local axis=$1 steps=$2 keys=()
  ((steps != 0)) || return 0
  if [[ $axis == x ]]; then
    turn_to $((steps > 0 ? 2 : 6))
    player_x=$((player_x + steps * 2000))
  else
    turn_to $((steps > 0 ? 4 : 0))
    player_y=$((player_y + steps * 2000))
  fi
  for ((k = 0; k < $(abs "$steps"); k++)); do keys+=(Up); done
  xdotool key --delay 15 "${keys[@]}"
}

# The ships of two charts taken a moment apart that moved at most 2 pixels, as "x y clear" of
# the second: the slow ones.
slow_ships() {
  awk 'NR == FNR { x[NR] = $1; y[NR] = $2; n = NR; next }
       { for (i = 1; i <= n; i++) if ((x[i] - $1) ^ 2 + (y[i] - $2) ^ 2 <= 4) { print; next } }' "$1" "$2"
}

# Picks a slow ship near the player on the chart (fast ones get away before they slow down),
# then flies until its point is less than 1400 world twips away on each axis: then it is in the
# view. Sets ox, oy: the ship's offset from the player in twips as the chart shows it, and
# last_chart, the screenshot it was seen on.
fly_to_a_ship() {
  local round own_x own_y name
  shot "chart-$attempt-start"
  chart_ships "chart-$attempt-start" > "$work/ships-before"
  for round in 0 1 2 3 4 5 6 7 8; do
    sleep 0.3
    ((round > 0)) || sleep 1
    name="chart-$attempt-$round"
    shot "$name"
    last_chart=$name
    own_x=$(chart_px "$player_x")
    own_y=$(chart_px "$player_y")
    if ((round == 0)); then
      chart_ships "$name" > "$work/ships"
      slow_ships "$work/ships-before" "$work/ships" > "$work/slow-ships"
      read -r target_x target_y _ < <(awk '$3 == 1' "$work/slow-ships" | nearest "$own_x" "$own_y" 200 ||
        nearest "$own_x" "$own_y" 200 < "$work/slow-ships" ||
        nearest "$own_x" "$own_y" 200 < "$work/ships") || fail "no ship on the star chart"
      last_x=$target_x
      last_y=$target_y
    elif ! read -r target_x target_y _ < <(chart_ships "$name" | nearest "$target_x" "$target_y" 10); then
      # No point near where the ship was: it may share the player's own point.
      if (($(abs $((target_x - own_x))) > 10 || $(abs $((target_y - own_y))) > 10)); then
        again "lost the ship's point on the chart"
        return 0
      fi
      target_x=$own_x
      target_y=$own_y
    fi
    ox=$(((target_x - own_x) * chart_scale * 15))
    oy=$(((target_y - own_y) * chart_scale * 15))
    echo "ship's point at $target_x,$target_y on the chart, $ox,$oy twips away"
    (($(abs "$ox") <= 1400 && $(abs "$oy") <= 1400)) && return 0
    # Aimed ahead by as far as the ship went since the last look, so a moving ship is caught.
    fly x "$(rounded $((ox + (target_x - last_x) * chart_scale * 15)) 2000)"
    fly y "$(rounded $((oy + (target_y - last_y) * chart_scale * 15)) 2000)"
    last_x=$target_x
    last_y=$target_y
  done
  again "could not catch up with the ship"
}

# --- The recording ---------------------------------------------------------------------------

# Starts recording the view; frames are named by their milliseconds from rec_start.
start_recording() {
  frames=$(mktemp -d "$work/frames.XXXX")
  "$recorder" "$frames" 60000 "$(sx $view_left)" "$(sy $view_top)" "$view_width" "$view_height" \
    > "$work/recorder.log" 2>&1 &
  recording=$!
  for _ in $(seq 200); do
    if [[ -e "$frames/started" ]]; then
      rec_start=$(cat "$frames/started")
      return 0
    fi
    sleep 0.01
  done
  fail "the recorder did not start: $(cat "$work/recorder.log")"
}

stop_recording() {
  [[ -n "${recording:-}" ]] || return 0
  kill "$recording" 2> /dev/null || true
  wait "$recording" 2> /dev/null || true
  recording=""
}

# The milliseconds since the recording began of a moment taken with now.
rec_ms() { calc "int(($1 - $rec_start) * 1000)"; }

# The view as it is now: the newest frame, once the screen has had a moment to show the last
# keys (path x y).
view_now() {
  sleep 0.1
  local newest
  newest=$(find "$frames" -name '*.ppm' | sort | tail -n 1)
  in_frame "$newest"
}

# The frames from one time to another (milliseconds), one "ms path" a line.
frames_between() {
  for f in "$frames"/*.ppm; do
    local ms=${f##*/}
    ms=$((10#${ms%.ppm}))
    ((ms >= $1 && ms < $2)) && echo "$ms $f"
  done
  true
}

# The frames from one time to another as "ms path reds", with reds the number of pure red
# pixels outside the given boxes ("left,top,right,bottom" in view pixels). One program reads
# them all.
red_counts() {
  local from=$1 to=$2 box draw=""
  shift 2
  for box in "$@"; do draw+="rectangle ${box%,*,*} ${box#*,*,} "; done
  # Nothing to leave out: a point off the view.
  [[ -n "$draw" ]] || draw="point -1,-1"
  frames_between "$from" "$to" > "$work/window"
  [[ -s "$work/window" ]] || return 0
  /usr/bin/convert $(cut -d ' ' -f 2 "$work/window") -fill black -draw "$draw" \
    -fuzz 8% -fill black +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' \
    -format '%[fx:int(mean * w * h + 0.5)]\n' info: | paste -d ' ' "$work/window" -
}

# Red points that lie in none of the given boxes.
outside_boxes() {
  awk -v boxes="$*" '
    BEGIN { n = split(boxes, list, " ") }
    { for (i = 1; i <= n; i++) { split(list[i], b, ","); if ($1 >= b[1] && $1 <= b[3] && $2 >= b[2] && $2 <= b[4]) next } print }'
}

# How red points lie along the segment from (x1, y1) to (x2, y2): "near far span", with near
# the points within 1.5 pixels of it, far the others, span the length they cover along it.
along_segment() {
  awk -v x1="$1" -v y1="$2" -v x2="$3" -v y2="$4" '
    BEGIN { dx = x2 - x1; dy = y2 - y1; len2 = dx * dx + dy * dy }
    {
      t = (($1 - x1) * dx + ($2 - y1) * dy) / len2
      if (t < 0) t = 0; if (t > 1) t = 1
      d = sqrt(($1 - x1 - t * dx) ^ 2 + ($2 - y1 - t * dy) ^ 2)
      if (d <= 1.5) { if (!near++) lo = hi = t; if (t < lo) lo = t; if (t > hi) hi = t } else far++
    }
    END { printf "%d %d %.0f\n", near, far, (hi - lo) * sqrt(len2) }'
}

# Whether red points form one straight line: "count near x1 y1 x2 y2" with the two points
# farthest apart as its ends and near the points within 1.5 pixels of the line between them.
line_of() {
  awk '
    { x[NR] = $1; y[NR] = $2 }
    END {
      for (i = 1; i <= NR; i++) for (j = i + 1; j <= NR; j++) {
        d = (x[i] - x[j]) ^ 2 + (y[i] - y[j]) ^ 2
        if (d > best) { best = d; a = i; b = j }
      }
      if (NR < 2 || best == 0) { print NR, 0, 0, 0, 0, 0; exit }
      dx = x[b] - x[a]; dy = y[b] - y[a]; len = sqrt(best)
      for (i = 1; i <= NR; i++) if ((((x[i] - x[a]) * dy - (y[i] - y[a]) * dx) / len) ^ 2 <= 2.25) near++
      print NR, near, x[a], y[a], x[b], y[b]
    }'
}

# Which hit animation picture a frame shows with its top-left corner at a view pixel: 0, 1, 2,
# or - for none.
hit_picture() {
  local k
  /usr/bin/convert "$1" -crop "10x10+$2+$3" +repage "$work/hit.png"
  for k in 0 1 2; do
    if [[ "$(/usr/bin/compare -metric AE "$work/hit.png" "${hit_pictures[$k]}" null: 2>&1)" == 0 ]]; then
      echo "$k"
      return
    fi
  done
  echo -
}

# --- One game --------------------------------------------------------------------------------

# The crosshair's box in view pixels as "left,top,right,bottom", at the given twips.
cross_box() {
  echo "$(px "$1"),$(px "$2"),$(px $(($1 + cross_width))),$(px $(($2 + cross_height)))"
}
cross_centre_x() { px "$(calc "$cross_x + $cross_width / 2")"; }
cross_centre_y() { px "$(calc "$cross_y + $cross_height / 2")"; }

# The game is no good for the test, for a reason the world gave and not the program: start again.
again() {
  echo "$1; starting again" >&2
  reasons+=("$1")
  outcome=again
}

# Plays one game up to the provoked ship's damage and checks it. Sets outcome to "done", or to
# "again" when the game is no good for the test.
play() {
  outcome=""
  heading=0
  player_x=0
  player_y=0
  # Warp 10 (the first key also gives the player's sprite its picture), a phaser power of
  # about 100 and the alert frame green.
  xdotool key F1
  xdotool mousemove "$(sx $((power_left + 75)))" "$(sy $((power_top + 4)))" click 1
  xdotool mousemove "$(sx $normal_x)" "$(sy $normal_y)" click 1
  fly_to_a_ship
  [[ -z "$outcome" ]] || return 0

  # At once, before the ship flies off: Ctrl alone shows the crosshair at the player's sprite
  # and turns the frame red. From now on Ctrl stays down, and the ships in view slow down. What
  # the screen showed is checked after the fight, so that the ship has no time to get away.
  xdotool keydown ctrl
  ctrl_down=$(now)
  crosshair_shown || true
  start_recording
  cross_x=$own_left
  cross_y=$own_top
  boxes=("$(cross_box $cross_x $cross_y)")
  moves=()

  track_ship $((own_centre_x + ox / 15)) $((own_centre_y + oy / 15))
  [[ -z "$outcome" ]] || return 0
  if ((!in_sight)) || too_close; then
    # Unseen (gone, or over the player's sprite), or so close that the beam would hide under
    # the two sprites: one thrust aside shows it clear of the player's sprite.
    step_aside
    track_ship "$ship_x" "$ship_y"
    [[ -z "$outcome" ]] || return 0
    ((in_sight)) || again "no ship in the view"
    [[ -n "$outcome" ]] || ! too_close || again "the ship stays too close for a beam that shows"
  fi
  [[ -z "$outcome" ]] || return 0
  aim
  [[ -z "$outcome" ]] || return 0
  fight
}

# Takes screenshots until the one that shows the frame turned red by Ctrl, for at most 3 s;
# check_controls judges the last one.
crosshair_shown() {
  local since
  since=$(now)
  while true; do
    shot "crosshair-$attempt"
    [[ "$(alert_colour "crosshair-$attempt")" == "255,0,0" ]] && return 0
    holds "$(now) - $since < 3" || return 1
  done
}

# Finds the ship in the view nearest to where the chart showed it, and looks again until it has
# slowed down and wanders on the spot. A ship at the view's edge or over the player's sprite is
# not seen, and may come back. Sets ship_x, ship_y (view pixels, where it was last seen or else
# where the chart put it) and in_sight; the game is no good when the ship kept flying.
track_ship() {
  local look moved=1000 seen=0 x y
  ship_x=$1
  ship_y=$2
  for look in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.2
    if ((seen == 0)); then
      read -r x y _ < <(view_ships $(view_now) | nearest "$ship_x" "$ship_y" 1000) || continue
    elif ! read -r x y _ < <(view_ships $(view_now) "$ship_x" "$ship_y" 80 | nearest "$ship_x" "$ship_y" 80); then
      moved=1000
      continue
    fi
    ((seen++ == 0)) || moved=$(awk -v a=$((x - ship_x)) -v b=$((y - ship_y)) 'BEGIN { print int(sqrt(a * a + b * b)) }')
    ship_x=$x
    ship_y=$y
    echo "ship in the view at $ship_x,$ship_y"
    # Given time to slow down from the usual speed, it now wanders on the spot.
    if ((moved <= 20)) && holds "$(now) - $ctrl_down >= 1.2"; then
      in_sight=1
      return 0
    fi
  done
  in_sight=0
  ((seen == 0 || moved == 1000)) || again "the ship did not slow down"
}

# Whether the ship is so close to the player's sprite that a beam to it would hardly show.
too_close() { (($(abs $((ship_x - own_centre_x))) < 70 && $(abs $((ship_y - own_centre_y))) < 70)); }

# Flies one thrust sideways so that a ship over or next to the player's sprite comes out about
# 130 pixels beside it. Ctrl is let go for the thrust, with the crosshair moved clear of the
# ship first so that the shot it fires hits nothing, and pressed again after; the recording
# starts afresh.
step_aside() {
  local dx=$((ship_x - own_centre_x))
  local side=$((dx >= 0 ? 1 : -1))
  echo "one thrust aside"
  xdotool key --delay 20 $(for _ in 1 2 3 4 5 6; do ((side > 0)) && echo Left || echo Right; done)
  xdotool keyup ctrl
  stop_recording
  sleep 0.3
  fly x $side
  ship_x=$((own_centre_x + dx - side * 2000 / 15))
  xdotool keydown ctrl
  ctrl_down=$(now)
  start_recording
  cross_x=$own_left
  cross_y=$own_top
  boxes=("$(cross_box $cross_x $cross_y)")
}

# Steers the crosshair onto the ship with Ctrl held. Each move is kept with the frame that
# shows it, for the check that every press moved the glyph 200 twips.
aim() {
  local round nx ny k keys image x y
  for round in 1 2 3 4 5 6; do
    nx=$(rounded $(((ship_x - $(cross_centre_x)) * 15)) $cross_step)
    ny=$(rounded $(((ship_y - $(cross_centre_y)) * 15)) $cross_step)
    # Well inside the box: the shot hits the ship even if it moves a little more.
    (($(abs $((ship_x - $(cross_centre_x)))) <= 14 && $(abs $((ship_y - $(cross_centre_y)))) <= 16)) &&
      return 0
    keys=()
    for ((k = 1; k <= $(abs "$nx"); k++)); do
      keys+=("$( ((nx > 0)) && echo Right || echo Left)")
      # The glyph passes every box on its way; the check for other ships' fire leaves them out.
      boxes+=("$(cross_box $((cross_x + k * cross_step * (nx > 0 ? 1 : -1))) $cross_y)")
    done
    for ((k = 1; k <= $(abs "$ny"); k++)); do
      keys+=("$( ((ny > 0)) && echo Down || echo Up)")
      boxes+=("$(cross_box $((cross_x + nx * cross_step)) $((cross_y + k * cross_step * (ny > 0 ? 1 : -1))))")
    done
    xdotool key --delay 15 "${keys[@]}"
    cross_x=$((cross_x + nx * cross_step))
    cross_y=$((cross_y + ny * cross_step))
    image=$(view_now)
    moves+=("${image%% *} $cross_x $cross_y $nx $ny")
    if ! read -r x y _ < <(view_ships $image "$ship_x" "$ship_y" 90 | nearest "$ship_x" "$ship_y" 60); then
      /usr/bin/convert "${image%% *}" "$out/ship-lost-$attempt.png"
      again "the ship flew off from $ship_x,$ship_y while the crosshair was steered"
      return 0
    fi
    ship_x=$x
    ship_y=$y
  done
  again "the ship kept moving away from the crosshair"
}

# Releases Ctrl over the ship, waits for the provoked ship's shots to hurt, then checks the
# recording. Ctrl stays up: with the crosshair shown, every ship of the provoked race in the
# view would open fire too.
fight() {
  local release k
  release=$(now)
  xdotool keyup ctrl
  damage_before=$(damage_end "$last_chart")
  damage_after=$damage_before
  for k in $(seq 16); do
    sleep 0.3
    shot "return-fire-$attempt-$k"
    damage_after=$(damage_end "return-fire-$attempt-$k")
    ((damage_after > damage_before + 4)) && break
  done
  sleep 0.7
  stop_recording
  check_controls
  [[ -z "$outcome" ]] || return 0
  check_frames "$(rec_ms "$ctrl_down")" "$(rec_ms "$release")"
}

# Checks what the power bar, the alert frame and the crosshair showed before the fight: the
# yellow power fill, the frame green before Ctrl and red after it, the red crosshair at the
# player's sprite, and each move of it by 200 twips a press.
check_controls() {
  [[ "$(shot_pixel "$last_chart" $((power_left + 40)) $((power_top + 4)))" == "255,255,0" ]] ||
    fail "no yellow power fill after a click on the power bar"
  if [[ "$(alert_colour "$last_chart")" != "0,255,0" ]]; then
    again "a ship at war opened fire on the way, and the alert frame was red before Ctrl"
    return 0
  fi
  [[ "$(alert_colour "crosshair-$attempt")" == "255,0,0" ]] ||
    fail "Ctrl left the alert frame $(alert_colour "crosshair-$attempt")"
  local glyph gl gt move image x y nx ny moved want
  glyph=$(glyph_box $(in_shot "crosshair-$attempt") $own_left $own_top)
  [[ -n "$glyph" ]] || fail "Ctrl showed no red crosshair at the player's sprite"
  echo "crosshair glyph at $glyph"
  read -r gl gt _ <<< "$glyph"
  for move in "${moves[@]}"; do
    read -r image x y nx ny <<< "$move"
    moved=$(glyph_box $(in_frame "$image") "$x" "$y")
    want="$((gl + $(px "$x") - $(px $own_left))) $((gt + $(px "$y") - $(px $own_top)))"
    [[ -n "$moved" && "${moved% * *}" == "$want" ]] ||
      fail "after $nx, $ny presses the crosshair glyph stood at ${moved:-nowhere}, not at $want"
    echo "crosshair moved by $nx, $ny presses: glyph at $moved"
  done
  /usr/bin/convert "${image:-$out/crosshair-$attempt.png}" "$out/aimed-$attempt.png"
}

# Checks the recording: no ship fired before the phaser hit (else the game is no good for the
# test), then the beam, the hit animation and the provoked ship's shots with their damage.
check_frames() {
  local ctrl_ms=$1 release_ms=$2 ms f reds aimed_box
  aimed_box=$(cross_box $cross_x $cross_y)
  while read -r ms f reds; do
    if ((reds >= 6)); then
      /usr/bin/convert "$f" "$out/fired-before-the-hit-$attempt.png"
      again "a ship fired before the phaser hit ($reds red pixels at $ms ms)"
      return 0
    fi
  done < <(red_counts "$ctrl_ms" "$release_ms" "${boxes[@]}")

  # The beam: red from the centre of the player's sprite to the crosshair's centre, for about
  # 100 ms. Under the crosshair's box the ship's sprite covers it.
  local beam_on="" beam_off="" near far span
  while read -r ms f reds; do
    if [[ -z "$beam_on" ]]; then
      ((reds >= 8)) || continue
      read -r near far span < <(view_reds $(in_frame "$f") | outside_boxes "$aimed_box" |
        along_segment "$own_centre_x" "$own_centre_y" "$(cross_centre_x)" "$(cross_centre_y)")
      echo "red at $((ms - release_ms)) ms after the release: $near pixels along the beam's way" \
        "over $span pixels, $far elsewhere"
      ((far * 10 <= near && span >= 6)) || fail "the red on the screen is not the beam"
      beam_on=$ms
      /usr/bin/convert "$f" "$out/beam-$attempt.png"
    elif ((reds < 3)); then
      beam_off=$ms
      break
    fi
  done < <(red_counts "$release_ms" $((release_ms + 1000)) "$aimed_box")
  [[ -n "$beam_on" ]] || fail "no beam on the screen after Ctrl was released"
  [[ -n "$beam_off" ]] || fail "the beam stayed on the screen"
  local beam_ms=$((beam_off - beam_on))
  echo "beam on the screen for $beam_ms ms"
  ((beam_ms >= 60 && beam_ms <= 400)) || fail "the beam stayed $beam_ms ms, not about 100"

  # The hit animation: its three pictures in turn at the crosshair's centre, then nothing.
  local hx hy shown sequence="" last="" first_ms="" gone_ms=""
  hx=$(cross_centre_x)
  hy=$(cross_centre_y)
  while read -r ms f; do
    shown=$(hit_picture "$f" "$hx" "$hy")
    [[ "$shown" == "$last" ]] && continue
    last=$shown
    sequence+="$shown"
    if [[ "$shown" == 0 && -z "$first_ms" ]]; then
      first_ms=$ms
      /usr/bin/convert "$f" "$out/hit-$attempt.png"
    elif [[ "$shown" == - && -n "$first_ms" ]]; then
      gone_ms=$ms
      break
    fi
  done < <(frames_between "$beam_on" $((beam_on + 1500)))
  echo "hit animation: pictures $sequence"
  if [[ "$sequence" == - ]]; then
    # No hit: the ship under the crosshair when Ctrl was released must have moved out from under
    # it in the last moment, which the frame just before the release tells.
    local before
    before=$(frames_between 0 "$release_ms" | tail -n 1)
    if ! under_crosshair $(in_frame "${before#* }"); then
      again "the ship moved out from under the crosshair as it fired"
      return 0
    fi
  fi
  [[ "$sequence" == *012- ]] || fail "the hit animation showed $sequence, not 0, 1, 2 and then nothing"
  local hit_ms=$((gone_ms - first_ms))
  echo "hit animation on the screen for $hit_ms ms"
  ((hit_ms >= 250 && hit_ms <= 800)) || fail "the hit animation lasted $hit_ms ms, not about 375"

  # The provoked ship's shots: straight red lines to the player's sprite, 500 ms each (up to
  # 1500 ms on the recording, whose frames come late on a busy machine). In the calm world only
  # the provoked ship fires; it weaves between aiming and firing, so the line's far end is
  # wherever the ship was when it fired.
  local line_on="" line_frame="" ends="" shots=0 others=0 count x1 y1 x2 y2 shown_ms
  while read -r ms f reds; do
    if [[ -z "$line_on" ]]; then
      ((reds >= 6)) || continue
      read -r count near x1 y1 x2 y2 < <(view_reds $(in_frame "$f") | line_of)
      line_on=$ms
      line_frame=$f
      ends="$x1,$y1 $x2,$y2"
      # Two lines at once, or anything else red, is not one ship's shot.
      ((near * 100 >= count * 90)) || ends=""
    elif ((reds < 3)); then
      shown_ms=$((ms - line_on))
      echo "red line ${ends:-(not one straight line)} for $shown_ms ms," \
        "$((line_on - release_ms)) ms after the release"
      if [[ -n "$ends" ]] && to_player $ends && ((shown_ms >= 400 && shown_ms <= 1500)); then
        shots=$((shots + 1))
        /usr/bin/convert "$line_frame" "$out/return-fire-$attempt.png"
      else
        others=$((others + 1))
      fi
      line_on=""
    fi
  done < <(red_counts $((release_ms + 500)) 1000000)
  if ((others > 0)); then
    again "red lines that are not shots at the player"
    return 0
  fi
  # A ship that flies off or over the player's sprite is not seen shooting.
  if ((shots == 0)); then
    again "no shot of the provoked ship in sight"
    return 0
  fi
  echo "$shots shots of the provoked ship seen"
  if ((damage_after <= damage_before + 4)); then
    again "every shot of the provoked ship missed (the damage bar stayed at $damage_after pixels)"
    return 0
  fi
  echo "damage bar grew from $damage_before to $damage_after pixels"
  outcome=done
}

# Whether the lit box of the ship in an image overlaps the crosshair's box by 3 pixels or more.
under_crosshair() {
  local cl ct cr cb
  IFS=, read -r cl ct cr cb <<< "$(cross_box $cross_x $cross_y)"
  view_ships "$@" "$ship_x" "$ship_y" 60 | nearest "$ship_x" "$ship_y" 40 |
    awk -v cl="$cl" -v ct="$ct" -v cr="$cr" -v cb="$cb" \
      '{ under = $3 + 3 <= cr && cl + 3 <= $5 && $4 + 3 <= cb && ct + 3 <= $6 } END { exit !under }'
}

# Whether one of a line's two ends ("x,y x,y") lies near the player's sprite, and the other
# away from it.
to_player() {
  awk -v a="$1" -v b="$2" -v px="$own_centre_x" -v py="$own_centre_y" '
    function d(p, x, y,   c) { split(p, c, ","); return sqrt((c[1] - x) ^ 2 + (c[2] - y) ^ 2) }
    BEGIN { exit !((d(a, px, py) <= 40 && d(b, px, py) > 40) || (d(b, px, py) <= 40 && d(a, px, py) > 40)) }'
}

# --- The test --------------------------------------------------------------------------------

start_x_server
# A calm world: no ship of a race at war fires on its own and muddles what is seen; only the
# ship the test provokes shoots.
game_arguments=(--seed "$calm_seed")
export MAGICK_THREAD_LIMIT=1
recording=""
trap 'stop_recording; cleanup' EXIT
reasons=()
test_start=$(now)
attempt=0
outcome=again
# A new world at every start; a game that is no good for the test is closed and another
# started, while there is time left.
while [[ $outcome == again ]] && holds "$(now) - $test_start < 150"; do
  attempt=$((attempt + 1))
  start_game
  wait_for_game_windows
  height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p')
  client_left=23
  client_top=$((107 + height - 457))
  # The keyboard: on a bare X server the Sensors window, shown last, may have it.
  xdotool windowfocus --sync "$main"
  play
  stop_recording
  # Ctrl may be down still when a game is given up.
  xdotool keyup ctrl
  close_and_expect_end "$main"
done
[[ $outcome == done ]] || fail "no game of $attempt gave a fight to test: $(printf '%s; ' "${reasons[@]}")"
echo "combat smoke test passed in $(calc "int($(now) - $test_start)") s, game $attempt"
