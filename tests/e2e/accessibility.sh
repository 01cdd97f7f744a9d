#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game as a screen reader meets it, on a desktop's accessibility bus: the tree's
# roles and names, the strip's text, and the moments read out while keys play it
# (tests/e2e/atspi_check.py). Usage: accessibility.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
source "$(dirname "$0")/x11.sh"

launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own Python, which python3-pyatspi installs into, whatever python3 the PATH
# finds first.
python=/usr/bin/python3
require_tools "$launcher" "$python"
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "missing: python3-pyatspi (scripts/install-deps --tests installs it)" >&2
    [[ ${CI:-} == true ]] && exit 1
    exit 77
fi

start_x
# The accessibility bus a desktop session starts, on the script's own session bus;
# Qt then speaks to it as it would under a screen reader.
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
bus_ready() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
wait_for bus_ready || fail "the accessibility bus did not start: $(cat "$work/atspi.log")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
wait_for has_focus || fail "the game's window never had the keyboard"
"$python" "$(dirname "$0")/atspi_check.py" "$window" "$game_pid" || fail "the accessibility bus shows the above"
xdotool key --clearmodifiers q
# Newer AT-SPI (Debian testing's) asks the application for a bus address that Qt 6.11
# does not give, and Qt says so once: Qt's word, not the game's.
expect_clean_exit q 'AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress"'
