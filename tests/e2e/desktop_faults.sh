#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a real desktop can do to the running game: no window manager, a window
# manager that goes away and comes back, another program destroying the window, a
# signal, and the X server itself going away. Usage: desktop_faults.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
source "$(dirname "$0")/x11.sh"

# With no window manager nobody activates windows: the game gets the focus directly.
# A bare X server has no session bus either, which the game must do without.
start_x --no-wm --no-bus
start_game
xdotool windowfocus --sync "$window"
steer Right || fail "the game did not take an arrow key: $(title)"
# Nothing steps a resize to whole boards here, so the game snaps the window to the
# board that fits: after a new game too, whose own resize the game has had answered.
snapped() { settled_on_grid && ((CW == 300 && H == 300)); }
xdotool windowsize "$window" 330 330
wait_for snapped || fail "with no window manager a resize did not snap to a 300-pixel board: $W x $H"
crashed() { (($(score) == wall_crash_score)) && score_holds; }
wait_for crashed || fail "the snake did not stop at the wall: $(title)"
# shellcheck disable=SC2046
click_client $(gameover_point)
restarted() { [[ $(score) == 1 ]]; }
wait_for restarted || fail "Game Over did not start a new game with no window manager: $(title)"
design_size() { settled_on_grid && ((CW == 200 && H == 200)); }
wait_for design_size || fail "a new game with no window manager is $W x $H, not 200 x 200"
xdotool windowsize "$window" 330 330
wait_for snapped || fail "with no window manager the first resize after a new game left $W x $H, not a 300 board"
xdotool key --clearmodifiers q
expect_clean_exit "q with no window manager"

# The window manager goes away in play: the game lives on, and once another one
# manages the window, it takes keys again.
start_wm
start_game
xdotool windowactivate --sync "$window"
steer Right || fail "the game did not take an arrow key: $(title)"
kill "$wm_pid"
wait "$wm_pid" || true
# The X server hands the window back to the root as the window manager goes, and
# the game hears of it.
on_root() { xwininfo -id "$window" -children 2>/dev/null | grep -q '^ *Parent window id: .*(the root window)'; }
wait_for on_root || fail "the window was not handed back to the root window"
kill -0 "$game_pid" 2>/dev/null || fail "the program died with the window manager"
start_wm
xdotool windowactivate --sync "$window"
steer Right || fail "the game did not take an arrow key: $(title)"
xdotool key --clearmodifiers q
expect_clean_exit "q after the window manager came back"

# Another program destroys the window itself, as xdotool windowclose does.
start_game
xdotool windowactivate --sync "$window"
steer Right || fail "the game did not take an arrow key: $(title)"
xdotool windowclose "$window"
expect_clean_exit "destroying the window"

# A signal ends the program the way it ends any program that does not catch it:
# by the signal, with no message. A program started in the background of a script
# ignores SIGINT, as one started from a terminal does not, so the default is
# restored for the game.
game_path=$game
game="$work/snake-default-signals"
printf '#!/bin/sh\nexec env --default-signal=INT "%s" "$@"\n' "$game_path" >"$game"
chmod +x "$game"
for signal in TERM INT HUP; do
    start_game
    kill -s "$signal" "$game_pid"
    wait_for_exit "SIG$signal"
    expected=$((128 + $(kill -l "$signal")))
    ((status == expected)) || fail "SIG$signal: exit status $status, not $expected"
    [[ ! -s $work/game.log ]] || fail "SIG$signal: the program printed something"
done
game=$game_path

# Last, as it takes the display with it: the X server goes away in play. Qt learns
# of it through XCB or through Xlib, whichever reads first, so a few rounds give each
# way its chance; both must say so in one line and exit with status 1.
for round in 1 2 3 4 5; do
    ((round == 1)) || start_x
    start_game
    xdotool windowactivate --sync "$window"
    steer Right || fail "the game did not take an arrow key: $(title)"
    sleep "0.$((round * 2 - 1))"
    kill "$xvfb_pid"
    wait_for_exit "losing the X server"
    ((status == 1)) || fail "after the X server went away the program exited with status $status"
    (($(wc -l <"$work/game.log") == 1)) || fail "after the X server went away the program did not say so in one line"
    # Gone for good, lock and socket removed, before the next server may take its number.
    wait "$xvfb_pid" "$wm_pid" || true
done
echo "1 passed, 0 failed"
