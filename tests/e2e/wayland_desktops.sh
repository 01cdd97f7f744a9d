#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on the Wayland compositors a Debian desktop runs, each headless, beside
# weston's own test:
#   sway      tiles the window: its title, the board whole, centred on black in the
#             tile, the strip whole, arrows play, P pauses, q exits with status 0;
#             at fractional scales of 1.25, 1.5 and 2, tiled and floating, the board
#             whole and the buffer the window's own size in screen pixels; floating,
#             resized, full screen and back, paused in the scratchpad;
#   cage      a kiosk that maximises the window: the game answers with a buffer of
#             the whole screen (cage takes no keys from a program, and its headless
#             screen keeps showing its first frame, so neither is checked);
#   kwin      (kwin_wayland --virtual) and
#   mutter    (mutter --wayland --headless): no key can be sent to either, nor a
#             picture taken, so what is read is the protocol the game speaks: its
#             title and app id, and its first buffer, the design board and its strip;
#             on KWin at fractional scales of 1.25, 1.5 and 2, the buffer the design
#             board at that scale, for a window of whole screen pixels.
# On all of them the game prints nothing of its own; its protocol log is kept apart.
# Usage: wayland_desktops.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE COMPOSITOR
set -euo pipefail
game=$(realpath "$1")
picture=$(realpath "$2")
compositor=$3
source "$(dirname "$0")/x11.sh"
case $compositor in
sway) require_tools sway swaymsg grim wtype ;;
cage) require_tools cage wtype ;;
kwin) require_tools kwin_wayland ;;
mutter) require_tools mutter ;;
*) fail "no compositor $compositor" ;;
esac
start_bus
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS DISPLAY
export QT_QPA_PLATFORM=wayland
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# sway and cage refuse to run as root: there they run as nobody, in a runtime
# directory of their own, and every client reaches the socket by its whole path.
as_user=()
compositor_runtime=$work/compositor-runtime
mkdir -m 700 "$compositor_runtime"
if ((EUID == 0)) && [[ $compositor == sway || $compositor == cage ]]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent)
    chmod o+x "$work"
    chown 65534 "$compositor_runtime"
fi
wlroots=(WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman)

