#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on sway, headless, which tiles the window: its title, the board whole,
# centred on black in the tile, the strip whole, arrows play, P pauses, q exits with
# status 0; at fractional scales of 1.25, 1.5 and 2, tiled and floating, the board
# whole, the largest that fits the tile, also once the scale changes under the
# game, and the buffer the window's own size in screen pixels; floating, resized,
# its corner and title bar dragged by a virtual mouse, full screen and back, paused
# with the focus in another program's window and in the scratchpad. The game
# prints nothing of its own.
# Usage: wayland_sway.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
compositor=sway
compositor_command() {
    printf 'output HEADLESS-1 resolution 1280x720 scale 1\nxwayland disable\n' >"$work/sway.conf"
    chmod o+r "$work/sway.conf"
    command=(env "${wlroots[@]}" sway -c "$work/sway.conf")
}
source "$(dirname "$0")/wayland_compositor.sh"
require_tools sway swaymsg grim wtype weston-flower
refuses_root
# The game's window as sway has it, inside its border, in the screen's pixels at the
# output's scale $sway_scale: sets name, rect_x, rect_y, rect_w and rect_h, and
# rect_whole to 1 where its size is a whole number of screen pixels.
sway_scale=1
sway_window() {
    local line
    line=$(swaymsg -s "$(ls "$compositor_runtime"/sway-ipc.*.sock)" -t get_tree | python3 -c '
import json, sys
scale = float(sys.argv[1])
def walk(node):
    if node.get("app_id") == "org.example.snakegame":
        r, w = node["rect"], node["window_rect"]
        box = [r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]]
        whole = all(abs(v * scale - round(v * scale)) < 1e-6 for v in box[2:])
        print(*[round(v * scale) for v in box], int(whole), node["name"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$sway_scale")
    [[ -n $line ]] || return 1
    read -r rect_x rect_y rect_w rect_h rect_whole name <<<"$line"
}
sway_ipc() { swaymsg -s "$(ls "$compositor_runtime"/sway-ipc.*.sock)" "$@" >/dev/null; }
sway_score() { sway_window && sed -n 's/^Snake Game: \([0-9]*\) pts\.$/\1/p' <<<"$name"; }

# The colour of one pixel of a picture in grim's PPM, as RRGGBB; with "up", how many
# rows of that colour there are from it upward.
pixel() {
    python3 - "$@" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
width = int(fields[1])
x, y = int(sys.argv[2]), int(sys.argv[3])
def at(row):
    start = pos + 1 + 3 * (row * width + x)
    return data[start:start + 3]
if sys.argv[4:] == ["up"]:
    rows = 0
    while rows <= y and at(y - rows) == at(y):
        rows += 1
    print(rows)
else:
    print(at(y).hex())
PY
}

opens_its_window
# The board in the tile: whole, its cells square, centred, on black.
shown() {
    sway_window || return 1
    grim -t ppm "$work/screen.ppm" || return 1
    line=$(QT_QPA_PLATFORM=offscreen "$picture" "$work/screen.ppm" 2>/dev/null) || return 1
    read -r _ board_x board_y board_w board_h _ pitch _ strip _ ink <<<"$line"
    ((board_w == 50 * pitch && board_h == board_w && pitch > 4 &&
        (board_x - rect_x) * 2 - (rect_w - board_w) <= 1 && (board_x - rect_x) * 2 - (rect_w - board_w) >= -1))
}
# The strip's height in screen pixels, read up from the window's foot at the board's
# right end, where its text does not reach: none where the foot is not the strip's
# colour, which the checks of the foot tell of. The fonts decide how high a line is
# (22 logical pixels in Debian 12's and 13's Qt, 24 in testing's).
strip_rows() {
    local x=$((board_x + board_w - 2)) y=$((rect_y + rect_h - 1))
    [[ $(pixel "$work/screen.ppm" "$x" "$y") == 282828 ]] && pixel "$work/screen.ppm" "$x" "$y" up || echo 0
}
# The side of the largest whole board above the strip in the window.
largest() {
    local high=$((rect_h - $(strip_rows)))
    echo $(((high < rect_w ? high : rect_w) / 50 * 50))
}
wait_for shown || fail "in sway's tile $rect_w x $rect_h at $rect_x,$rect_y the board is '$line'"
((board_w == $(largest))) || fail "in sway's tile $rect_w x $rect_h the board is $board_w pixels, not the largest whole one"
tile_ink=$ink
[[ $name == "Snake Game: 1 pts." ]] || fail "sway shows the title '$name'"
beside=$(pixel "$work/screen.ppm" $(((rect_x + board_x) / 2)) $((board_y + board_h / 2)))
[[ $beside == 000000 ]] || fail "beside the board in sway's tile the screen shows $beside, not black"
# The strip keeps to the foot of the tile, under the board.
foot=$(pixel "$work/screen.ppm" $((board_x + 1)) $((rect_y + rect_h - 2)))
[[ $foot == 282828 ]] || fail "at the foot of sway's tile the screen shows $foot, not the strip"
# Each wtype brings a keyboard of its own to the seat, and takes it away again:
# the last one gone, the game loses the focus and pauses. One more stays for the
# whole test, pressing nothing.
wtype -s 600000 -k Shift_L &
pids+=($!)
sleep 0.5
# The arrow, and P from the same keyboard 0.8 s later, well before the snake
# reaches the wall 1.8 s on, however long the machine takes to start wtype, and
# late enough that a game slowed by the machine's load takes a step between them.
wtype -s 300 -k Right -s 800 p
# Once P has reached the game the score holds: above the start's if the arrow
# started play, and short of the wall's if P paused it.
held() { before=$(sway_score) && sleep 0.5 && [[ $(sway_score) == "$before" ]]; }
wait_for held || fail "the score never held in sway: $name"
((before > 1)) || fail "the arrow key did not start play in sway: $name"
((before < wall_crash_score)) || fail "P did not pause play in sway"
wtype -s 300 q
wait_for_game_end "q"
# Each wtype's keyboard may reach the game before wtype has given it a keymap,
# and Qt says so; a player's keyboard always has one.
quiet "qt.qpa.wayland: unknown keymap format: 0"
echo "sway: a board of $pitch-pixel cells centred in a tile of $rect_w x $rect_h on black; played, paused, quit"
# At fractional scales, where sway offers them (wp-fractional-scale-v1) and Qt
# takes them up: the board's cells are whole screen pixels, its walls one cell
# deep and pure red all round, centred on black, and the game's buffer is the
# tile's own size in screen pixels, shown as it was drawn, not resampled.
if protocol | grep -q 'global([0-9]*, "wp_fractional_scale_manager_v1"'; then
    # A screen whole logical pixels at every scale, a border of 4 and no title
    # bar: sway's title bar of 25 would put the window's foot between screen
    # pixels at 1.25, and sway would stretch it by one.
    sway_ipc default_border pixel 4
    for sway_scale in 1.25 1.5 2; do
        sway_ipc output HEADLESS-1 resolution 1200x960 scale "$sway_scale"
        start_logged_game
        what="at $sway_scale"
        wait_for shown || fail "$what, in sway's tile $rect_w x $rect_h at $rect_x,$rect_y the board is '$line'"
        ((board_w == $(largest))) ||
            fail "$what, in sway's tile $rect_w x $rect_h the board is $board_w pixels, not the largest whole one"
        beside=$(pixel "$work/screen.ppm" $(((rect_x + board_x) / 2)) $((board_y + board_h / 2)))
        [[ $beside == 000000 ]] || fail "$what, beside the board the screen shows $beside, not black"
        crisp() { [[ $(buffers | tail -1) == "$rect_w $rect_h" ]]; }
        wait_for crisp || fail "$what, the game's last buffer is $(buffers | tail -1), its tile $rect_w x $rect_h"
        stop_game
        # Qt 6.8 may warn that it painted once with the scale the window had
        # before the compositor's fractional one arrived, which the game does not
        # yet prevent; nothing else may be printed.
        quiet "The cached device pixel ratio value was stale on window update"
        echo "sway $what: a board of $pitch-pixel cells, whole, centred on black, in a buffer of $rect_w x $rect_h"
    done
    # The scale changed under a running game: the board is laid out again for the
    # tile at the new scale, the largest whole board above a strip of that scale's
    # height, not the old one's, and the strip, a whole line high, at the tile's foot.
    for pair in "1 2" "2 1.25"; do
        read -r sway_scale to <<<"$pair"
        what="from $sway_scale to $to"
        sway_ipc output HEADLESS-1 resolution 1200x960 scale "$sway_scale"
        start_logged_game
        wait_for shown || fail "$what, before the change the board is '$line'"
        sway_scale=$to
        sway_ipc output HEADLESS-1 scale "$sway_scale"
        relaid() {
            shown && ((board_w == $(largest))) &&
                [[ $(pixel "$work/screen.ppm" $((board_x + 1)) $((rect_y + rect_h - 2))) == 282828 ]] &&
                awk -v rows="$(strip_rows)" -v scale="$sway_scale" 'BEGIN { exit !(rows >= int(22 * scale + 0.5)) }'
        }
        wait_for relaid || fail "$what, in sway's tile $rect_w x $rect_h the board is '$line', wanted $(largest)"
        stop_game
        quiet "The cached device pixel ratio value was stale on window update"
        echo "sway $what: a board of $pitch-pixel cells, the largest whole one, the strip at the tile's foot"
    done
    # A floating window, sized by the game as KWin and mutter leave it to: the
    # scale comes after the first board is laid out, which is laid out again for
    # it, the design board at that scale filling the window's width, the strip
    # under it, and the window a whole number of screen pixels, shown as drawn.
    sway_ipc 'for_window [app_id="org.example.snakegame"] floating enable'
    sway_ipc default_floating_border none
    for sway_scale in 1.25 1.5 2; do
        sway_ipc output HEADLESS-1 resolution 1200x960 scale "$sway_scale"
        start_logged_game
        what="floating at $sway_scale"
        size=$(awk "BEGIN { print 200 * $sway_scale }")
        fills() {
            shown && ((board_x == rect_x && board_y == rect_y && board_w == size && strip == rect_h - size))
        }
        wait_for fills ||
            fail "$what, in the window $rect_w x $rect_h at $rect_x,$rect_y the board is '$line', wanted $size"
        ((rect_whole)) || fail "$what, the window is no whole number of screen pixels: $rect_w x $rect_h rounded"
        wait_for crisp || fail "$what, the game's last buffer is $(buffers | tail -1), its window $rect_w x $rect_h"
        stop_game
        quiet "The cached device pixel ratio value was stale on window update"
        echo "sway $what: the design board of $pitch-pixel cells fills a window of $rect_w x $rect_h, strip $strip"
    done
else
    echo "sway offers no fractional scale here: the rounds at 1.25, 1.5 and 2, tiled and floating, are left out"
fi
# Floating, as the player may make it: resized by sway, the largest whole board
# centred in the size sway gives; full screen and back; hidden in the scratchpad,
# which takes the focus and pauses play, as minimising does elsewhere.
game_window='[app_id="org.example.snakegame"]'
sway_scale=1
sway_ipc output HEADLESS-1 resolution 1280x720 scale 1
sway_ipc "for_window $game_window floating enable"
start_logged_game
wait_for sway_window || fail "no floating window in sway"
# A title bar and a border of 2 to drag, whatever the rounds above set.
sway_ipc "$game_window border normal 2"
own="$rect_w $rect_h"
sway_ipc "$game_window resize set 400 400"
resized() { shown && [[ "$rect_w $rect_h" != "$own" ]] && ((rect_w <= 400 && rect_h <= 400)); }
wait_for resized || fail "floating, resized to 400 x 400: the window is $rect_w x $rect_h, the board '$line'"
sway_ipc "$game_window fullscreen enable"
filled() { shown && ((rect_w == 1280 && rect_h == 720)); }
wait_for filled || fail "full screen: the window is $rect_w x $rect_h, the board '$line'"
sway_ipc "$game_window fullscreen disable"
wait_for resized || fail "back from full screen: the window is $rect_w x $rect_h, the board '$line'"
# Dragged by the mouse: the frame's corner, then the title bar, each by steps that
# leave no whole board, over longer than the game waits for a drag to stop: it
# finds the largest whole board for the size the drag ends at. Once the drag ends
# the board is whole, centred on black, the strip whole at the window's foot, and
# two pictures a moment apart agree.
settled() {
    shown || return 1
    cp "$work/screen.ppm" "$work/before.ppm"
    sleep 0.5
    shown && cmp -s "$work/screen.ppm" "$work/before.ppm"
}
dragged() {
    local before="$rect_x $rect_y $rect_w $rect_h"
    sway_ipc seat seat0 cursor set "$1" "$2"
    python3 "$(dirname "$0")/virtual_pointer.py" press 272 "${@:3}" release 272 ||
        fail "no mouse to drag with in sway"
    moved() { sway_window && [[ "$rect_x $rect_y $rect_w $rect_h" != "$before" ]]; }
    wait_for moved || fail "a drag from $1,$2 did not move sway's window"
    wait_for settled || fail "dragged from $1,$2: the window is $rect_w x $rect_h at $rect_x,$rect_y, the board '$line'"
    ((board_w == $(largest))) ||
        fail "dragged from $1,$2 to $rect_w x $rect_h, the board is $board_w pixels, not the largest whole one"
    beside=$(pixel "$work/screen.ppm" $(((rect_x + board_x) / 2)) $((board_y + board_h / 2)))
    [[ $beside == 000000 || $board_x == "$rect_x" ]] ||
        fail "dragged from $1,$2, beside the board the screen shows $beside, not black"
    foot=$(pixel "$work/screen.ppm" $((board_x + 1)) $((rect_y + rect_h - 2)))
    ((ink == tile_ink)) && [[ $foot == 282828 ]] ||
        fail "dragged from $1,$2, the strip shows $ink of text, $tile_ink in the tile, and $foot at the window's foot"
}
dragged $((rect_x + rect_w + 1)) $((rect_y + rect_h + 1)) move 10 5 move 10 5 move 10 5 move 10 5 move 10 5 \
    move 10 5 move 10 5 move 10 5 move 10 5 move 10 5 move 10 5 move 7 6
echo "sway, floating: the frame dragged by the mouse to $rect_w x $rect_h, a board of $pitch-pixel cells"
dragged $((rect_x + rect_w / 2)) $((rect_y - 10)) move -60 -30 move -63 -31
echo "sway, floating: the title bar dragged to $rect_x,$rect_y, the board still whole"
wtype -s 300 -k Right
climbing() { (($(sway_score) > 3)); }
wait_for climbing || fail "the arrow key did not start play in a floating window: $name"
# Another program's window, which takes the focus as it opens: play pauses, stays
# paused when the focus comes back, and a key resumes it.
weston-flower >/dev/null 2>&1 &
other=$!
pids+=("$other")
focused_pid() {
    swaymsg -s "$(ls "$compositor_runtime"/sway-ipc.*.sock)" -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        print(node.get("pid"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
elsewhere() { [[ $(focused_pid) == "$other" ]]; }
wait_for elsewhere || fail "another program's window did not take the focus in sway"
wait_for held || fail "play went on with the focus in another program's window: $name"
((before < wall_crash_score)) || fail "play did not pause with the focus elsewhere: the score held at $before"
sway_ipc "$game_window focus"
back() { [[ $(focused_pid) == "$game_pid" ]]; }
wait_for back || fail "the focus did not come back to the game in sway"
kill "$other"
sleep 0.5
[[ $(sway_score) == "$before" ]] || fail "play went on when the focus came back: $name"
wtype -s 300 -k Right
resumed() { (($(sway_score) > before)); }
wait_for resumed || fail "a key did not resume play after the focus came back"
sway_ipc "$game_window move scratchpad"
sleep 0.3
before=$(sway_score)
sleep 0.5
[[ $(sway_score) == "$before" ]] || fail "play went on in sway's scratchpad"
sway_ipc "$game_window scratchpad show"
sleep 0.5
[[ $(sway_score) == "$before" ]] || fail "play went on when the window came back from the scratchpad"
wtype -s 300 -k Right
wait_for resumed || fail "a key did not resume play after the scratchpad"
wtype -s 300 q
wait_for_game_end "q in a floating window"
quiet "qt.qpa.wayland: unknown keymap format: 0"
echo "sway, floating: resized, full screen and back, each a whole board; paused with the focus elsewhere and in the scratchpad; quit"
quiet
echo "1 passed, 0 failed"
