# SPDX-License-Identifier: MIT
# Shared by the scripts that run the game on one Wayland compositor each, headless,
# beside weston's own test: the compositor started on a socket of its own, the game
# with the protocol it speaks logged apart from anything else it prints, and ways to
# read that log. A script sets compositor (its name) and defines compositor_command,
# which sets the array command; then it sources this file and calls opens_its_window.
# Usage of such a script: SCRIPT PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
game=$(realpath "$1")
picture=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"
start_bus
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS DISPLAY
export QT_QPA_PLATFORM=wayland
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# sway and cage refuse to run as root: there they run as nobody, in a runtime
# directory of their own, and every client reaches the socket by its whole path.
as_user=()
compositor_runtime=$work/compositor-runtime
mkdir -m 700 "$compositor_runtime"
refuses_root() {
    ((EUID == 0)) || return 0
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent)
    chmod o+x "$work"
    chown 65534 "$compositor_runtime"
}
wlroots=(WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman)

# The game with the protocol's log on its stderr, taken apart from anything else it
# prints; its exit status is left in $work/status, a failing one too, which would
# otherwise end the subshell it runs in first. Each line of the log starts with
# its time, "[ 1234.567]", or the time of day, "[09:25:31.379331]", in newer releases.
logged='^\[ *[0-9:]+\.[0-9]+\] '
run_game() {
    local status=0
    WAYLAND_DEBUG=client "$game" --seed "$seed" 2>&1 >"$work/game.log" |
        tee >(grep --line-buffered -vE "$logged" >>"$work/game.log") |
        grep --line-buffered -E "$logged" >"$work/protocol.log" || status=${PIPESTATUS[0]}
    echo "$status" >"$work/status"
}
# Newer releases of libwayland name an object wl_buffer#26 where older ones wrote
# wl_buffer@26, and may name the event queue before the message.
protocol() { cat "$work/protocol.log" 2>/dev/null; }
# Checks that the game printed nothing, or nothing but lines holding one of the
# texts given, and starts its log afresh.
quiet() {
    local printed text patterns=()
    for text in "$@"; do patterns+=(-e "$text"); done
    printed=$(cat "$work/game.log" 2>/dev/null || true)
    ((${#patterns[@]} == 0)) || printed=$(grep -v -F "${patterns[@]}" <<<"$printed" || true)
    [[ -z $printed ]] || fail "the program printed on $compositor: $printed"
    : >"$work/game.log"
}
titled() { protocol | grep -q -- '-> xdg_toplevel[@#][0-9]*\.set_title("Snake Game: 1 pts\.")'; }
# The sizes of the buffers the game drew its window in, one "WIDTH HEIGHT" a line:
# those attached to the window's own surface, not the icon's or the cursor's, which
# Qt 6.11 gives KWin 6 as buffers too.
buffers() {
    protocol | awk '
        function id(text) { sub(/^[a-z_0-9]*[@#]/, "", text); return text + 0 }
        match($0, /-> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(new id xdg_surface[@#][0-9]+, wl_surface[@#][0-9]+/) {
            split(substr($0, RSTART, RLENGTH), part, ", "); window = id(part[2])
        }
        match($0, /-> wl_shm_pool[@#][0-9]+\.create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, [0-9]+, [0-9]+/) {
            split(substr($0, RSTART, RLENGTH), part, ", "); sub(/.*new id /, "", part[1])
            size[id(part[1])] = part[3] " " part[4]
        }
        match($0, /-> wl_surface[@#][0-9]+\.attach\(wl_buffer[@#][0-9]+/) {
            split(substr($0, RSTART + 3, RLENGTH - 3), part, "\\.attach\\(")
            if (id(part[1]) == window) print size[id(part[2])]
        }'
}

# Starts the compositor compositor_command names, and waits for its socket: sets
# compositor_pid and WAYLAND_DISPLAY.
start_compositor() {
    local command
    compositor_command
    "${as_user[@]}" env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$compositor_runtime" QT_QPA_PLATFORM=offscreen \
        "${command[@]}" >"$work/$compositor.log" 2>&1 &
    compositor_pid=$!
    pids+=("$compositor_pid")
    # sway and cage name their sockets themselves.
    socket() { find "$compositor_runtime" -maxdepth 1 -type s -name 'wayland-*' | head -1; }
    socket_ready() { [[ -n $(socket) ]]; }
    wait_for socket_ready || fail "$compositor did not start: $(tail -3 "$work/$compositor.log")"
    export WAYLAND_DISPLAY=$(socket)
}
# Ends the compositor, so that it can be started again with another setting.
stop_compositor() {
    kill "$compositor_pid"
    wait "$compositor_pid" || true
    rm -f "$compositor_runtime"/wayland-*
}

wait_for_game_end() {
    ended() { [[ -s $work/status ]]; }
    # A game that hangs as it exits is ended here: it is no child of this shell's,
    # which the cleanup would end.
    if ! wait_for ended; then
        local state
        state=$(game_state)
        kill "$game_pid" 2>/dev/null || true
        fail "$1 did not end the program on $compositor; $state"
    fi
    status=$(cat "$work/status")
    ((status == 0)) || fail "after $1 the program exited with status $status on $compositor"
}
# Ends the game from outside, where the test has no key to send.
stop_game() {
    kill "$game_pid"
    wait "$run_pid" || true
}

# Starts the game and waits for its window's caption: sets game_pid.
start_logged_game() {
    rm -f "$work/status" "$work/protocol.log"
    run_game 2>/dev/null &
    run_pid=$!
    pids+=("$run_pid")
    game_started() { game_pid=$(pgrep -P "$run_pid" -x snakegame) || return 1; }
    wait_for game_started || fail "the game did not start on $compositor"
    pids+=("$game_pid")
    wait_for titled || fail "no game window with the caption on $compositor; $(game_state)"
}

# Starts the compositor and the game in it, and checks what every compositor is
# told: the caption, the app id, and a first buffer of the design board and its
# strip, within the frame the game draws itself where the compositor draws none
# (Qt's, 3 pixels a side); with "maximised", a kiosk's, which may give the window
# the whole screen before it is first drawn. Sets first_w, first_h and frame.
opens_its_window() {
    start_compositor
    start_logged_game
    # Qt may name the window's app id just after its title.
    named() { protocol | grep -q -- '-> xdg_toplevel[@#][0-9]*\.set_app_id("org.example\.snakegame")'; }
    wait_for named || fail "the window does not name the game's menu entry as its app id on $compositor"
    drawn() { [[ -n $(buffers) ]]; }
    wait_for drawn || fail "the game drew no buffer on $compositor"
    read -r first_w first_h <<<"$(buffers | head -1)"
    frame=0
    protocol | grep -q 'zxdg_toplevel_decoration_v1[@#][0-9]*\.configure(2)' || frame=3
    [[ ${1:-} == maximised ]] || ((first_w == 200 + 2 * frame && first_h > 200 + 2 * frame)) ||
        fail "the first buffer on $compositor is $first_w x $first_h, wanted the 200-pixel board and its strip"
}
