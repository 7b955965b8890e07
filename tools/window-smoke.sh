#!/usr/bin/env bash
# The real program in a real window on a virtual display: a new player goes by mouse and keyboard
# from the splash through the title, a new ID, a channel, a company and its main hub into the
# game, where the tutorial greets it. Fails when the game ends early, when a screen does not come
# within its time, or when the last picture is blank; everything it starts is stopped by its id.
# Usage: tools/window-smoke.sh [FOLDER]   (after ./run build); the last picture is left in FOLDER
# (build/window-smoke by default): hub.png, or failed.png when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/bin
work=$(mktemp -d)
shots=${1:-build/window-smoke}
mkdir -p "$shots"
pids=()

stop_all() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop_all EXIT

fail() {
  echo "window smoke: $*" >&2
  [[ -f $work/shot.png ]] && cp "$work/shot.png" "$shots/failed.png" && echo "last picture: $shots/failed.png" >&2
  exit 1
}

# --- a display, the stand-in and the game, each on a free place

display=
for n in $(seq 90 130); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
  display=$n
  break
done
[[ -n $display ]] || fail "no free display"
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=:$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the display did not start"

address=
for n in $(seq 200 250); do
  if ! (exec 3<>"/dev/tcp/127.0.0.$n/8084") 2>/dev/null; then
    address=127.0.0.$n
    break
  fi
done
[[ -n $address ]] || fail "no free loopback address"
"$bin/vantorra-standin" --data "$work/standin" --listen "$address" --parent $$ >"$work/standin.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do (exec 3<>"/dev/tcp/$address/8084") 2>/dev/null && break; sleep 0.1; done

# Settings, keyring and files of its own; no sound card.
env -u DBUS_SESSION_BUS_ADDRESS SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data" "$bin/vantorra" --resources build/release/resources \
  --server "$address" >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
window=
for _ in $(seq 100); do
  window=$(xdotool search --name 'Vantorra Online' 2>/dev/null | head -1 || true)
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || fail "no window"

# --- the mouse, the keys and the eyes, in the design's points (y upwards, 1136 by 640)

alive() { kill -0 "$game" 2>/dev/null || fail "the game ended: $(tail -3 "$work/game.log")"; }
click() {
  alive
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local x=$(($1 * WIDTH / 1136)) y=$(((640 - $2) * HEIGHT / 640))
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.05 mouseup 1
}
type_into() { # x y text
  click "$1" "$2"
  sleep 0.3
  xdotool type --delay 30 "$3"
}
shoot() { import -window "$window" "$work/shot.png" 2>/dev/null; }
# The colour under a point as r g b.
colour() {
  shoot
  convert "$work/shot.png" -format "%[fx:int(255*p{$1,$((640 - $2))}.r)] %[fx:int(255*p{$1,$((640 - $2))}.g)] %[fx:int(255*p{$1,$((640 - $2))}.b)]" info:
}
# The game's main actions are amber: a point of a button's face beside its caption.
amber_at() {
  local r g b
  read -r r g b < <(colour "$1" "$2")
  ((r > 200 && g > 110 && g < 215 && b < 100))
}
# Waits until a check holds, doing the given clicks (x y pairs) before each look.
until_() { # seconds what check... -- clicks...
  local seconds=$1 what=$2
  shift 2
  local check=() clicks=()
  while [[ $# -gt 0 && $1 != -- ]]; do check+=("$1"); shift; done
  [[ $# -gt 0 ]] && shift
  clicks=("$@")
  local end=$((SECONDS + seconds)) i
  while ((SECONDS < end)); do
    alive
    for ((i = 0; i < ${#clicks[@]}; i += 2)); do click "${clicks[i]}" "${clicks[i + 1]}"; done
    sleep 0.5
    "${check[@]}" && return 0
  done
  fail "no $what within $seconds s"
}
query() { sqlite3 "$work/standin/standin.sqlite" "$1" 2>/dev/null || true; }
server_has() { [[ -n $(query "$1") ]]; }

# --- the new player

until_ 60 "language choice" amber_at 1030 53
until_ 20 "title" amber_at 690 218 -- 1063 53
until_ 10 "registration form" amber_at 450 118 -- 955 219
type_into 700 466 smoke01
type_into 700 390 smoke-pw1
type_into 700 314 smoke-pw1
type_into 700 238 Smoker
until_ 15 "registered ID" server_has "SELECT 1 FROM users WHERE userid = 'smoke01'" -- 568 118
until_ 10 "title after the notice" amber_at 690 218 -- 568 320
type_into 890 310 smoke-pw1
click 760 218
# The channel list answers after the login: its first row is touched until the question comes.
until_ 20 "channel question" amber_at 600 200 -- 340 470
until_ 10 "joined channel" server_has "SELECT 1 FROM users WHERE userid = 'smoke01' AND channel = 1" -- 683 200
until_ 10 "company form" amber_at 672 444 -- 568 320
type_into 160 451 "Smoke Air"
type_into 403 451 SMK
click 760 444
until_ 10 "logo chosen" amber_at 672 444 -- 840 505
until_ 10 "company question" amber_at 600 200 -- 1063 53
until_ 10 "founded company" server_has "SELECT 1 FROM companies WHERE code = 'SMK'" -- 683 200
click 568 320
until_ 15 "hub question" amber_at 600 200 -- 1063 45
until_ 10 "main hub" server_has "SELECT 1 FROM companies WHERE code = 'SMK' AND hub_city IS NOT NULL" -- 683 200
click 568 320
# The download, then the month's card, touched away, and the tutorial's first words with Next.
until_ 60 "tutorial" amber_at 782 219 -- 568 240
click 809 219
sleep 1
shoot
cp "$work/shot.png" "$shots/hub.png"
colours=$(convert "$shots/hub.png" -format %k info:)
((colours > 1000)) || fail "the window is nearly blank ($colours colours)"

# --- a clean stop: asked to end, as the desktop asks on logging out, the game closes itself
alive
kill -TERM "$game"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then fail "the game did not close"; fi
code=0
wait "$game" || code=$?
((code == 0)) || fail "the game closed with $code"
echo "window smoke: a new player reached the tutorial in the window ($colours colours)"
