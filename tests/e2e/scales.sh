#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real window at desktop scales, read back from the X server: the board is 50
# whole cells of the scale's device pixels, every wall on screen, the client the
# board with the caption's strip under it, the size hints a step of one device
# pixel a cell, and a new game returns to all of that from a bigger window.
# Usage: scales.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
game=$1
picture=$2
source "$(dirname "$0")/x11.sh"
start_x
checked=0

# Each scale's cell in device pixels. The first board's 200 logical pixels are whole
# device pixels at every one of them, so the board fills its window's width.
declare -A cells=([0.5]=2 [0.75]=3 [1]=4 [1.25]=5 [1.5]=6 [1.75]=7 [2]=8 [2.25]=9 [2.5]=10 [2.75]=11 [3]=12)

# Checks the window and the board on screen for cells of $2 device pixels at the
# scale $scale, with the strip under the board down to the window's foot. The client
# is exactly the board, with nothing beside it or any of the widths given after the
# cell: a window the game asked for in logical pixels, where the board is not whole
# ones, keeps what Qt's rounding leaves over to its right.
expect_board() {
    local what=$1 cell=$2 size=$(($2 * 50)) bases=" ${*:3} "
    [[ $bases != "  " ]] || bases=" 0 "
    board_settled() {
        client_geometry
        ((W == size + base_w && WH == size + base_h)) && [[ $bases == *" $base_w "* ]]
    }
    wait_for board_settled ||
        fail "$what: window $W x $WH, hints $(size_hints), wanted a board of $size and${bases% } beside it"
    ((inc_w == 50 && inc_h == 50 && base_h > 0)) ||
        fail "$what: size hints $(size_hints), wanted a base of what Qt leaves over by the strip and an increment of 50"
    # A window the window manager gave a board's size keeps it, and the board is laid
    # out in it a moment later.
    board_drawn() {
        measure_board || return 1
        ((board_x == X && board_y == Y && board_w == size && board_h == size && pitch == cell))
    }
    wait_for board_drawn ||
        fail "$what: ${no_board:-board at $board_x,$board_y, $board_w x $board_h with walls $pitch deep; window at $X,$Y}"
    local rows=$((WH - size - $(hidden_rows "$WH")))
    ((strip == rows && ink > 20)) || fail "$what: a strip of $strip pixels with $ink of text, wanted $rows"
    echo "$what: window $W x $WH, board $size x $size of $cell-pixel cells, strip $strip"
    checked=$((checked + 1))
}

# Checks a window the window manager stepped to a client of $2 device pixels a side,
# of which Qt paints $4 columns: the window keeps its size, and the largest whole
# board, of $3-pixel cells, is centred in the columns painted, nothing moving after.
expect_held_board() {
    local what=$1 side=$2 cell=$3 painted=$4 board=$(($3 * 50)) left top before
    held() { client_geometry && ((W == side + base_w && WH == side + base_h)); }
    wait_for held || fail "$what: window $W x $WH, hints $(size_hints), wanted a client of $side"
    left=$(((painted - board) / 2)) top=$(((side - board) / 2))
    board_drawn() {
        measure_board || return 1
        ((board_x == X + left && board_y == Y + top && board_w == board && board_h == board && pitch == cell))
    }
    wait_for board_drawn ||
        fail "$what: ${no_board:-board at $board_x,$board_y, $board_w x $board_h with walls $pitch deep; window at $X,$Y}"
    before="$X $Y $W $WH"
    sleep 0.5
    client_geometry
    [[ "$X $Y $W $WH" == "$before" ]] || fail "$what: the window moved from $before to $X $Y $W $WH"
    echo "$what: window $W x $WH, $painted columns painted, board $board x $board at $left,$top"
    checked=$((checked + 1))
}

quit_game() {
    activate
    xdotool key --clearmodifiers q
    expect_clean_exit "q at $1"
}

