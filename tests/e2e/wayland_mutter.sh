#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on GNOME's mutter, headless (mutter --wayland --headless), read through the
# protocol the game speaks: its title and app id, its first buffer (the design board
# and its strip inside the frame the game draws itself), the sizes mutter configures
# and the buffers the game answers with, and the score in the titles it sets. Keys go
# through mutter's remote desktop, its keybindings included: maximised and restored,
# resized from the keyboard, the game draws a buffer of each size it is given and
# lays the board out again for it. Its pointer too: the frame the game draws dragged
# by its bottom-right corner to a size of no whole board, the game asks mutter for
# the resize and lays the board out again for the last size; its title bar dragged,
# the game asks mutter to move it. An arrow plays, P pauses, a key resumes, q exits
# with status 0; another window taking the keyboard pauses play, until a key. No
# picture can be taken, so where the board lies in a buffer is not seen. The game
# prints nothing of its own.
# Usage: wayland_mutter.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
compositor=mutter
compositor_command() {
    command=(mutter --wayland --headless --no-x11 --virtual-monitor 1280x720 --wayland-display wayland-snake)
}
source "$(dirname "$0")/wayland_compositor.sh"
# Debian's own Python, which python3-gi installs into, whatever python3 the PATH
# finds first.
python=/usr/bin/python3
require_tools mutter "$python" weston-simple-shm
"$python" -c 'from gi.repository import Gio' 2>/dev/null || skip_for_missing python3-gi

