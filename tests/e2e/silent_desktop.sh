#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A desktop that stops answering costs the game a few seconds at most: a session
# bus whose daemon is stopped is set aside with one line, and the game plays; an X
# display or a Wayland compositor that takes the connection and never answers, and
# an X server of too few colours to draw in, end it with one line and status 1.
# Usage: silent_desktop.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
source "$(dirname "$0")/x11.sh"

# Starts a socket that never answers, at $1 or with --x11 on a free X display
# number; sets silent to where it listens.
start_silent() {
    rm -f "$work/silent"
    python3 "$(dirname "$0")/silent_socket.py" "$work/silent" "$1" &
    pids+=($!)
    silent_pid=$!
    silent_ready() { [[ -s $work/silent ]]; }
    wait_for silent_ready || fail "the silent socket did not start"
    silent=$(cat "$work/silent")
}

# Waits up to ten seconds, the few the game may wait and the start around them, for
# it to end with status 1 and one line that begins with $2.
expect_one_line_and_1() {
    wait_for_exit "$1" 10
    ((status == 1)) || fail "$1: exit status $status, not 1"
    (($(wc -l <"$work/game.log") == 1)) && grep -q "^$2" "$work/game.log" ||
        fail "$1: not one line beginning '$2'"
}

start_x

# The bus's daemon stopped before the game starts: the connection is taken, and
# nothing answers it.
kill -STOP "$bus_pid"
start_game
xdotool windowactivate --sync "$window"
steer Right || fail "with the session bus stopped the game did not play: $(title); $(game_state)"
(($(wc -l <"$work/game.log") == 1)) && grep -q "^snakegame: the session bus at .* does not answer" "$work/game.log" ||
    fail "with the session bus stopped, not one line saying so"
: >"$work/game.log"
xdotool key --clearmodifiers q
expect_clean_exit "q with the session bus stopped"
kill -CONT "$bus_pid"

cannot_open="snakegame: cannot open the game's window: "
start_silent --x11
DISPLAY=:$silent "$game" --seed "$seed" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
expect_one_line_and_1 "an X display that never answers" "$cannot_open.*DISPLAY=:$silent"
kill "$silent_pid"

start_silent "$XDG_RUNTIME_DIR/silent-wayland"
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$silent "$game" --seed "$seed" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
expect_one_line_and_1 "a Wayland compositor that never answers" "$cannot_open.*WAYLAND_DISPLAY=$silent"
kill "$silent_pid"

# No window comes of it, so none is waited for.
kill "$wm_pid" "$xvfb_pid"
wait "$wm_pid" "$xvfb_pid" || true
x_screen=1280x1024x8 start_x
"$game" --seed "$seed" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
expect_one_line_and_1 "an 8-bit X server" "${cannot_open}the display has 8-bit colour"
echo "1 passed, 0 failed"
