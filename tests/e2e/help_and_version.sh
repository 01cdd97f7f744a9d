#!/usr/bin/env bash
# --help and --version answer on standard output with status 0 and need no display,
# wherever they stand among other arguments.
# Usage: help_and_version.sh PATH_TO_GAME VERSION
set -euo pipefail
game=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# Runs the game with no display and expects status 0, nothing on standard error and
# standard output that matches a pattern.
expect() {
    local pattern=$1
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@" >"$work/out" 2>"$work/err" || status=$?
    if ((status == 0)) && [[ ! -s $work/err ]] && grep -Eq "$pattern" "$work/out"; then
        passed=$((passed + 1))
    else
        echo "FAILED: $*: status $status, output:" >&2
        cat "$work/out" "$work/err" >&2
        failed=$((failed + 1))
    fi
}

usage='^Usage: snakegame .*--help.*--version'
expect "$usage" --help
expect "snakegame\(6\)" --help
expect "^  --high-contrast +draw the board" --help
expect "$usage" --level 9 --help -x
expect "^snakegame $version\$" --version
expect "^snakegame $version\$" -x --version file.txt

echo "$passed passed, $failed failed"
((failed == 0))