score() { protocol | sed -n 's/.*set_title("Snake Game: \([0-9]*\) pts\.")$/\1/p' | tail -1; }
held() { before=$(score) && sleep 0.5 && [[ $(score) == "$before" ]]; }
climbed() { (($(score) > before)); }
# The game has the keyboard: the last word of it was enter, not leave.
focused() { [[ $(protocol | grep -oE 'wl_keyboard[@#][0-9]+\.(enter|leave)\(' | tail -1) == *enter\( ]]; }
# The size mutter last configured the game's window to, and how many times since
# mutter last configured another size the game has drawn of its own, not as the
# answer to a configure (the buffer after its ack_configure): once it has laid the
# board out for that size, 0.2 s after the size last changed. Mutter configures the
# size again, unchanged, as a resize ends.
configured() { protocol | sed -n -E 's/.*xdg_toplevel[@#][0-9]+\.configure\(([0-9]+), ([0-9]+), .*/\1 \2/p' | tail -1; }
redrawn() {
    protocol | awk '
        match($0, /xdg_toplevel[@#][0-9]+\.configure\([0-9]+, [0-9]+/) {
            size = substr($0, RSTART, RLENGTH); sub(/.*\(/, "", size)
            if (size != last) n = 0
            last = size
        }
        /-> xdg_surface[@#][0-9]+\.ack_configure\(/ { answer = 1 }
        /-> wl_surface[@#][0-9]+\.attach\(/ { if (!answer) n++; answer = 0 }
        END { print n + 0 }'
}
sizes() { echo "mutter configured $(configured), the game's last buffer is $(buffers | tail -1), redrawn $(redrawn) times since"; }
laid_out() { [[ $(buffers | tail -1) == "$(configured)" ]] && (($(redrawn) >= 1)); }
# Waits until the game's window is that size and the game has laid it out again.
laid_out_at() {
    wanted=$1
    settled() { [[ $(configured) == "$wanted" ]] && laid_out; }
    wait_for settled || fail "$2: $(sizes)"
}

opens_its_window
own="$first_w $first_h"
# The keys, on mutter's own keyboard, the remote desktop's. Mutter gives its seat a
# keyboard only once the first key comes, and that one reaches no window: Shift,
# which the game ignores, goes first.
coproc mutter_keys { "$python" "$(dirname "$0")/mutter_keys.py"; }
pids+=("$mutter_keys_PID")
read -r -u "${mutter_keys[0]}" reply || true
[[ ${reply:-} == started ]] || fail "mutter's remote desktop gave no keyboard"
keys() {
    echo "$*" >&"${mutter_keys[1]}"
    read -r -u "${mutter_keys[0]}" reply || true
    [[ ${reply:-} == sent ]] || fail "mutter's remote desktop did not take the keys $*"
}
keys Shift
wait_for focused || fail "the game never had mutter's keyboard"

# Sizes, before play starts, since mutter's keys reach the game too (the Alt of
# Alt+F10), and any key but P resumes play. Resized from the keyboard first (Alt+F8,
# begin-resize), from the size the window opened at: mutter may start a resize from
# a size the window had before, should it not yet have taken in the game's last
# buffer. The window is resized to the frame, the strip and a board of 250 pixels,
# 5-pixel cells, which the game keeps once Return ends the resize. Mutter steps 10
# pixels an arrow, once the first arrow has picked the edge, from the size the window
# has: one arrow at a time, each once the game has drawn the last and laid it out.
resized_w=$((first_w + 50)) resized_h=$((first_h + 50))
resized="$resized_w $resized_h"
# Steps with key $1 until side $2 (1 the width, 2 the height) of the window is $3.
# Mutter, busy, may answer a step with the size the window has: the next press steps.
step_to() {
    local side presses=0 count
    side_of() { configured | cut -d ' ' -f "$1"; }
    configures() { protocol | grep -cE 'xdg_toplevel[@#][0-9]+\.configure\('; }
    answered() { (($(configures) > count)); }
    while side=$(side_of "$2") && ((side < $3)); do
        ((++presses <= 10)) || fail "ten presses of $1 did not resize the window to $3 pixels on mutter: $(sizes)"
        count=$(configures)
        keys "$1"
        wait_for answered || fail "mutter did not answer $1 in the resize: $(sizes)"
        (($(side_of "$2") == side)) || wait_for laid_out || fail "a step of the resize with $1 from $side pixels: $(sizes)"
    done
}
keys Alt+F8 0.3 Right
step_to Right 1 "$resized_w"
keys Down
step_to Down 2 "$resized_h"
laid_out_at "$resized" "resized from the keyboard"
keys Return
wait_for focused || fail "the game did not have the keyboard back after the resize"
sleep 0.5
[[ $(configured) == "$resized" && $(buffers | tail -1) == "$resized" ]] ||
    fail "after the resize ended, mutter configured $(configured) and the game drew $(buffers | tail -1), not $resized"
# Maximised (Alt+F10, toggle-maximized) and restored, the game draws the whole size
# it is given, and lays it out again.
keys Alt+F10
laid_out_at "1280 720" "maximised"
keys Alt+F10
laid_out_at "$resized" "restored"
echo "mutter: resized from $own to $resized, maximised to 1280 x 720 and back"

# Dragged by the mouse, through the remote desktop's pointer, which moves by relative
# steps alone without a screen cast. Mutter gives its seat a pointer once the first
# motion comes; a long move then leaves it in the screen's top-left corner, and from
# there it steps towards the middle of the screen until it is on the game's window,
# wherever mutter put that. Where it then lies on the game's surface, mutter says
# (wl_pointer.enter and motion); from there it goes to Qt's frame, 2 pixels in from
# the bottom-right corner, within the surface all the way.
pointer_at() {
    protocol | sed -n -E 's/.*wl_pointer[@#][0-9]+\.(enter\([0-9]+, wl_surface[@#][0-9]+|motion\([0-9]+), ([0-9]+)\.[0-9]+, ([0-9]+)\.[0-9]+\)$/\2 \3/p' | tail -1
}
# Moves the pointer by $1 $2 pixels in steps of at most 10, $3 seconds apart.
glide() {
    local n=$(((${1#-} > ${2#-} ? ${1#-} : ${2#-}) / 10 + 1)) i line=()
    for ((i = 1; i <= n; i++)); do
        line+=(move $((i * $1 / n - (i - 1) * $1 / n)) $((i * $2 / n - (i - 1) * $2 / n)) "$3")
    done
    keys "${line[@]}"
}
requested() { protocol | grep -cE -- "-> xdg_toplevel[@#][0-9]+\.$1\(${2:-}"; }
configures() { protocol | grep -cE 'xdg_toplevel[@#][0-9]+\.configure\('; }
keys move 1 1 0.3 move -5000 -5000 0.3
entered() { [[ $(protocol | grep -oE 'wl_pointer[@#][0-9]+\.(enter|leave)\(' | tail -1) == *enter\( ]]; }
steps=0
until entered; do
    ((++steps <= 80)) || fail "mutter's pointer never reached the game's window"
    keys move 16 9 0.05
done
keys move 16 9
# The pointer is on the game's surface, and mutter has told the game its last move.
inside() {
    local at
    at=$(pointer_at) && [[ -n $at ]] && sleep 0.3 && [[ $(pointer_at) == "$at" ]] && entered
}
wait_for inside || fail "mutter's pointer did not stay on the game's window"
read -r x y <<<"$(pointer_at)"
glide $((resized_w - 2 - x)) $((resized_h - 2 - y)) 0.01
# The corner dragged 37 and 23 pixels, to a size of no whole board, over 0.4 s,
# longer than the game waits for a size to settle, then held there as long again
# and let go: mutter's configure as the resize ends then comes well after the game
# laid the board out, whose buffer is not the answer to it.
count=$(configures)
keys press 0.1
glide 37 23 0.1
keys 0.5 release
dragged_w=$((resized_w + 37)) dragged_h=$((resized_h + 23))
laid_out_at "$dragged_w $dragged_h" "dragged by the corner"
(($(requested resize 'wl_seat[@#][0-9]+, [0-9]+, 10\)') > 0)) || fail "the game did not ask mutter for a resize from its bottom-right corner"
(($(configures) >= count + 2)) || fail "mutter did not configure the dragged window's sizes step by step"
# The title bar dragged: the game asks mutter to move its window.
glide $((dragged_w / 2 - dragged_w + 2)) $((12 - dragged_h + 2)) 0.01
keys press 0.1
glide 40 30 0.05
keys 0.1 release
moved() { (($(requested move) > 0)); }
wait_for moved || fail "a drag of the title bar did not have the game ask mutter to move its window"
echo "mutter: dragged by the corner from $resized to $dragged_w $dragged_h, and by the title bar"

# Play: an arrow starts it, P pauses it, another key resumes it and P pauses it again.
keys Right 0.3 p
wait_for held || fail "the score never held after the arrow and P: $(score)"
((before > 1)) || fail "the arrow key did not start play on mutter"
((before < wall_crash_score)) || fail "P did not pause play on mutter"
paused=$before
keys Right 0.3 p
wait_for climbed || fail "a key did not resume play on mutter: $(score)"
wait_for held || fail "the score never held after the second P: $(score)"
((before < wall_crash_score)) || fail "the second P did not pause play on mutter"
keys q
wait_for_game_end "q"
quiet
echo "mutter: played, paused at $paused, resumed, paused at $before, quit"

# Focus: a second window takes the keyboard while the snake runs, and play pauses,
# and stays paused when the game has the keyboard back, until a key.
start_logged_game
wait_for focused || fail "the second game never had mutter's keyboard"
# The second window, started ahead and let go 0.3 s after the arrow, well before
# the snake reaches the wall 1.8 s on, however long the machine takes to start it.
mkfifo "$work/go"
(read -r _ <"$work/go" && exec weston-simple-shm >/dev/null 2>&1) &
other=$!
pids+=("$other")
keys Right 0.3
echo >"$work/go"
lost() { ! focused; }
wait_for lost || fail "the second window did not take the keyboard from the game"
wait_for held || fail "the score never held with the keyboard in another window: $(score)"
((before > 1)) || fail "the arrow key did not start the second game"
((before < wall_crash_score)) || fail "play did not pause as the game lost the keyboard"
sleep 1
[[ $(score) == "$before" ]] || fail "play went on in the background"
kill "$other"
wait "$other" || true
wait_for focused || fail "the game did not have the keyboard back from the second window"
sleep 0.5
[[ $(score) == "$before" ]] || fail "play went on when the game had the keyboard back"
keys Right
wait_for climbed || fail "a key did not resume play after the focus came back"
keys q
wait_for_game_end "q after the focus came back"
quiet
echo "mutter: paused at $before while another window had the keyboard, and after; resumed; quit"
# The remote desktop's session ends with its program, before mutter does: mutter 43
# ended while a session has its keyboard may abort.
keys_in=${mutter_keys[1]}
exec {keys_in}>&-
wait "$mutter_keys_PID"
echo "1 passed, 0 failed"