# Play runs into the right wall, clear all the way on the known board; "Game Over",
# at the centre of the client, starts the new game, which scores 1 at once.
new_game() {
    activate
    xdotool key --clearmodifiers Right
    moving() { (($(score) > 1)); }
    wait_for moving || fail "$1: play did not start: $(title)"
    crashed() { (($(score) == wall_crash_score)) && score_holds; }
    wait_for crashed || fail "$1: play did not stop at the wall: $(title)"
    client_geometry
    xdotool mousemove --window "$window" $((W / 2)) $((H / 2)) click 1
    restarted() { (($(score) == 1)); }
    wait_for restarted || fail "$1: Game Over did not start a new game: $(title)"
}

for scale in 0.5 0.75 1 1.25 1.5 1.75 2 2.25 2.5 2.75 3; do
    export QT_SCALE_FACTOR=$scale
    cell=${cells[$scale]}
    start_game
    expect_board "scale $scale" "$cell"
    if [[ $scale == 1.75 ]]; then
        # 410 steps down to a board of 8-pixel cells, 400 wide, and the window 440
        # high, 251.43 logical pixels, which Qt paints as 251, 439.25 device ones:
        # 439. A window manager that does not step a program's resize gives the size
        # the game asks for: 400 device pixels are 228.57 logical ones, rounded up to
        # 229, 400.75 device ones, rounded to 401: 1 beside the board.
        xdotool windowsize "$window" 410 450
        expect_board "a resize to 8-pixel cells at scale 1.75" 8 0 1
        steps_programs=$((W == 400))
    fi
    if [[ $scale == 1 || $scale == 1.75 ]]; then
        shown=$board_w
        xdotool windowsize "$window" 550 550
        bigger() { measure_board && ((board_w > shown)); }
        wait_for bigger || fail "scale $scale: a resize to 550 x 550 left a board of ${no_board:-$board_w}"
        new_game "scale $scale"
        expect_board "a new game at scale $scale" "$cell"
    fi
    if [[ $scale == 1.75 ]]; then
        # From the design board's base of nothing, 660 steps down to 650, 371.43
        # logical pixels, which Qt paints as 371, 649.25 device ones: 649 columns.
        # Unstepped, the game asks for 372 logical pixels, 651 device ones, round a
        # board of 650.
        xdotool windowsize "$window" 660 700
        if ((steps_programs)); then
            expect_held_board "a resize to 650 at scale 1.75" 650 12 649
        else
            expect_board "a resize to 13-pixel cells at scale 1.75" 13 1
        fi
    fi
    quit_game "scale $scale"
done
unset QT_SCALE_FACTOR

scale=1.25
QT_SCREEN_SCALE_FACTORS=$scale start_game
expect_board "screen scale 1.25" 5
quit_game "screen scale 1.25"

# Under mutter, at an Xft.dpi of 192 the game now and then starts at a scale of 1
# (3 runs in about 20 here), with the resource still set: a matter for where the
# scale comes from, not for the window's size, so these rounds run under the other
# window managers only.
declare -A dpi_scales=([96]=1 [120]=1.25 [144]=1.5 [168]=1.75 [192]=2)
dpis=(96 120 144 168 192)
[[ $window_manager == mutter ]] && dpis=()
for dpi in "${dpis[@]}"; do
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    scale=${dpi_scales[$dpi]}
    start_game
    expect_board "Xft.dpi $dpi" "${cells[$scale]}"
    quit_game "Xft.dpi $dpi"
done
# A window moved to a monitor of another scale lays its board out there again as a
# new board at that scale is, and again when moved back: two RandR monitors side by
# side on one screen, the right one at scale 2.
kill "$wm_pid" "$xvfb_pid"
wait "$wm_pid" "$xvfb_pid" || true
x_screen=2560x1024x24 start_x
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null
export QT_SCREEN_SCALE_FACTORS='1;2'
scale=1
start_game
expect_board "on the left monitor at scale 1" 4
for move in "right 1500 2 8" "left 100 1 4" "right 1500 2 8"; do
    read -r side x scale cell <<<"$move"
    xdotool windowmove --sync "$window" "$x" 100
    expect_board "moved to the $side monitor at scale $scale" "$cell"
done
quit_game "two monitors"
unset QT_SCREEN_SCALE_FACTORS

echo "$checked boards checked"
echo "1 passed, 0 failed"
