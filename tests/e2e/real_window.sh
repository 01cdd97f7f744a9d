#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the real program under Xvfb with a window manager, as a person would: start,
# steer, crash and click "Game Over", pause, minimise and restore, drag the frame,
# resize and maximise before a new game, quit, close. Usage: real_window.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
source "$(dirname "$0")/x11.sh"

design_size() { settled_on_grid && ((CW == 200 && H == 200)); }

# The snake crashes (play resumed until the score stops), and "Game Over" shows where
# the layout puts it. A click there starts a new game: score 1, the board rebuilt with
# the snake one cell long, both buttons gone, and no heading, so that Space starts
# nothing.
new_game() {
    xdotool key --clearmodifiers Right
    wait_for score_holds || fail "the snake never stopped: $(title)"
    local crashed point
    crashed=$(score)
    point=$(gameover_point)
    # shellcheck disable=SC2086
    button_at $point || fail "no Game Over button at $point after the crash at $crashed"
    # shellcheck disable=SC2086
    click_client $point
    restarted() { [[ $(score) == 1 ]]; }
    wait_for restarted || fail "Game Over did not start a new game: $(title), crashed at $crashed"
    rebuilt() {
        local cells
        cells=$(board_cells)
        [[ $(sed -n 25p <<<"$cells" | cut -d' ' -f25) == 009664 && $cells != *00ff00* ]]
    }
    wait_for rebuilt || fail "after Game Over the board still shows the old snake"
    # shellcheck disable=SC2086
    ! button_at $point || fail "Game Over still shows after the new game"
    # shellcheck disable=SC2046
    ! button_at $(pause_point) || fail "Pause still shows after the new game"
    xdotool key --clearmodifiers space
    score_holds || fail "the new game started without an arrow key: $(title)"
}

# Starts play to the right, clear to the wall on the known board.
start_playing() {
    base=$(score)
    xdotool key --clearmodifiers Right
    wait_for climbed || fail "the score did not climb: $(title)"
}

# A stop must be seen while the snake still has room to run: a check that only waits
# for the score to hold would pass once the snake crashes into the wall. The snake
# has 24 cells from the start, about 1.8 s.
stopped_in_play() {
    local try
    for try in 1 2 3; do
        score_holds && break
    done
    # shellcheck disable=SC2046
    ! button_at $(gameover_point) || fail "$1 did not stop play: the snake crashed at $(score)"
    (($(score) < wall_crash_score)) || fail "$1 did not stop play: $(title)"
    score_holds || fail "$1 did not stop play: $(title)"
}

require_tools wmctrl
start_x
start_game
activate
first=$(title)
[[ $first == "Snake Game: 1 pts." ]] || fail "first caption was '$first'"
wait_for design_size || fail "the first board is not 200 x 200: $W x $H"
# The window carries the game's icon, for the window manager's title bar and task
# list: one with the board's red walls (opaque 0xff0000), not a stand-in from Qt. The
# game sets it just after asking for the window.
carries_icon() {
    local red
    red=$(xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | tr ',' '\n' | grep -c '^ *4294901760$' || true)
    ((red > 0))
}
wait_for carries_icon || fail "the window does not carry the game's icon"
# One step of a drag of the frame is one device pixel for each of the 50 cells.
[[ $(size_increment) == "50 50" ]] || fail "resize increment '$(size_increment)', not one device pixel a cell"

new_game
wait_for design_size || fail "a new game from the design size is $W x $H"
start_playing

# P stops play right after the score was seen climbing; the "Pause" button it shows
# resumes play.
base=$(score)
wait_for climbed 1 || fail "the snake stopped before P: $(title)"
xdotool key --clearmodifiers p
stopped_in_play P
# shellcheck disable=SC2046
button_at $(pause_point) || fail "P did not show the Pause button"
# shellcheck disable=SC2046
click_client $(pause_point)
base=$(score)
resumed() { climbed 1 || ! button_at $(pause_point); }
# shellcheck disable=SC2046
wait_for resumed || fail "a click on the Pause button was not taken: $(title)"
wait_for climbed 1 || fail "the Pause button hid but play did not resume: $(title)"

