#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A storm of input on the real window while it plays: random keys, resizes from tiny
# to huge, minimise and restore, clicks anywhere. The program must stay alive and
# quiet, settle on a square of whole cells afterwards, and end cleanly on q.
# Usage: storm.sh PATH_TO_SNAKE [ROUNDS]
set -euo pipefail
game=$1
rounds=${2:-600}
source "$(dirname "$0")/x11.sh"
start_x
start_game
xdotool windowactivate --sync "$window"

RANDOM=2026
keys=(Left Right Up Down Left Right Up Down p space Return a 1 Escape Tab BackSpace Shift_L Control_L F1 Home)
sent=0 resizes=0 minimises=0 clicks=0
random_size() {
    case $((RANDOM % 3)) in
    0) echo $((1 + RANDOM % 60)) ;;      # tiny
    1) echo $((2000 + RANDOM % 3000)) ;; # larger than the screen
    *) echo $((100 + RANDOM % 900)) ;;
    esac
}

for ((round = 0; round < rounds; round++)); do
    case $((RANDOM % 10)) in
    0 | 1 | 2)
        batch=()
        for _ in $(seq 20); do batch+=("${keys[RANDOM % ${#keys[@]}]}"); done
        xdotool key --delay 2 "${batch[@]}"
        sent=$((sent + 20))
        ;;
    3 | 4 | 5 | 6)
        xdotool windowsize "$window" "$(random_size)" "$(random_size)"
        resizes=$((resizes + 1))
        ;;
    7)
        xdotool windowminimize "$window"
        sleep 0.05
        xdotool windowactivate "$window" 2>/dev/null || true
        minimises=$((minimises + 1))
        ;;
    *)
        client_geometry
        xdotool mousemove --window "$window" $((RANDOM % W)) $((RANDOM % WH)) click 1
        clicks=$((clicks + 1))
        ;;
    esac
    kill -0 "$game_pid" 2>/dev/null || fail "the program died in round $round"
done

xdotool windowactivate --sync "$window"
wait_for settled_on_grid || fail "after the storm the window is $W x $WH"
# Still responsive: one more resize is laid out. The window manager steps a size
# asked for down to whole cells of the board the storm left, so the first request may
# land short of 400; from there, cells are small enough for the second to reach it.
before=$BOARD
xdotool windowsize "$window" 430 430
is_400() { settled_on_grid && ((BOARD == 400)); }
first_laid_out() { is_400 || (settled_on_grid && ((BOARD != before))); }
wait_for first_laid_out || fail "the first of the last resizes was not laid out: $W x $H"
xdotool windowsize "$window" 430 430
wait_for is_400 || fail "the last resize was not laid out: $W x $WH"

xdotool key q
expect_clean_exit q
echo "storm: $sent keys, $resizes resizes, $minimises minimise-and-restores, $clicks clicks"
echo "1 passed, 0 failed"
