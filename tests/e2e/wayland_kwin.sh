#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on Plasma's KWin, headless, as a player meets it. On KWin's virtual screen
# (kwin_wayland --virtual): the title and app id, the first buffer the design board
# and its strip; keys pressed through KWin's fake input: an arrow starts play, P
# pauses it, the score holding short of the wall, another key resumes it, q exits
# with status 0. Then in a picture of KWin drawing into a window on Xvfb: the design
# board, whole, of square cells, its walls one cell deep, and the strip with its
# text under it, at scale 1 and, where Qt takes KWin's fractional scales, at 1.25,
# 1.5 and 2, from a buffer of the window's own size in screen pixels; where Qt takes
# whole scales alone, at 2, from a buffer twice the first. Then, at scale 1, the
# window moved through KWin's scripting: resized to a size no whole board fills,
# maximised and restored, each time drawn in a buffer of the size KWin gave, the
# largest whole board centred on black over the strip, whole, at the window's foot,
# and nothing moving after; then with the mouse, through KWin's fake input: the
# frame's bottom-right corner dragged 61 by 47 pixels out over a second, to a size no
# whole board fills, KWin giving a size at each step, laid out the same way in the
# last one, and the title bar dragged, the window moving with the pointer, the board
# whole in it; minimised during play, and the focus taken by another
# program's window, each pausing play, which stays paused once the window has the
# keyboard again, until a key. The score is read from the titles the game sends.
# The game prints nothing of its own.
# Usage: wayland_kwin.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
compositor=kwin
kwin_scale=1
# Its virtual screen, or with "x11" a window on the Xvfb at $kwin_display.
kwin_backend=virtual
# KWin 5 takes the scale from --scale, its screen given in logical pixels.
scale_option=false
compositor_command() {
    local output=Virtual-0 backend=(--virtual) size=(--width 1280 --height 720)
    [[ $kwin_backend == virtual ]] || output=X11-0 backend=(--x11-display "$kwin_display")
    ! $scale_option || size=(--width 640 --height 360 --scale "$kwin_scale")
    # The installed binary carries a file capability that a container may refuse
    # to run; a plain copy has none.
    # Copied once: a KWin started again at another scale may find the last one's
    # copy still busy as it exits.
    [[ -x $work/kwin_wayland ]] || cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    # KWin 6 takes the output's scale from its own file, kept apart from the
    # user's; its --scale only makes the screen larger.
    mkdir -p "$work/kwin-config"
    printf '[{"name": "outputs", "data": [{"connectorName": "%s", "scale": %s,
        "mode": {"width": 1280, "height": 720, "refreshRate": 60000}}]},
      {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true, "outputIndex": 0,
        "position": {"x": 0, "y": 0}, "priority": 0}]}]}]\n' "$output" "$kwin_scale" \
        >"$work/kwin-config/kwinoutputconfig.json"
    # Fake input is for the clients KWin trusts, told by their menu entries; this
    # trusts every client, as a headless session with no menu may.
    command=(env XDG_CONFIG_HOME="$work/kwin-config" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
        "$work/kwin_wayland" "${backend[@]}" "${size[@]}"
        --socket wayland-snake --no-lockscreen --no-global-shortcuts)
}
source "$(dirname "$0")/wayland_compositor.sh"
require_tools kwin_wayland gdbus weston-flower
# The keyboard: a client of KWin's fake-input protocol, built with the tests.
keys=${KWIN_FAKE_KEYS:-}
[[ -x $keys ]] ||
    skip_for_missing "kwin_fake_keys, built where libwayland-dev, libwayland-bin and plasma-wayland-protocols are"
# The score in the last title the game gave its window.
kwin_score() {
    protocol | sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_title("Snake Game: \([0-9]*\) pts\.").*/\1/p' | tail -1
}

