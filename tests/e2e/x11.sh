# Shared by the end-to-end scripts: an Xvfb display with openbox, the game in it,
# and ways to read its caption and wait for it. Source it, then call start_x.

work=$(mktemp -d)
pids=()
# Ends what is still running, but only this shell's own children: the number of a
# process that ended long ago may belong to another program by now.
cleanup() {
    for pid in "${pids[@]}"; do
        if [[ $(sed -n 's/^PPid:\t//p' "/proc/$pid/status" 2>/dev/null) == "$$" ]]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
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

# Xvfb picks a free display itself, so several of these scripts can run at once.
# Sets xvfb_pid; with --no-wm, starts no window manager.
start_x() {
    rm -f "$work/display" # a display started before must not be taken for this one
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    pids+=($!)
    display_known() { [[ -s $work/display ]]; }
    wait_for display_known || fail "Xvfb did not start"
    export DISPLAY=:$(head -1 "$work/display")
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR
    wait_for xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
    # Started beside other servers, Xvfb may still turn a client away for a moment
    # after it first answers; the window manager's start gives it that moment.
    if [[ ${1:-} == --no-wm ]]; then sleep 1; else start_wm; fi
}

# Starts openbox and sets wm_pid.
start_wm() {
    openbox >>"$work/openbox.log" 2>&1 &
    wm_pid=$!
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
# The caption's strip under the board is the height of the size hints' base.
settled_on_grid() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local strip
    strip=$(xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*base size: [0-9]* by \([0-9]*\)$/\1/p')
    ((WIDTH == HEIGHT - strip && WIDTH % 50 == 0 && WIDTH >= ${1:-50}))
}

# Waits up to five seconds for the game to end, and sets its exit status.
wait_for_exit() {
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "$1 did not end the program"
    status=0
    wait "$game_pid" 2>/dev/null || status=$?
}

# Waits for the game to end by itself, then checks it ended cleanly and quietly.
expect_clean_exit() {
    wait_for_exit "$1"
    ((status == 0)) || fail "after $1 the program exited with status $status"
    [[ ! -s $work/game.log ]] || fail "the program printed warnings"
}

# Presses an arrow key and waits for the score to move: whether the snake runs on or
# crashes at once into an obstacle near the start, the tick that follows scores.
steer() {
    local before
    before=$(score)
    xdotool key --clearmodifiers "$1"
    moved() { (($(score) > before)); }
    wait_for moved
}

# The window's size hints, as "BASE_W BASE_H INC_W INC_H" in device pixels.
size_hints() {
    local hints
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    echo "$(sed -n 's/.*base size: \([0-9]*\) by \([0-9]*\)$/\1 \2/p' <<<"$hints")" \
        "$(sed -n 's/.*resize increment: \([0-9]*\) by \([0-9]*\)$/\1 \2/p' <<<"$hints")"
}