# The game with the protocol's log on its stderr, taken apart from anything else it
# prints; its exit status is left in $work/status. Each line of the log starts with
# its time, "[ 1234.567]", or the time of day, "[09:25:31.379331]", in newer releases.
logged='^\[ *[0-9:]+\.[0-9]+\] '
run_game() {
    WAYLAND_DEBUG=client "$game" --seed "$seed" 2>&1 >"$work/game.log" |
        tee >(grep --line-buffered -vE "$logged" >>"$work/game.log") |
        grep --line-buffered -E "$logged" >"$work/protocol.log"
    echo "${PIPESTATUS[0]}" >"$work/status"
}
# Newer releases of libwayland name an object wl_buffer#26 where older ones wrote
# wl_buffer@26, and may name the event queue before the message.
protocol() { cat "$work/protocol.log" 2>/dev/null; }
# Checks that the game printed nothing, or nothing but lines holding one of the
# texts given, and starts its log afresh.
quiet() {
    local printed text patterns=()
    for text in "$@"; do patterns+=(-e "$text"); done
    printed=$(cat "$work/game.log" 2>/dev/null || true)
    ((${#patterns[@]} == 0)) || printed=$(grep -v -F "${patterns[@]}" <<<"$printed" || true)
    [[ -z $printed ]] || fail "the program printed on $compositor: $printed"
    : >"$work/game.log"
}
titled() { protocol | grep -q -- '-> xdg_toplevel[@#][0-9]*\.set_title("Snake Game: 1 pts\.")'; }
# The sizes of the buffers the game drew its window in, one "WIDTH HEIGHT" a line:
# those attached to the window's own surface, not the icon's or the cursor's, which
# Qt 6.11 gives KWin 6 as buffers too.
buffers() {
    protocol | awk '
        function id(text) { sub(/^[a-z_0-9]*[@#]/, "", text); return text + 0 }
        match($0, /-> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(new id xdg_surface[@#][0-9]+, wl_surface[@#][0-9]+/) {
            split(substr($0, RSTART, RLENGTH), part, ", "); window = id(part[2])
        }
        match($0, /-> wl_shm_pool[@#][0-9]+\.create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, [0-9]+, [0-9]+/) {
            split(substr($0, RSTART, RLENGTH), part, ", "); sub(/.*new id /, "", part[1])
            size[id(part[1])] = part[3] " " part[4]
        }
        match($0, /-> wl_surface[@#][0-9]+\.attach\(wl_buffer[@#][0-9]+/) {
            split(substr($0, RSTART + 3, RLENGTH - 3), part, "\\.attach\\(")
            if (id(part[1]) == window) print size[id(part[2])]
        }'
}

start_compositor() {
    local command
    case $compositor in
    sway)
        printf 'output HEADLESS-1 resolution 1280x720 scale 1\nxwayland disable\n' >"$work/sway.conf"
        chmod o+r "$work/sway.conf"
        command=(env "${wlroots[@]}" sway -c "$work/sway.conf")
        ;;
    kwin)
        # The installed binary carries a file capability that a container may refuse
        # to run; a plain copy has none.
        # Copied once: a KWin started again at another scale may find the last one's
        # copy still busy as it exits.
        [[ -x $work/kwin_wayland ]] || cp /usr/bin/kwin_wayland "$work/kwin_wayland"
        # KWin 6 takes the output's scale from its own file, kept apart from the
        # user's; its --scale only makes the screen larger.
        mkdir -p "$work/kwin-config"
        printf '[{"name": "outputs", "data": [{"connectorName": "Virtual-0", "scale": %s,
            "mode": {"width": 1280, "height": 720, "refreshRate": 60000}}]},
          {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true, "outputIndex": 0,
            "position": {"x": 0, "y": 0}, "priority": 0}]}]}]\n' "$kwin_scale" >"$work/kwin-config/kwinoutputconfig.json"
        command=(env XDG_CONFIG_HOME="$work/kwin-config" "$work/kwin_wayland" --virtual --width 1280 --height 720
            --socket wayland-snake --no-lockscreen --no-global-shortcuts)
        ;;
    mutter)
        command=(mutter --wayland --headless --no-x11 --virtual-monitor 1280x720 --wayland-display wayland-snake)
        ;;
    cage)
        # Cage shows the one program it starts: here one that waits for the game, and
        # ends with the test's folder should the test end first.
        printf '#!/bin/sh\nwhile [ -d "%s" ] && [ ! -e "%s/done" ]; do sleep 0.1; done\n' "$work" "$work" >"$work/hold"
        chmod 755 "$work/hold"
        command=(env "${wlroots[@]}" cage -- "$work/hold")
        ;;
    esac
    "${as_user[@]}" env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$compositor_runtime" QT_QPA_PLATFORM=offscreen \
        "${command[@]}" >"$work/$compositor.log" 2>&1 &
    compositor_pid=$!
    pids+=("$compositor_pid")
    # sway and cage name their sockets themselves.
    socket() { find "$compositor_runtime" -maxdepth 1 -type s -name 'wayland-*' | head -1; }
    socket_ready() { [[ -n $(socket) ]]; }
    wait_for socket_ready || fail "$compositor did not start: $(tail -3 "$work/$compositor.log")"
    export WAYLAND_DISPLAY=$(socket)
}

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

# The colour of one pixel of a picture in grim's PPM, as RRGGBB.
pixel() {
    python3 - "$1" "$2" "$3" <<'PY'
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
at = pos + 1 + 3 * (int(sys.argv[3]) * width + int(sys.argv[2]))
print(data[at:at + 3].hex())
PY
}

