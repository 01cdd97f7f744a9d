#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program takes no command line and needs a display: arguments it does not know
# change nothing, and with no display it says so in one line that names the display,
# and exits with status 1; under any locale.
# Usage: bad_input.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
failed=0

# The locales a start may meet: UTF-8, none at all (as in a bare root or a plain SSH
# login), "C" forced over everything, and one the system lacks. Each starts as quietly
# as the first.
locales=("-u LC_ALL -u LC_CTYPE LANG=C.UTF-8" "-u LC_ALL -u LC_CTYPE -u LANG" "-u LC_CTYPE LC_ALL=C"
    "-u LC_ALL -u LC_CTYPE LANG=xx_YY.UTF-8")

# Runs the game with no usable display; expects status 1 and one line on stderr, this
# one, which says the window cannot open and names the display (or says none is set).
expect_line_and_status_1() {
    local what=$1 line=$2 locale=$3
    shift 3
    local status=0
    # shellcheck disable=SC2086
    env $locale env "$@" "$game" >"$work/out" 2>"$work/err" || status=$?
    if ((status != 1)) || [[ -s $work/out || $(cat "$work/err") != "$line" ]]; then
        echo "FAILED: $what, env $locale: status $status, wanted 1 and the line '$line'; output:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
}

prefix="snakegame: cannot open the game's window: could not connect to display"
for locale in "${locales[@]}"; do
    expect_line_and_status_1 "no DISPLAY" "$prefix (neither DISPLAY nor WAYLAND_DISPLAY is set)" "$locale" \
        -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    expect_line_and_status_1 "a display nobody serves" "$prefix :4242" "$locale" \
        -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4242

    # Unknown arguments: the game starts, quietly, and keeps running until it is stopped.
    status=0
    # shellcheck disable=SC2086
    env $locale QT_QPA_PLATFORM=offscreen timeout 2 "$game" --level 9 -x file.txt >"$work/out" 2>&1 || status=$?
    if ((status != 124)) || [[ -s $work/out ]]; then
        echo "FAILED: unknown arguments, env $locale: status $status, output:" >&2
        cat "$work/out" >&2
        failed=1
    fi
done

((failed == 0)) && echo "1 passed, 0 failed"
exit $failed