opens_its_window
echo "$compositor: the caption, the app id and a first buffer of $first_w x $first_h"
focused() { protocol | grep -q 'wl_keyboard[@#][0-9]*\.enter('; }
wait_for focused || fail "KWin never gave the game the keyboard"
# The arrow, and P 0.3 s later from the same client, well before the snake
# reaches the wall 1.8 s on.
"$keys" Right -s 300 p || fail "no keys could be sent to KWin"
# Once P has reached the game the score holds: above the start's if the arrow
# started play, and short of the wall's if P paused it.
held() { before=$(kwin_score) && sleep 0.5 && [[ $(kwin_score) == "$before" ]]; }
wait_for held || fail "the score never held on KWin: $(kwin_score)"
((before > 1)) || fail "the arrow key did not start play on KWin: the score is $before"
((before < wall_crash_score)) || fail "P did not pause play on KWin: the score is $before"
# Down, not space, which the Pause button, shown and focused, takes as its click.
"$keys" Down
resumed() { (($(kwin_score) > before)); }
wait_for resumed || fail "a key did not resume play on KWin: the score is still $before"
"$keys" q
wait_for_game_end "q"
quiet
echo "$compositor: played, paused at $before points, resumed, quit"
# The window as a player sees it, KWin's frame round it, in a picture of KWin's
# screen. KWin 6 draws its virtual screen with QPainter where it finds no render
# node (/dev/dri) to draw on with OpenGL, and its screenshots need OpenGL; into a
# window on Xvfb it draws with either, and Xvfb's screen can be read.
start_x --no-wm
kwin_display=$DISPLAY kwin_backend=x11
unset DISPLAY
export QT_QPA_PLATFORM=wayland
scales=(1)
# At KWin's fractional scales, where Qt takes them up, too; where it does not (Qt
# 6.4, beside KWin 5.27), at a whole scale of 2.
fractional=false
if protocol | grep -q -- '-> wp_fractional_scale_manager_v1[@#][0-9]*\.get_fractional_scale'; then
    scales+=(1.25 1.5 2) fractional=true
else
    scales+=(2)
