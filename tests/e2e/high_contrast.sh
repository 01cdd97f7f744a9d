#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program with --high-contrast under Xvfb and openbox: the walls and the
# head show the high-contrast colours, the rules play as ever, and q ends it cleanly;
# without the option the walls are the game's own red.
# Usage: high_contrast.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
source "$(dirname "$0")/x11.sh"
start_x

# The top and bottom rows, all wall, and the head on the start cell.
walls_and_head() {
    local cells
    cells=$(board_cells)
    echo "$(sed -n '1p;50p' <<<"$cells" | tr ' ' '\n' | sort -u | tr '\n' ' ')$(sed -n 25p <<<"$cells" | cut -d' ' -f25)"
}

start_game --high-contrast
xdotool windowactivate --sync "$window"
shown() { [[ $(walls_and_head) == "d24800 e5a0ff" ]]; }
wait_for shown || fail "with --high-contrast the walls and head show '$(walls_and_head)'"
steer Up || fail "the snake did not move: $(title)"
xdotool key --clearmodifiers q
expect_clean_exit "q in high contrast"

start_game
xdotool windowactivate --sync "$window"
default() { [[ $(walls_and_head) == "ff0000 009664" ]]; }
wait_for default || fail "without the option the walls and head show '$(walls_and_head)'"
xdotool key --clearmodifiers q
expect_clean_exit q
echo "1 passed, 0 failed"
