#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on GNOME's mutter, headless (mutter --wayland --headless). No key can be
# sent to it, nor a picture taken, so what is read is the protocol the game speaks:
# its title and app id, and its first buffer, the design board and its strip inside
# the frame the game draws itself. The game prints nothing of its own.
# Usage: wayland_mutter.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
compositor=mutter
compositor_command() {
    command=(mutter --wayland --headless --no-x11 --virtual-monitor 1280x720 --wayland-display wayland-snake)
}
source "$(dirname "$0")/wayland_compositor.sh"
require_tools mutter

opens_its_window
sleep 1
stop_game
echo "mutter: the caption, the app id and a first buffer of $first_w x $first_h"
quiet
echo "1 passed, 0 failed"
