#!/usr/bin/env bash
# Plays the real program under Xvfb with a window manager, as a person would:
# start, steer, pause, resize, quit. Usage: real_window.sh PATH_TO_SNAKE
set -euo pipefail

game=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -s $work/game.log ]] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

# Waits up to five seconds for a command to succeed.
wait_for() {
    for _ in $(seq 50); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
export DISPLAY=:$display
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 || wait_for xdotool getmouselocation >/dev/null 2>&1 ||
    fail "Xvfb did not start"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

find_window() { xdotool search --name '^Snake Game:' 2>/dev/null | head -1; }
window_shown() { [[ -n $(find_window) ]]; }

# Starts the game and sets game_pid and window.
start_game() {
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    wait_for window_shown || fail "no game window appeared"
    window=$(find_window)
}

# Waits for the game to end by itself, then checks it ended cleanly.
expect_clean_exit() {
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "$1 did not end the program"
    local status=0
    wait "$game_pid" || status=$?
    ((status == 0)) || fail "after $1 the program exited with status $status"
    [[ ! -s $work/game.log ]] || fail "the program printed warnings"
}

start_game
title() { xdotool getwindowname "$window"; }
score() { title | sed -n 's/^Snake Game: \([0-9]*\) pts\.$/\1/p'; }

first=$(title)
[[ $first == "Snake Game: 1 pts." || $first == "Snake Game: 101 pts." ]] || fail "first caption was '$first'"

# An obstacle may lie a few cells from the start; then "Game Over", in the middle of
# the window, starts a new board, and the snake sets off another way.
xdotool windowactivate --sync "$window"
playing=""
for direction in Right Left Up Down; do
    base=$(score)
    climbed() { (($(score) >= base + 5)); }
    xdotool key --clearmodifiers "$direction"
    if wait_for climbed; then playing=$direction; break; fi
    xdotool mousemove --window "$window" 100 100 click 1
    restarted() { (($(score) <= 102)); }
    wait_for restarted || fail "Game Over did not start a new game: $(title)"
done
[[ -n $playing ]] || fail "the score did not climb: $(title)"

xdotool key --clearmodifiers p
sleep 0.3
paused=$(score)
sleep 0.5
[[ $(score) == "$paused" ]] || fail "P did not stop play: $paused, then $(score)"

settled() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH == HEIGHT && WIDTH % 50 == 0 && WIDTH > 200))
}
xdotool windowsize "$window" 430 330
sleep 0.5
wait_for settled || fail "the window did not settle on the grid: $(xdotool getwindowgeometry "$window")"

xdotool key --clearmodifiers q
expect_clean_exit q

# Closing the window through the window manager ends the program as well.
start_game
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers alt+F4
expect_clean_exit "closing the window"
echo "1 passed, 0 failed"