wait_for_game_end() {
    ended() { [[ -s $work/status ]]; }
    wait_for ended || fail "$1 did not end the program on $compositor"
    status=$(cat "$work/status")
    ((status == 0)) || fail "after $1 the program exited with status $status on $compositor"
}

# Starts the game and waits for its window's caption: sets game_pid.
start_logged_game() {
    rm -f "$work/status" "$work/protocol.log"
    run_game 2>/dev/null &
    run_pid=$!
    pids+=("$run_pid")
    game_started() { game_pid=$(pgrep -P "$run_pid" -x snakegame) || return 1; }
    wait_for game_started || fail "the game did not start on $compositor"
    pids+=("$game_pid")
    wait_for titled || fail "no game window with the caption on $compositor; $(game_state)"
}

kwin_scale=1
start_compositor
start_logged_game
# Qt may name the window's app id just after its title.
named() { protocol | grep -q -- '-> xdg_toplevel[@#][0-9]*\.set_app_id("org.example\.snakegame")'; }
wait_for named || fail "the window does not name the game's menu entry as its app id on $compositor"
# The first buffer: the design board and the strip under it, within the frame the
# game draws itself where the compositor draws none (Qt's, 3 pixels a side). A kiosk
# may give the window the whole screen before it is first drawn.
drawn() { [[ -n $(buffers) ]]; }
wait_for drawn || fail "the game drew no buffer on $compositor"
read -r first_w first_h <<<"$(buffers | head -1)"
frame=0
protocol | grep -q 'zxdg_toplevel_decoration_v1[@#][0-9]*\.configure(2)' || frame=3
[[ $compositor == cage ]] || ((first_w == 200 + 2 * frame && first_h > 200 + 2 * frame)) ||
    fail "the first buffer on $compositor is $first_w x $first_h, wanted the 200-pixel board and its strip"

case $compositor in
sway)
    # The board in the tile: whole, its cells square, centred, on black.
    shown() {
        sway_window || return 1
        grim -t ppm "$work/screen.ppm" || return 1
        line=$(QT_QPA_PLATFORM=offscreen "$picture" "$work/screen.ppm" 2>/dev/null) || return 1
        read -r _ board_x board_y board_w board_h _ pitch _ strip _ ink <<<"$line"
        ((board_w == 50 * pitch && board_h == board_w && pitch > 4 &&
            (board_x - rect_x) * 2 - (rect_w - board_w) <= 1 && (board_x - rect_x) * 2 - (rect_w - board_w) >= -1))
    }
    wait_for shown || fail "in sway's tile $rect_w x $rect_h at $rect_x,$rect_y the board is '$line'"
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
    # The arrow, and P from the same keyboard 0.3 s later, well before the snake
    # reaches the wall 1.8 s on, however long the machine takes to start wtype.
    wtype -s 300 -k Right -s 300 p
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
            beside=$(pixel "$work/screen.ppm" $(((rect_x + board_x) / 2)) $((board_y + board_h / 2)))
            [[ $beside == 000000 ]] || fail "$what, beside the board the screen shows $beside, not black"
            crisp() { [[ $(buffers | tail -1) == "$rect_w $rect_h" ]]; }
            wait_for crisp || fail "$what, the game's last buffer is $(buffers | tail -1), its tile $rect_w x $rect_h"
            kill "$game_pid"
            wait "$run_pid" || true
            # Qt 6.8 may warn that it painted once with the scale the window had
            # before the compositor's fractional one arrived, which the game does not
            # yet prevent; nothing else may be printed.
            quiet "The cached device pixel ratio value was stale on window update"
            echo "sway $what: a board of $pitch-pixel cells, whole, centred on black, in a buffer of $rect_w x $rect_h"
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
            kill "$game_pid"
            wait "$run_pid" || true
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
    own="$rect_w $rect_h"
    sway_ipc "$game_window resize set 400 400"
    resized() { shown && [[ "$rect_w $rect_h" != "$own" ]] && ((rect_w <= 400 && rect_h <= 400)); }
    wait_for resized || fail "floating, resized to 400 x 400: the window is $rect_w x $rect_h, the board '$line'"
    sway_ipc "$game_window fullscreen enable"
    filled() { shown && ((rect_w == 1280 && rect_h == 720)); }
    wait_for filled || fail "full screen: the window is $rect_w x $rect_h, the board '$line'"
    sway_ipc "$game_window fullscreen disable"
    wait_for resized || fail "back from full screen: the window is $rect_w x $rect_h, the board '$line'"
    wtype -s 300 -k Right
    climbing() { (($(sway_score) > 3)); }
    wait_for climbing || fail "the arrow key did not start play in a floating window: $name"
    sway_ipc "$game_window move scratchpad"
    sleep 0.3
    before=$(sway_score)
    sleep 0.5
    [[ $(sway_score) == "$before" ]] || fail "play went on in sway's scratchpad"
    sway_ipc "$game_window scratchpad show"
    sleep 0.5
    [[ $(sway_score) == "$before" ]] || fail "play went on when the window came back from the scratchpad"
    wtype -s 300 -k Right
    resumed() { (($(sway_score) > before)); }
    wait_for resumed || fail "a key did not resume play after the scratchpad"
    wtype -s 300 q
    wait_for_game_end "q in a floating window"
    quiet "qt.qpa.wayland: unknown keymap format: 0"
    echo "sway, floating: resized, full screen and back, each a whole board; paused in the scratchpad; quit"
    ;;
