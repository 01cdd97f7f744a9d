#!/usr/bin/env bash
# Plays the real program under Xvfb with a window manager, as a person would:
# start, steer, pause, resize, quit, close. Usage: real_window.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
source "$(dirname "$0")/x11.sh"
start_x
start_game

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

xdotool windowsize "$window" 430 330
sleep 0.5
wait_for settled_on_grid 250 || fail "the window did not settle on the grid: $(xdotool getwindowgeometry "$window")"

xdotool key --clearmodifiers q
expect_clean_exit q

# Closing the window through the window manager ends the program as well.
start_game
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers alt+F4
expect_clean_exit "closing the window"
echo "1 passed, 0 failed"