fi
strip_high=$((first_h - first_w))
for kwin_scale in "${scales[@]}"; do
    stop_compositor
    [[ $kwin_scale == 1 ]] || $fractional || scale_option=true
    start_compositor
    start_logged_game
    what="KWin at $kwin_scale"
    # The design board at that scale, of square cells, its walls one cell deep
    # all round, and the strip under it, the caption's text on it.
    read -r size pitch_wanted strip_wanted <<<"$(awk -v s="$kwin_scale" -v strip="$strip_high" \
        'BEGIN { print 200 * s, 4 * s, strip * s }')"
    pictured() {
        DISPLAY=$kwin_display measure_board &&
            ((board_w == size && board_h == size && pitch == pitch_wanted && strip == strip_wanted && ink > 0))
    }
    wait_for pictured || fail "$what, the board on KWin's screen is ${board_w:-none} x ${board_h:-none} of \
${pitch:-?}-pixel cells with a strip of ${strip:-?}, wanted $size of $pitch_wanted with $strip_wanted; $no_board"
    # The game's last buffer that board and strip, and the window a whole number
    # of screen pixels, its buffer that size, so that KWin shows it as drawn.
    scaled() {
        protocol | grep -q "preferred_scale($(awk "BEGIN { print 120 * $kwin_scale }"))" || return 1
        read -r logical_w logical_h <<<"$(protocol | sed -n 's/.*wp_viewport[@#][0-9]*\.set_destination(\([0-9]*\), \([0-9]*\)).*/\1 \2/p' | tail -1)"
        read -r buffer_w buffer_h <<<"$(buffers | tail -1)"
        awk -v s="$kwin_scale" -v lw="$logical_w" -v lh="$logical_h" -v bw="$buffer_w" -v bh="$buffer_h" \
            'BEGIN { exit !(lw == 200 && bw == 200 * s && lw * s == bw && lh * s == bh) }'
    }
    [[ $kwin_scale == 1 ]] || ! $fractional || wait_for scaled || fail "$what, the game's last buffer is \
${buffer_w:-none} x ${buffer_h:-none} for a window of ${logical_w:-?} x ${logical_h:-?}; wanted the design board, \
whole screen pixels"
    # At a whole scale, the first buffer that many times as large.
    multiplied() { [[ $(buffers | tail -1) == "$((first_w * kwin_scale)) $((first_h * kwin_scale))" ]]; }
    [[ $kwin_scale == 1 ]] || $fractional || wait_for multiplied ||
        fail "$what, the game's last buffer is $(buffers | tail -1), wanted $first_w x $first_h times $kwin_scale"
    stop_game
    quiet "The cached device pixel ratio value was stale on window update"
    echo "$what: on screen a board of $board_w pixels, $pitch-pixel cells, with a strip of $strip${buffer_w:+, \
from a buffer of $buffer_w x $buffer_h for a window of $logical_w x $logical_h}"
done
# The window moved as a player moves it, through KWin's scripting on the test's
# session bus, which KWin takes from the environment it starts in: each script finds
# the game's window by its class. KWin 5.27 names a loaded script /ID, KWin 6
# /Scripting/ScriptID.
scripts=0
kwin_script() {
    local file=$work/script$((++scripts)).js reply path
    printf '%s\n' 'var windows = workspace.windowList ? workspace.windowList() : workspace.clientList(), game;' \
        'for (var i = 0; i < windows.length; i++)' \
        '    if (windows[i].resourceClass == "org.example.snakegame") game = windows[i];' "$1" >"$file"
    reply=$(gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$file" "snake$scripts" 2>&1) &&
        [[ $reply =~ ^\((int32 )?([0-9]+),\)$ ]] || fail "KWin's scripting did not load '$1': $reply"
    for path in "/${BASH_REMATCH[2]}" "/Scripting/Script${BASH_REMATCH[2]}"; do
        gdbus call --session --dest org.kde.KWin --object-path "$path" --method org.kde.kwin.Script.run \
            >/dev/null 2>&1 && return
    done
    fail "KWin did not run the script it loaded as ${BASH_REMATCH[2]}: '$1'"
}
activate_game='if (workspace.windowList) workspace.activeWindow = game; else workspace.activeClient = game;'
# The size KWin last gave the window, and the colour of one pixel of KWin's screen.
configured() { protocol | sed -n 's/.*xdg_toplevel[@#][0-9]*\.configure(\([0-9]*\), \([0-9]*\),.*/\1 \2/p' | tail -1; }
root_window=$(DISPLAY=$kwin_display xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
pixel() { DISPLAY=$kwin_display python3 "$(dirname "$0")/cells.py" "$root_window" "$1" "$2"; }
# The strip at the foot of the window, read from a picture of KWin's screen: sets
# strip_rows, its height at the board's left edge, and strip_ink, its text's pixels.
measure_strip() {
    DISPLAY=$kwin_display python3 "$(dirname "$0")/cells.py" "$root_window" --ppm "$work/screen.ppm" || return 1
    read -r strip_rows strip_ink <<<"$(python3 - "$work/screen.ppm" "$board_x" "$board_w" \
        $((client_y + client_h - 1)) <<'PY'
import re, sys
data = open(sys.argv[1], "rb").read()
head = re.match(rb"P6\s+(\d+)\s+\d+\s+\d+\s", data)
width, pixels = int(head[1]), data[head.end():]
left, wide, foot = (int(v) for v in sys.argv[2:])
def at(x, y):
    return pixels[3 * (y * width + x):3 * (y * width + x) + 3]
rows = 0
while at(left + 1, foot - rows) == b"\x28\x28\x28":
    rows += 1
ink = sum(at(x, y) != b"\x28\x28\x28" for y in range(foot - rows + 1, foot + 1) for x in range(left, left + wide))
print(rows, ink)
PY
)"
}
# The game drawn to the size KWin gave its window, which lies in a frame of $frame_w
# at $frame_x,$frame_y, its sides and foot alike: the last buffer that size, the
# strip whole at the window's foot, one line of text high, no higher than the first
# window's, its text the same in every size, and above it the largest whole board of
# square cells, centred on black; and nothing moving: two pictures a moment apart
# agree.
laid_out() {
    local high
    read -r client_w client_h <<<"$(configured)"
    [[ $(buffers | tail -1) == "$client_w $client_h" ]] || return 1
    side=$(((frame_w - client_w) / 2))
    client_x=$((frame_x + side)) client_y=$((frame_y + frame_h - side - client_h))
    DISPLAY=$kwin_display measure_board && measure_strip || return 1
    ((strip_rows <= strip_high && strip_rows == ${line_rows:-$strip_rows} && strip_ink > 0 &&
        strip_ink == ${line_ink:-$strip_ink})) || return 1
    high=$((client_h - strip_rows))
    largest=$(((high < client_w ? high : client_w) / 50 * 50))
    ((board_w == largest && board_h == largest && pitch == largest / 50)) || return 1
    (((board_x - client_x) * 2 - (client_w - board_w) <= 1 && (board_x - client_x) * 2 - (client_w - board_w) >= -1)) ||
        return 1
    [[ $board_x == "$client_x" || $(pixel $(((client_x + board_x) / 2)) $((board_y + board_h / 2))) == 000000 ]] ||
        return 1
    cp "$work/last.png" "$work/before.png"
    sleep 0.5
    DISPLAY=$kwin_display measure_board && cmp -s "$work/last.png" "$work/before.png"
}
layout() {
    echo "a board of ${board_w:-none} at ${board_x:-?},${board_y:-?} of ${pitch:-?}-pixel cells over a strip of \
${strip_rows:-?} rows, ${strip_ink:-?} pixels of text, in a window of ${client_w:-?} x ${client_h:-?} at \
${client_x:-?},${client_y:-?} given $(configured), its last buffer $(buffers | tail -1); $no_board"
}
stop_compositor
kwin_scale=1 scale_option=false
start_compositor
start_logged_game
# Scripted once KWin has the window on screen and has given it the keyboard.
wait_for focused || fail "KWin never gave the game the keyboard"
# A frame no whole board fills: 343 wide, and a window high enough for 300.
read -r frame_x frame_y frame_w frame_h <<<"100 80 343 371"
kwin_script "game.frameGeometry = {x: $frame_x, y: $frame_y, width: $frame_w, height: $frame_h};"
relaid() { [[ $(configured) != "$first_w $first_h" ]] && laid_out; }
wait_for relaid || fail "resized by KWin, $(layout)"
echo "KWin, resized: $(layout)"
line_rows=$strip_rows line_ink=$strip_ink
resized="$client_w $client_h"
# Maximised, the window fills the screen; restored, it is back at its size.
kwin_script 'game.setMaximize(true, true);'
read -r frame_x frame_y frame_w frame_h <<<"0 0 1280 720"
maximised() { [[ $(configured) != "$resized" ]] && laid_out; }
wait_for maximised || fail "maximised by KWin, $(layout)"
echo "KWin, maximised: $(layout)"
kwin_script 'game.setMaximize(false, false);'
read -r frame_x frame_y frame_w frame_h <<<"100 80 343 371"
restored() { [[ $(configured) == "$resized" ]] && laid_out; }
wait_for restored || fail "restored by KWin, $(layout)"
echo "KWin, restored: $(layout)"
# Dragged with the mouse: the pointer pressed at $1,$2, moved by $3,$4 in ten steps
# 100 ms apart, five times as long as the game waits for a size to settle, and let go.
drag() {
    local moves=() step
    for step in {1..10}; do
        moves+=(-s 100 move $(($1 + $3 * step / 10)) $(($2 + $4 * step / 10)))
    done
    "$keys" move "$1" "$2" press "${moves[@]}" -s 100 release || fail "no pointer input could be sent to KWin"
}
# KWin's frame round the window, from the size it gave it within that frame.
read -r border_w border_h <<<"$((frame_w - client_w)) $((frame_h - client_h))"
# The frame's bottom-right corner dragged out to a window no whole board fills, 61
# by 47 pixels larger: pressed on the frame's last pixel or, where Breeze draws no
# borders at the sides (KWin 5.27), just beyond it, where it takes a resize; KWin
# gives the window a size at each step.
read -r resized_w resized_h <<<"$resized"
beyond=$((border_w > 0 ? -1 : 2))
configures=$(protocol | grep -c 'xdg_toplevel[@#][0-9]*\.configure(')
drag $((frame_x + frame_w + beyond)) $((frame_y + frame_h + beyond)) 61 47
corner_dragged() {
    [[ $(configured) == "$((resized_w + 61)) $((resized_h + 47))" ]] || return 1
    read -r frame_w frame_h <<<"$((resized_w + 61 + border_w)) $((resized_h + 47 + border_h))"
    laid_out
}
wait_for corner_dragged || fail "the frame's corner dragged with the mouse by 61,47, $(layout)"
configures=$(($(protocol | grep -c 'xdg_toplevel[@#][0-9]*\.configure(') - configures))
((configures > 2)) || fail "KWin gave the window $configures sizes in a drag of its corner over a second"
echo "KWin, its corner dragged by 61,47 through $configures sizes: $(layout)"
# The title bar dragged: the window, its size kept, moves with the pointer, the
# board whole in it.
read -r board_was_x board_was_y dragged <<<"$board_x $board_y $(configured)"
drag $((frame_x + frame_w / 2)) $((frame_y + (border_h - border_w / 2) / 2)) -60 40
frame_x=$((frame_x - 60)) frame_y=$((frame_y + 40))
title_dragged() {
    [[ $(configured) == "$dragged" ]] && laid_out && ((board_x == board_was_x - 60 && board_y == board_was_y + 40))
}
wait_for title_dragged || fail "the title bar dragged with the mouse by -60,40, the board was at \
$board_was_x,$board_was_y; $(layout)"
echo "KWin, its title bar dragged: $(layout)"
# With play running, the keyboard taken from the game by the function $2 and given
# back by $3: the score holds short of the wall's, still holds once the game has the
# keyboard again, and a key resumes play. $1 tells what took it.
pauses_until_a_key() {
    local what=$1
    "$keys" Right || fail "no keys could be sent to KWin"
    sleep 0.3
    "$2"
    wait_for held || fail "the score never held $what: $(kwin_score)"
    ((before > 1)) || fail "the arrow key did not start play before $what: the score is $before"
    ((before < wall_crash_score)) || fail "play did not pause $what on KWin: the score is $before"
    keyboard_entered=$(protocol | grep -c 'wl_keyboard[@#][0-9]*\.enter(')
    "$3"
    wait_for entered || fail "the game did not get the keyboard back from KWin after $what"
    sleep 0.5
    [[ $(kwin_score) == "$before" ]] || fail "play went on when the game had the keyboard back after $what: $(kwin_score)"
    "$keys" Down
    wait_for resumed || fail "a key did not resume play after $what: the score is $before"
}
entered() { (($(protocol | grep -c 'wl_keyboard[@#][0-9]*\.enter(') > keyboard_entered)); }
# Minimised during play, and shown again.
minimise() { kwin_script 'game.minimized = true;'; }
show_again() { kwin_script "game.minimized = false; $activate_game"; }
pauses_until_a_key "with the window minimised" minimise show_again
echo "KWin: minimised at $before points, paused; shown again, still paused until a key"
stop_game
quiet
# Another program's window, which takes the focus as it opens.
open_another() {
    weston-flower >/dev/null 2>&1 &
    pids+=($!)
    left() { protocol | grep -q 'wl_keyboard[@#][0-9]*\.leave('; }
    wait_for left || fail "another program's window did not take the focus from the game on KWin"
}
activate() { kwin_script "$activate_game"; }
start_logged_game
wait_for focused || fail "KWin never gave the new game the keyboard"
pauses_until_a_key "with the focus in another program's window" open_another activate
echo "KWin: paused at $before points with the focus in weston-flower; back, still paused until a key"
stop_game
quiet
# Ended here, not as the script's folder is deleted: KWin writes its settings there
# as it exits.
stop_compositor
echo "1 passed, 0 failed"
