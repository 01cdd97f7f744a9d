# Shared by the end-to-end scripts: an Xvfb display with openbox, the game in it,
# and ways to read its caption and wait for it. Source it, then call start_x.

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -s $work/game.log ]] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

# Waits up to five seconds for a command to succeed.
wait_for() {
    for _ in $(seq 50); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

start_x() {
    local display=99
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
    export DISPLAY=:$display
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 || fail "Xvfb did not start"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
}

find_window() { xdotool search --name '^Snake Game:' 2>/dev/null | head -1; }
window_shown() { [[ -n $(find_window) ]]; }
title() { xdotool getwindowname "$window"; }
score() { title | sed -n 's/^Snake Game: \([0-9]*\) pts\.$/\1/p'; }

# Starts the game and sets game_pid and window.
start_game() {
    "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    wait_for window_shown || fail "no game window appeared"
    window=$(find_window)
}

# True once the client is a square of whole cells, wider than the smallest board.
settled_on_grid() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH == HEIGHT && WIDTH % 50 == 0 && WIDTH >= ${1:-50}))
}

# Waits for the game to end by itself, then checks it ended cleanly and quietly.
expect_clean_exit() {
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "$1 did not end the program"
    local status=0
    wait "$game_pid" || status=$?
    ((status == 0)) || fail "after $1 the program exited with status $status"
    [[ ! -s $work/game.log ]] || fail "the program printed warnings"
}