cage)
    # Cage maximises: the game's next buffer fills the screen, and the board is laid
    # out centred in it.
    filled() { buffers | grep -qx '1280 720'; }
    wait_for filled || fail "cage's screen is 1280 x 720, the game's buffers are $(buffers | sort -u | tr '\n' ' ')"
    kill "$game_pid"
    touch "$work/done"
    echo "cage: the game answered the maximised window with a buffer of the whole screen"
    ;;
*)
    sleep 1
    kill "$game_pid"
    wait "$run_pid" || true
    echo "$compositor: the caption, the app id and a first buffer of $first_w x $first_h"
    # At KWin's fractional scales, where Qt takes them up: the game's last buffer is
    # the design board at that scale and the strip, and the window a whole number of
    # screen pixels, its buffer that size, so that KWin shows it as it was drawn.
    if [[ $compositor == kwin ]] && protocol | grep -q -- '-> wp_fractional_scale_manager_v1[@#][0-9]*\.get_fractional_scale'; then
        for kwin_scale in 1.25 1.5 2; do
            kill "$compositor_pid"
            wait "$compositor_pid" || true
            rm -f "$compositor_runtime"/wayland-*
            start_compositor
            start_logged_game
            what="KWin at $kwin_scale"
            scaled() {
                protocol | grep -q "preferred_scale($(awk "BEGIN { print 120 * $kwin_scale }"))" || return 1
                read -r logical_w logical_h <<<"$(protocol | sed -n 's/.*wp_viewport[@#][0-9]*\.set_destination(\([0-9]*\), \([0-9]*\)).*/\1 \2/p' | tail -1)"
                read -r buffer_w buffer_h <<<"$(buffers | tail -1)"
                awk -v s="$kwin_scale" -v lw="$logical_w" -v lh="$logical_h" -v bw="$buffer_w" -v bh="$buffer_h" \
                    'BEGIN { exit !(lw == 200 && bw == 200 * s && lw * s == bw && lh * s == bh) }'
            }
            wait_for scaled || fail "$what, the game's last buffer is ${buffer_w:-none} x ${buffer_h:-none} for a \
window of ${logical_w:-?} x ${logical_h:-?}; wanted the design board, whole screen pixels"
            kill "$game_pid"
            wait "$run_pid" || true
            quiet "The cached device pixel ratio value was stale on window update"
            echo "$what: a buffer of $buffer_w x $buffer_h for a window of $logical_w x $logical_h"
        done
    fi
    ;;
esac
quiet
echo "1 passed, 0 failed"
