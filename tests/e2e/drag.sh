#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drags of the frame's bottom-right grip under Xvfb and a window manager, as a hand
# moves it, at desktop scales from 1 to 2: every drag stops on a whole board, 50 whole
# cells a side, each side of the client whole steps of 50 pixels from the size hints'
# base, the board the smaller side, centred, and nothing moves once the mouse is let
# go.
# Usage: drag.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
game=$1
picture=$2
source "$(dirname "$0")/x11.sh"
start_x
dragged=0

# The design board at each scale.
declare -A smallest=([1]=200 [1.25]=250 [1.5]=300 [1.75]=350 [2]=400)

# The window's place and size, and its hints, as a line to compare; sets what
# client_geometry sets.
geometry() { client_geometry && echo "$X,$Y $W x $WH, hints $base_w $base_h $inc_w $inc_h"; }

# Drags the grip by $1, $2 pixels in steps of a tenth, and checks the window where
# the drag left it, once the game has laid the board out in it and for a while after.
drag_by() {
    local what="scale $scale, a drag by $1,$2" dx=$1 dy=$2 step
    client_geometry
    local grip_x=$((X + W)) grip_y=$((Y + WH + 2))
    xdotool mousemove "$grip_x" "$grip_y" mousedown 1
    for step in $(seq 1 10); do xdotool mousemove $((grip_x + dx * step / 10)) $((grip_y + dy * step / 10)); done
    xdotool mouseup 1
    # The window manager lets go of the pointer once it has made the drag's last step;
    # the game lays that size out once it has held for 200 ms.
    drag_ended() { python3 "$(dirname "$0")/pointer_free.py"; }
    wait_for drag_ended || fail "$what: the window manager still holds the pointer"
    local stopped
    stopped=$(geometry)
    settled_on_grid "${smallest[$scale]}" ||
        fail "$what: stopped at $W x $WH, not whole boards over a base of $base_w x $base_h"
    ((inc_w == 50 && inc_h == 50)) || fail "$what: the size hints became $base_w $base_h $inc_w $inc_h"
    local board=$BOARD left=$(((CW - BOARD) / 2)) top=$(((H - BOARD) / 2))
    # A compositing window manager may show the new board on screen a moment later.
    board_shown() {
        [[ $(geometry) == "$stopped" ]] || fail "$what: the window moved after the drag, from $stopped to $(geometry)"
        measure_board &&
            ((board_x == X + left && board_y == Y + top && board_w == board && board_h == board && pitch == board / 50))
    }
    wait_for board_shown || fail "$what: ${no_board:-the board is $board_w x $board_h at $board_x,$board_y with walls \
$pitch deep, in $W x $WH at $X,$Y}"
    # Nor once it is laid out: a check that nothing happens needs a stretch of time to
    # watch.
    for _ in $(seq 5); do
        sleep 0.1
        [[ $(geometry) == "$stopped" ]] || fail "$what: the window moved after the drag, from $stopped to $(geometry)"
    done
    # A client taller than the board keeps the strip at the window's foot.
    local rows=$((WH - $(hidden_rows "$WH") - board))
    ((top > 0 || strip == rows)) || fail "$what: a strip of $strip pixels under a board of $board in $WH, wanted $rows"
    # A row Qt cannot paint shows the window's own black, not whatever was there.
    local corner
    corner=$(python3 "$(dirname "$0")/cells.py" "$window" 1 $((WH - 1)))
    [[ $corner == 282828 || $corner == 000000 ]] || fail "$what: the window's bottom row shows $corner"
    echo "$what: stopped at $W x $WH, a board of $((board / 50))-pixel cells at $left,$top; nothing moved"
    dragged=$((dragged + 1))
}

for scale in 1 1.25 1.5 1.75 2; do
    export QT_SCALE_FACTOR=$scale
    start_game
    activate
    design() { client_geometry && ((H == smallest[$scale])); }
    wait_for design || fail "scale $scale: the first board is $W x $H"
    drag_by 130 85
    drag_by -40 -110
    drag_by 80 160
    drag_by -160 -130
    drag_by -100 -60
    xdotool key --clearmodifiers q
    expect_clean_exit "q at scale $scale"
done
echo "$dragged drags checked"
echo "1 passed, 0 failed"
