#!/usr/bin/env bash
# The program takes no command line and needs a display: arguments it does not know
# change nothing, and with no display it says so in one line and exits with status 1.
# Usage: bad_input.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
failed=0

# Runs the game with no display; expects one line on stderr and status 1.
expect_one_line_and_status_1() {
    local what=$1
    shift
    local status=0
    env "$@" "$game" >"$work/out" 2>"$work/err" || status=$?
    if ((status != 1)) || [[ -s $work/out ]] || (($(wc -l <"$work/err") != 1)); then
        echo "FAILED: $what: status $status, output:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
}

expect_one_line_and_status_1 "no DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
expect_one_line_and_status_1 "a display nobody serves" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4242

# Unknown arguments: the game starts and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$game" --level 9 -x file.txt >"$work/out" 2>&1 || status=$?
if ((status != 124)) || [[ -s $work/out ]]; then
    echo "FAILED: unknown arguments: status $status, output:" >&2
    cat "$work/out" >&2
    failed=1
fi

((failed == 0)) && echo "1 passed, 0 failed"
exit $failed
