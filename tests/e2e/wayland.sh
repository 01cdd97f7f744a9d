#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on Wayland, in weston. On the headless backend it starts without a word,
# its window is the design size and shows the walled board and the caption's strip.
# The headless backend has no seat, so nothing could press a key or close a window
# there: for that, weston runs once more with its X11 backend under Xvfb, where
# xdotool's keys reach the game through weston's keyboard, the game repaints only
# what changed, and q ends it with status 0.
# Usage: wayland.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
game=$(realpath "$1")
picture=$(realpath "$2")
source "$(dirname "$0")/x11.sh"
require_tools weston weston-debug weston-screenshooter
start_bus
export XDG_RUNTIME_DIR=$work/headless-runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export QT_QPA_PLATFORM=wayland

# Starts weston with the given backend on a socket of its own; sets weston_pid, and
# proto to its protocol log.
start_weston() {
    export WAYLAND_DISPLAY=snake-$$-$1
    weston --backend="$1-backend.so" --use-pixman --debug --socket="$WAYLAND_DISPLAY" --width=640 --height=480 \
        --idle-time=0 >"$work/weston-$1.log" 2>&1 &
    weston_pid=$!
    pids+=("$weston_pid")
    socket_ready() { [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]; }
    wait_for socket_ready || fail "weston's $1 backend did not start: $(tail -3 "$work/weston-$1.log")"
    # Every request the clients make, to see what the game asks of the compositor;
    # once subscribed, weston-debug lets go of the debug interface, which the stream
    # shows.
    proto=$work/proto-$1.log
    weston-debug proto >"$proto" 2>&1 &
    pids+=($!)
    subscribed() { grep -qs 'rq weston_debug_v1@[0-9]*\.destroy()' "$proto"; }
    wait_for subscribed || fail "weston-debug did not subscribe to weston's $1 protocol log"
}

start_wayland_game() {
    "$game" --seed "$seed" >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    titled() { grep -q 'set_title("Snake Game: 1 pts.")' "$proto"; }
    wait_for titled || fail "no game window on weston's $1 backend"
}

# The board in a screenshot: sets board_w, board_h, pitch, strip and ink. Succeeds
# once the screenshot shows the design-size board, which the first frames may not.
design_board_shown() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && weston-screenshooter) || fail "weston-screenshooter failed"
    line=$(QT_QPA_PLATFORM=offscreen "$picture" "$work"/wayland-screenshot-*.png 2>"$work/picture.log") || return 1
    read -r _ _ _ board_w board_h _ pitch _ strip _ ink <<<"$line"
    ((board_w == 200 && board_h == 200 && pitch == 4))
}

start_weston headless
start_wayland_game headless
line=""
# Qt may name the window's app id just after its title.
named() { grep -q 'set_app_id("org.example.snakegame")' "$proto"; }
wait_for named || fail "the window does not name the game's menu entry as its app id"
wait_for design_board_shown ||
    fail "on weston the screenshot shows '$line' $(cat "$work/picture.log"), wanted a 200 x 200 board of 4-pixel cells"
((strip > 0 && ink > 20)) || fail "on weston the strip is $strip pixels high with $ink of text"
[[ ! -s $work/game.log ]] || fail "the program printed warnings on Wayland"
kill "$game_pid" "$weston_pid"
wait "$game_pid" "$weston_pid" 2>/dev/null || true

start_x
start_weston x11
compositor_window() { xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -1; }
compositor_shown() { [[ -n $(compositor_window) ]]; }
wait_for compositor_shown || fail "weston's X11 window did not appear"
compositor=$(compositor_window)
start_wayland_game x11
xdotool windowactivate --sync "$compositor"
xdotool mousemove --window "$compositor" 320 240
# Weston gives the new window the keyboard once it has mapped it; until then a key
# goes nowhere.
has_keyboard() { grep -q 'ev wl_keyboard@[0-9]*\.enter(' "$proto"; }
wait_for has_keyboard || fail "weston did not give the game the keyboard"
xdotool key --clearmodifiers Right
playing() { grep -qE 'set_title\("Snake Game: ([6-9]|[1-9][0-9]+) pts' "$proto"; }
wait_for playing || fail "the arrow key did not reach the game through weston"
# Play repaints the cells that changed, not the whole window: areas of a cell or
# two, beside Qt's title bar, which it redraws for every new caption.
sizes=$(grep -o 'damage_buffer([0-9, ]*)' "$proto" | tr -d 'a-z_()' | awk -F', ' '{ print $3, $4 }')
damages=$(wc -l <<<"$sizes")
small=$(awk '$1 <= 20 && $2 <= 20' <<<"$sizes" | wc -l)
((small >= 3)) || fail "no partial repaints on Wayland: $small small of $damages damaged areas"
# One q, and each step on its way checked by itself: weston's protocol log shows the
# key passed on to the game (evdev code 16), and then the game ends. Under load the
# sanitizer build checks its memory on the way out, which may take a few seconds;
# a game that took q and still runs after half a minute hangs, and shows its threads.
q_passed_on() { grep -q 'ev wl_keyboard@[0-9]*\.key([0-9]*, [0-9]*, 16, 1)' "$proto"; }
xdotool key --clearmodifiers q
wait_for q_passed_on || fail "weston did not pass q on to the game"
if ! wait_up_to 30 game_ended; then
    command -v gdb >/dev/null &&
        gdb -p "$game_pid" -batch -ex 'thread apply all bt 12' 2>/dev/null | grep -E '^(#|Thread)' >&2
    fail "the game took q but did not end"
fi
expect_clean_exit "q on Wayland"
echo "Wayland: 200 x 200 board with a $strip-pixel strip; $small of $damages repaints partial"
echo "1 passed, 0 failed"
