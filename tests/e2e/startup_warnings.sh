#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Qt's warnings from the game's start are held back until the window opens, and then
# passed on just as Qt words them: here, one with no category, about a runtime
# directory that cannot be made.
# Usage: startup_warnings.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
XDG_RUNTIME_DIR=/proc/snakegame-none QT_QPA_PLATFORM=offscreen timeout 2 "$game" >"$work/out" 2>&1 || status=$?
if ((status != 124)) || ! grep -q "^QStandardPaths: error creating runtime directory '/proc/snakegame-none'" "$work/out"; then
    echo "FAILED: status $status, output:" >&2
    cat "$work/out" >&2
    exit 1
fi
echo "1 passed, 0 failed"
