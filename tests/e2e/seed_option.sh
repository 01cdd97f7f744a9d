#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# --seed takes a whole number of 32 bits, alone or after '='; anything else is refused
# with one line and status 2, before any display is looked for.
# Usage: seed_option.sh PATH_TO_SNAKE
set -euo pipefail
# The refusal is English here, in every locale the environment has.
export LANGUAGE=en
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
failed=0

for value in "--seed abc" "--seed -1" "--seed 4294967296" "--seed=1.5" "--seed= 7" "--seed=" "--seed"; do
    status=0
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" $value >"$work/out" 2>"$work/err" || status=$?
    if ((status != 2)) || [[ -s $work/out ]] || (($(wc -l <"$work/err") != 1)) ||
        ! grep -q '^snakegame: --seed wants a whole number from 0 to 4294967295' "$work/err"; then
        echo "FAILED: $value: status $status, output:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
done

# Good values start the game, which runs until it is stopped.
for value in "--seed 0" "--seed=4294967295" "--seed 7 --seed 8"; do
    status=0
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen timeout 2 "$game" $value >"$work/out" 2>&1 || status=$?
    if ((status != 124)) || [[ -s $work/out ]]; then
        echo "FAILED: $value: status $status, output:" >&2
        cat "$work/out" >&2
        failed=1
    fi
done

((failed == 0)) && echo "1 passed, 0 failed"
exit $failed
