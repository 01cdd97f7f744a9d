#!/usr/bin/env bash
# The real window at desktop scales, read back from the X server: the board is 50
# whole cells of the scale's device pixels, every wall on screen, the client exactly
# the board with the caption's strip under it, the size hints one cell, and a new
# game returns to all of that from a bigger window.
# Usage: scales.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
game=$1
picture=$2
source "$(dirname "$0")/x11.sh"
start_x
checked=0

# The board as a picture of the screen shows it: sets board_x, board_y, board_w,
# board_h, pitch, strip and ink.
measure_board() {
    local line
    line=$(QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 "$picture" --grab --save "$work/last.png" 2>/dev/null) ||
        fail "$1: $line"
    read -r _ board_x board_y board_w board_h _ pitch _ strip _ ink <<<"$line"
}

# Checks the window and the board on screen for cells of $2 device pixels. The client
# is exactly the board, or when $3 says so, up to that many pixels wider: a window
# sized in logical pixels cannot always match a board of whole device pixels.
expect_board() {
    local what=$1 cell=$2 size=$(($2 * 50)) slack=${3:-0}
    board_settled() {
        client_and_hints
        ((WIDTH == size + base_w && HEIGHT == size + base_h && base_w <= slack))
    }
    wait_for board_settled || fail "$what: window $WIDTH x $HEIGHT, hints $(size_hints), wanted a board of $size"
    ((inc_w == cell && inc_h == cell && base_h > 0)) ||
        fail "$what: size hints $(size_hints), wanted a base of 0 by the strip and an increment of $cell"
    measure_board "$what"
    ((board_x == X && board_y == Y && board_w == size && board_h == size && pitch == cell)) ||
        fail "$what: board at $board_x,$board_y, $board_w x $board_h with walls $pitch deep; window at $X,$Y"
    ((strip == base_h && ink > 20)) || fail "$what: a strip of $strip pixels with $ink of text, wanted $base_h"
    echo "$what: window $WIDTH x $HEIGHT, board $size x $size of $cell-pixel cells, strip $strip"
    checked=$((checked + 1))
}

client_and_hints() {
    eval "$(xwininfo -id "$window" | sed -n -e 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/X=\1/p' \
        -e 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/Y=\1/p' -e 's/^ *Width: *\([0-9]*\)$/WIDTH=\1/p' \
        -e 's/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
    read -r base_w base_h inc_w inc_h <<<"$(size_hints)"
}

quit_game() {
    xdotool windowactivate --sync "$window"
    xdotool key --clearmodifiers q
    expect_clean_exit "q at $1"
}

# Play runs into the right wall, clear all the way on the known board; "Game Over",
# at the centre of the client, starts the new game, which scores 1 at once.
new_game() {
    xdotool windowactivate --sync "$window"
    xdotool key --clearmodifiers Right
    moving() { (($(score) > 1)); }
    wait_for moving || fail "$1: play did not start: $(title)"
    crashed() { (($(score) == wall_crash_score)) && score_holds; }
    wait_for crashed || fail "$1: play did not stop at the wall: $(title)"
    client_and_hints
    xdotool mousemove --window "$window" $((WIDTH / 2)) $(((HEIGHT - base_h) / 2)) click 1
    restarted() { (($(score) == 1)); }
    wait_for restarted || fail "$1: Game Over did not start a new game: $(title)"
}

for scale in 1 1.25 1.5 1.75 2 2.25 2.5 2.75 3; do
    export QT_SCALE_FACTOR=$scale
    cell=$(awk "BEGIN { print 4 * $scale }")
    start_game
    expect_board "scale $scale" "$cell"
    if [[ $scale == 1.75 ]]; then
        # 410 steps down to 406, a whole number of 7-pixel cells: 8-pixel cells fit.
        xdotool windowsize "$window" 410 450
        expect_board "a drag to 8-pixel cells at scale 1.75" 8 1
    fi
    if [[ $scale == 1 || $scale == 1.75 ]]; then
        xdotool windowsize "$window" 550 550
        sleep 0.5
        new_game "scale $scale"
        expect_board "a new game at scale $scale" "$cell"
    fi
    quit_game "scale $scale"
done
unset QT_SCALE_FACTOR

QT_SCREEN_SCALE_FACTORS=1.25 start_game
expect_board "screen scale 1.25" 5
quit_game "screen scale 1.25"

for dpi in 96 120 144 168 192; do
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    start_game
    expect_board "Xft.dpi $dpi" $((dpi / 24))
    quit_game "Xft.dpi $dpi"
done
echo "$checked boards checked"
echo "1 passed, 0 failed"
