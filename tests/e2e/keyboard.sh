#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the real program from the keyboard alone, under Xvfb with a window manager:
# after a crash Return, keypad Enter and Space each start a new game, and an arrow
# carries on from the crash cell instead; while paused they press "Pause", which
# resumes play and goes. Usage: keyboard.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
source "$(dirname "$0")/x11.sh"

# Straight to the right the known board's snake runs into the wall.
crash() {
    xdotool key --clearmodifiers Right
    wait_for score_holds || fail "the snake never stopped: $(title)"
    (($(score) >= wall_crash_score)) || fail "the snake stopped short of the wall: $(title)"
    # shellcheck disable=SC2046
    button_at $(gameover_point) || fail "no Game Over button after the crash: $(title)"
}

restarted() { [[ $(score) == 1 ]]; }

start_x
start_game
wait_for has_focus || fail "the game's window never had the keyboard"

for pressing in Return KP_Enter space; do
    crash
    xdotool key --clearmodifiers "$pressing"
    wait_for restarted || fail "$pressing after a crash did not start a new game: $(title)"
    # shellcheck disable=SC2046
    ! button_at $(gameover_point) || fail "Game Over still shows after $pressing started a new game"
done

# Down from the crash cell on the right wall meets the wall below at once: play
# carried on, for one more step, and Game Over has the keys again.
crash
crashed=$(score)
xdotool key --clearmodifiers Down
carried_on() { (($(score) == crashed + 1)); }
wait_for carried_on || fail "Down after a crash at $crashed did not carry on: $(title)"
xdotool key --clearmodifiers Return
wait_for restarted || fail "Return after a second crash did not start a new game: $(title)"

# Each on a new game, with the snake's whole run to the wall ahead of it: a slow
# machine must not let it crash before the key is pressed.
for pressing in Return KP_Enter space; do
    crash
    xdotool key --clearmodifiers Return
    wait_for restarted || fail "Return after a crash did not start a new game: $(title)"
    base=1
    xdotool key --clearmodifiers Right
    wait_for climbed || fail "the snake did not run before P and $pressing: $(title)"
    xdotool key --clearmodifiers p
    score_holds || fail "P did not pause: $(title)"
    # shellcheck disable=SC2046
    button_at $(pause_point) || fail "no Pause button after P"
    base=$(score)
    xdotool key --clearmodifiers "$pressing"
    wait_for climbed || fail "$pressing while paused did not resume play: $(title)"
    # A key the game took instead would resume play too, but leave "Pause" over the
    # board; a crash soon after, on a slow machine, leaves it hidden as the press did.
    # shellcheck disable=SC2046
    ! button_at $(pause_point) || fail "Pause still shows after $pressing pressed it"
done

xdotool key --clearmodifiers q
expect_clean_exit q