# Minimising pauses; restored, the window is as it was, still paused until a key.
# A new game first, so that the snake has the whole way to the wall ahead of it.
new_game
start_playing
client_geometry
before="$W x $H"
xdotool windowminimize "$window"
iconic() { [[ $(wm_state) == Iconic ]]; }
wait_for iconic || fail "the window did not minimise"
stopped_in_play minimising
activate
normal() { [[ $(wm_state) == Normal ]]; }
wait_for normal || fail "the window was not restored"
wait_for settled_on_grid || fail "after the restore the client is $W x $H"
[[ "$W x $H" == "$before" ]] || fail "restored at $W x $H, minimised at $before"
score_holds || fail "the restore resumed play by itself: $(title)"
base=$(score)
xdotool key --clearmodifiers space
wait_for climbed 1 || fail "a key did not resume play after the restore: $(title)"

# A drag of the frame's bottom-right grip, in steps as a hand moves, ends on whole cells.
client_geometry
grip_x=$((X + W)) grip_y=$((Y + WH + 2))
xdotool mousemove "$grip_x" "$grip_y" mousedown 1
for step in $(seq 10 10 130); do xdotool mousemove $((grip_x + step)) $((grip_y + step * 2 / 3)); done
xdotool mouseup 1
bigger() { settled_on_grid 250; }
wait_for bigger || fail "the drag did not end on a bigger grid: $W x $H"
[[ $(size_increment) == "50 50" ]] || fail "after the drag the increment is '$(size_increment)' for $W pixels"

# A new game after a resize comes back at the design size. The window manager steps
# each side to whole boards, and the board is the smaller of them, centred.
xdotool windowsize "$window" 330 430
on_300() { settled_on_grid && ((BOARD == 300)); }
wait_for on_300 || fail "the window did not settle on a 300-pixel grid: $W x $H"
new_game
wait_for design_size || fail "a new game after a resize is $W x $H, not 200 x 200"
# And the first resize after the new game is laid out like any other, with no margins.
xdotool windowsize "$window" 330 330
wait_for on_300 || fail "the first resize after a new game did not settle on a 300-pixel grid: $W x $H"
new_game
wait_for design_size || fail "a new game after a resize is $W x $H, not 200 x 200"

# Maximised through the window manager, as its title bar's button or a double click
# asks it, a new game keeps the window's size;
# restored, the window is back at the board it had before, walls on its edges and a
# drag's step of 50 pixels, and the next new game is back at the design size.
client_geometry
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
maximised() { xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
wait_for maximised || fail "the window manager did not maximise the window"
client_geometry
maximised_size="$W x $H"
start_playing
new_game
client_geometry
[[ "$W x $H" == "$maximised_size" ]] || fail "a new game in a maximised window made it $W x $H"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
restored() { ! maximised; }
wait_for restored || fail "the window manager did not restore the window"
wait_for design_size || fail "restored, the client is $W x $H, not the 200 x 200 it had before"
[[ $(size_increment) == "50 50" ]] || fail "restored, the resize increment is '$(size_increment)', not 50"
walled() { [[ $(board_cells | sed -n '1p;50p' | tr ' ' '\n' | sort -u) == ff0000 ]]; }
wait_for walled || fail "restored, the top and bottom rows of the board are not all wall"
start_playing
new_game
wait_for design_size || fail "a new game after a maximise is $W x $H, not 200 x 200"

start_playing
xdotool key --clearmodifiers q
expect_clean_exit q

# Closing the window through the window manager ends the program as well.
start_game
activate
wmctrl -i -c "$window"
expect_clean_exit "closing the window"
echo "1 passed, 0 failed"
