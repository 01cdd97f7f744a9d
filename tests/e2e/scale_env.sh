#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A desktop scale the game cannot be played at (negative, zero, not a number,
# infinite, too small for the smallest board or too large for any screen) is set
# aside with one line naming the variable, and the game starts and plays at scale 1
# as if it were unset; a scale Qt can use is left to Qt. So is a product of scales,
# the desktop's font resolution among them, that the game cannot be played at.
# Usage: scale_env.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
source "$(dirname "$0")/x11.sh"
start_x
unset QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

client_size() { client_geometry && echo "${W}x$WH"; }

# After a start with $1: the window is $2, one line begins with $3, and the game
# then plays and quits cleanly.
expect_set_aside() {
    [[ $(client_size) == "$2" ]] || fail "$1: the window is $(client_size), not $2"
    (($(wc -l <"$work/game.log") == 1)) && grep -q "^snakegame: $3" "$work/game.log" ||
        fail "$1: not one line beginning '$3'"
    # Emptied while the game keeps it open: anything more it prints shows up after.
    : >"$work/game.log"
    xdotool windowactivate --sync "$window"
    steer Right || fail "the game did not take an arrow key: $(title)"
    xdotool key --clearmodifiers q
    expect_clean_exit "q with $1"
}

start_game
unscaled=$(client_size)
xdotool windowactivate --sync "$window" key --clearmodifiers q
expect_clean_exit "q at scale 1"

bad_values=(
    QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=-0.5 QT_SCALE_FACTOR=abc
    QT_SCALE_FACTOR=inf QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=1e-5 QT_SCALE_FACTOR=1e-308 QT_SCALE_FACTOR=1e4
    QT_SCALE_FACTOR=1e308 "QT_SCREEN_SCALE_FACTORS=1;1e-4" QT_SCREEN_SCALE_FACTORS=1e8
    "QT_SCREEN_SCALE_FACTORS=1;inf" QT_SCREEN_SCALE_FACTORS=screen=-2 QT_FONT_DPI=0
)
for setting in "${bad_values[@]}"; do
    variable=${setting%%=*}
    export "$setting"
    start_game
    unset "$variable"
    expect_set_aside "$setting" "$unscaled" "ignoring $variable="
done

# Qt multiplies the scales it is given, each playable alone, and the desktop's font
# resolution: a product beyond 0.25 to 16 sets one of them aside with one line, and
# the window is the one the others give. Each row: the settings, those kept, and the
# start of the line.
products=(
    "QT_SCALE_FACTOR=16 QT_SCREEN_SCALE_FACTORS=2|QT_SCREEN_SCALE_FACTORS=2|ignoring QT_SCALE_FACTOR=16"
    "QT_SCALE_FACTOR=0.25 QT_SCREEN_SCALE_FACTORS=0.5|QT_SCREEN_SCALE_FACTORS=0.5|ignoring QT_SCALE_FACTOR=0.25"
    "QT_SCALE_FACTOR=16 QT_FONT_DPI=192|QT_FONT_DPI=192|ignoring QT_SCALE_FACTOR=16"
    "Xft.dpi=9600||ignoring the desktop's font resolution"
    "Xft.dpi=15000||ignoring the desktop's font resolution"
    "Xft.dpi=1e9||ignoring the desktop's font resolution"
)
# Starts the game with the settings given, Xft.dpi among them, then puts them back.
start_with() {
    local setting variables=()
    for setting in "$@"; do
        if [[ $setting == Xft.dpi=* ]]; then
            echo "Xft.dpi: ${setting#*=}" | xrdb -nocpp -merge
        else
            export "$setting"
            variables+=("${setting%%=*}")
        fi
    done
    start_game
    unset "${variables[@]}"
    echo "Xft.dpi: 96" | xrdb -nocpp -merge
}
for row in "${products[@]}"; do
    IFS='|' read -r settings kept line <<<"$row"
    # shellcheck disable=SC2086
    start_with $kept
    wanted=$(client_size)
    xdotool windowactivate --sync "$window" key --clearmodifiers q
    expect_clean_exit "q with ${kept:-no scale}"
    # shellcheck disable=SC2086
    start_with $settings
    expect_set_aside "$settings" "$wanted" "$line"
done

export QT_SCALE_FACTOR=2
start_game
unset QT_SCALE_FACTOR
[[ $(client_size) == "$((2 * ${unscaled%x*}))x$((2 * ${unscaled#*x}))" ]] ||
    fail "QT_SCALE_FACTOR=2: the window is $(client_size), twice $unscaled expected"
xdotool windowactivate --sync "$window" key --clearmodifiers q
expect_clean_exit "q at scale 2"
echo "1 passed, 0 failed"
