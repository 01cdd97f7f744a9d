#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on cage, a kiosk that maximises the window, headless: the game answers
# with a buffer of the whole screen (cage takes no keys from a program, and its
# headless screen keeps showing its first frame, so neither is checked). The game
# prints nothing of its own.
# Usage: wayland_cage.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
compositor=cage
compositor_command() {
    # Cage shows the one program it starts: here one that waits for the game, and
    # ends with the test's folder should the test end first.
    printf '#!/bin/sh\nwhile [ -d "%s" ] && [ ! -e "%s/done" ]; do sleep 0.1; done\n' "$work" "$work" >"$work/hold"
    chmod 755 "$work/hold"
    command=(env "${wlroots[@]}" cage -- "$work/hold")
}
source "$(dirname "$0")/wayland_compositor.sh"
require_tools cage
refuses_root

opens_its_window maximised
# Cage maximises: the game's next buffer fills the screen, and the board is laid
# out centred in it.
filled() { buffers | grep -qx '1280 720'; }
wait_for filled || fail "cage's screen is 1280 x 720, the game's buffers are $(buffers | sort -u | tr '\n' ' ')"
kill "$game_pid"
touch "$work/done"
echo "cage: the game answered the maximised window with a buffer of the whole screen"
quiet
echo "1 passed, 0 failed"
