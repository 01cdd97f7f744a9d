# SPDX-License-Identifier: MIT
# Shared by the end-to-end scripts: an Xvfb display with openbox, the game in it,
# and ways to read its caption and wait for it. Source it, then call start_x.

work=$(mktemp -d)
pids=()
# Ends what is still running, but only this shell's own children: the number of a
# process that ended long ago may belong to another program by now.
cleanup() {
    for pid in "${pids[@]}"; do
        if [[ $(sed -n 's/^PPid:\t//p' "/proc/$pid/status" 2>/dev/null) == "$$" ]]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -s $work/game.log ]] && sed 's/^/  game: /' "$work/game.log" >&2
    if [[ -n ${wm_pid:-} ]] && ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "  $window_manager has ended:" >&2
        tail -5 "$work/$window_manager.log" 2>/dev/null | sed "s/^/  $window_manager: /" >&2
    fi
    exit 1
}

# Waits up to five seconds for a command to succeed, or under mutter fifteen: it
# composites the screen itself, here with Mesa's software renderer, and on a busy
# machine what is on screen may lag seconds behind the windows.
wait_for() {
    local tries=50
    [[ $window_manager == mutter ]] && tries=150
    for _ in $(seq "$tries"); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Without the X tools the scripts cannot run: reported as a skip (status 77) on a
# developer's machine, and as a failure under CI, where they must run.
require_tools() {
    local tool missing=()
    for tool in Xvfb "$window_manager" xdotool xprop xwininfo xdpyinfo dbus-daemon python3 "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if ((${#missing[@]} > 0)); then
        echo "missing: ${missing[*]} (scripts/install-deps --tests installs them)" >&2
        [[ ${CI:-} == true ]] && exit 1
        exit 77
    fi
    # GNOME has no X11 session from mutter 49 on (Debian testing): there is no such
    # desktop to test, in CI or anywhere else.
    if [[ $window_manager == mutter ]] && ! mutter --help 2>&1 | grep -q -- --x11; then
        echo "skipped: this mutter has no X11 session" >&2
        exit 77
    fi
}

# The window manager the scripts run: openbox unless $WINDOW_MANAGER names xfwm4,
# kwin_x11 or mutter, the window managers of Xfce, Plasma and GNOME on X11.
window_manager=${WINDOW_MANAGER:-openbox}

# Openbox announces itself on the root window early in its start, then loads its
# theme's fonts, a quarter of a second with a cold font cache, and a window asked
# for on screen meanwhile may never be managed. It runs its --startup command once it
# takes events. One that has gone leaves the announcement behind, naming a window
# that is gone too. The others announce themselves once they manage windows.
window_manager_ready() {
    local check
    [[ $window_manager != openbox || -e $work/openbox-started ]] || return 1
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [[ -n $check ]] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}

# A session bus of the script's own, as a desktop gives its programs: Qt asks it for
# the desktop's portal and accessibility. It starts no service, so nothing runs
# behind the script's back. Sets bus_pid and DBUS_SESSION_BUS_ADDRESS.
start_bus() {
    cat >"$work/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    rm -f "$work/bus"
    dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile --print-address=3 3>"$work/bus" \
        >"$work/dbus.log" 2>&1 &
    bus_pid=$!
    pids+=($!)
    bus_known() { [[ -s $work/bus ]]; }
    wait_for bus_known || fail "dbus-daemon did not start: $(cat "$work/dbus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Xvfb picks a free display itself, so several of these scripts can run at once.
# Sets xvfb_pid; with --no-wm, starts no window manager, and with --no-bus, no session
# bus either, as on a bare X server. The screen is 1280 x 1024 in 24-bit colour, or as x_screen says.
start_x() {
    local wm=true bus=true option
    for option in "$@"; do
        case $option in
        --no-wm) wm=false ;;
        --no-bus) bus=false ;;
        esac
    done
    require_tools
    unset DBUS_SESSION_BUS_ADDRESS
    if $bus; then start_bus; fi
    rm -f "$work/display" # a display started before must not be taken for this one
    Xvfb -displayfd 3 -screen 0 "${x_screen:-1280x1024x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    pids+=($!)
    display_known() { [[ -s $work/display ]]; }
    wait_for display_known || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(head -1 "$work/display")
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR
    wait_for xdpyinfo >/dev/null 2>"$work/xdpyinfo.log" ||
        fail "Xvfb does not answer on $DISPLAY: $(tail -1 "$work/xdpyinfo.log") $(cat "$work/xvfb.log")"
    # Started beside other servers, Xvfb may still turn a client away for a moment
    # after it first answers; the window manager's start gives it that moment.
    if $wm; then start_wm; else sleep 1; fi
}

# Starts the window manager and waits until it manages windows; sets wm_pid. On a
# busy machine openbox now and then fails to reach a server that has just started; a
# second start finds it. Each runs unscaled, on no Wayland display, with no
# compositing of its own, which Xvfb's screen would only slow down.
start_wm() {
    local attempt command
    case $window_manager in
    openbox) command=(openbox --startup "touch $(printf %q "$work/openbox-started")") ;;
    xfwm4) command=(xfwm4 --replace --compositor=off) ;;
    kwin_x11) command=(env KWIN_COMPOSE=N kwin_x11 --replace) ;;
    mutter) command=(mutter --x11 --replace) ;;
    *) fail "no window manager $window_manager" ;;
    esac
    for attempt in 1 2 3; do
        rm -f "$work/openbox-started"
        env -u QT_SCALE_FACTOR -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "${command[@]}" \
            >>"$work/$window_manager.log" 2>&1 &
        wm_pid=$!
        pids+=($!)
        wait_for window_manager_ready && return 0
        kill "$wm_pid" 2>/dev/null || true
    done
    fail "$window_manager did not start: $(cat "$work/$window_manager.log")"
}

# Only once it is mapped: a window not yet on screen cannot take the focus, which
# with no window manager the scripts give it themselves. By its class as well as its
# title: mutter's frame around it carries the title too.
find_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Snake Game:' 2>/dev/null); do
        [[ $(xprop -id "$id" WM_CLASS 2>/dev/null) == *'"snakegame"' ]] && { echo "$id"; return; }
    done
}
window_shown() { [[ -n $(find_window) ]]; }
title() { xdotool getwindowname "$window"; }
score() { title | sed -n 's/^Snake Game: \([0-9]*\) pts\.$/\1/p'; }

# The board every script plays: from the start cell the snake runs straight to the
# wall whichever way it first goes, as tests/seeded_board_test.cpp checks, and a new
# game's board is the same one again. A straight run to the right or down crashes
# with a score of 26, to the left or up with 25.
seed=16
wall_crash_score=26

# Where the game's threads wait, or that it has ended: for a game that did not get
# as far as it should have.
game_state() {
    local task
    [[ $(sed -n 's/^State:\t\([^ZX]\).*/\1/p' "/proc/$game_pid/status" 2>/dev/null) ]] || { echo "the game has ended"; return; }
    echo -n "the game's threads wait in:"
    for task in /proc/"$game_pid"/task/*; do echo -n " $(cat "$task/comm"): $(cat "$task/wchan");"; done 2>/dev/null
    echo
}

# Mutter now and then dies of an X error of its own as a window it manages goes away:
# a window manager that has ended is started again, and the script says so.
revive_wm() {
    if [[ -n ${wm_pid:-} ]] && ! kill -0 "$wm_pid" 2>/dev/null && xdpyinfo >/dev/null 2>&1; then
        echo "note: $window_manager had ended ($(tail -1 "$work/$window_manager.log")); started again" >&2
        start_wm
    fi
}

# Starts the game on the known board, with any further arguments given, and sets
# game_pid and window.
start_game() {
    revive_wm
    "$game" --seed "$seed" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    wait_for window_shown || fail "no game window appeared; $(game_state)"
    window=$(find_window)
}

# The client's place on the screen and its size: sets X, Y, W and H, the window's
# whole height in WH, and the client's width less the size hints' base in CW. Under
# the client the window may keep a strip of its own, which it gives the window
# manager as the height of the base; the base's width is what Qt's rounding leaves
# over to the right of the board.
client_geometry() {
    eval "$(xwininfo -id "$window" | sed -n \
        -e 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/X=\1/p' -e 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/Y=\1/p' \
        -e 's/^ *Width: *\([0-9]*\)$/W=\1/p' -e 's/^ *Height: *\([0-9]*\)$/WH=\1/p')"
    local base_w=0 base_h=0
    read -r base_w base_h <<<"$(xprop -id "$window" WM_NORMAL_HINTS |
        sed -n 's/.*base size: \([0-9]*\) by \([0-9]*\)$/\1 \2/p')"
    H=$((WH - ${base_h:-0})) CW=$((W - ${base_w:-0}))
}

# A left click at a point of the client, where a player's mouse would be.
click_client() {
    client_geometry
    xdotool mousemove --sync $((X + $1)) $((Y + $2))
    xdotool click 1
}

# Where the board lies in the client, centred when the window is larger or not
# square: sets PITCH, LEFT and TOP.
board_geometry() {
    client_geometry
    PITCH=$(((CW < H ? CW : H) / 50))
    LEFT=$(((CW - 50 * PITCH) / 2)) TOP=$(((H - 50 * PITCH) / 2))
}

# The colours on screen at the centre of every cell, one row a line, as RRGGBB.
board_cells() {
    board_geometry
    python3 "$(dirname "${BASH_SOURCE[0]}")/cells.py" "$window" "$LEFT" "$TOP" "$PITCH"
}

# True when a push button's face, a light grey no cell ever has, shows at a point of
# the client.
button_at() {
    local c
    c=$(python3 "$(dirname "${BASH_SOURCE[0]}")/cells.py" "$window" "$1" "$2")
    [[ $c =~ ^(e[0-9a-f]|f[0-9a-e])(e[0-9a-f]|f[0-9a-e])(e[0-9a-f]|f[0-9a-e])$ ]]
}

# The points, inside each button's face and clear of its text, where a player clicks.
pause_point() { echo 27 64; }
gameover_point() { client_geometry; echo $((W / 2 - 32)) $((H / 2)); }

# The resize step the window asks the window manager for, as "WIDTH HEIGHT".
size_increment() {
    xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*resize increment: \([0-9]*\) by \([0-9]*\)$/\1 \2/p'
}

# The window manager's state for the window: Normal or Iconic.
wm_state() {
    xprop -id "$window" WM_STATE | sed -n 's/.*window state: //p'
}

# True once the score has gone up by at least $1 (3 unless told) since $base.
climbed() { (($(score) >= base + ${1:-3})); }

# True when the score stays the same for half a second, over six ticks: a check that
# nothing happens needs a stretch of time to watch.
score_holds() {
    local before
    before=$(score)
    sleep 0.5
    [[ $(score) == "$before" ]]
}

# True once the client holds a whole board: whole steps of 50 device pixels each way
# from the size hints' base, at least the design board of 200, or $1. The window
# manager may step the two sides to different sizes; the board is the smaller, with
# black beside it. Sets BOARD.
settled_on_grid() {
    client_geometry
    BOARD=$((CW < H ? CW : H))
    ((CW % 50 == 0 && H % 50 == 0 && BOARD >= ${1:-200}))
}

# Waits up to five seconds for the game to end, and sets its exit status.
wait_for_exit() {
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "$1 did not end the program"
    status=0
    wait "$game_pid" 2>/dev/null || status=$?
}

# Waits for the game to end by itself, then checks it ended cleanly and quietly;
# lines holding the text given as a second argument, a library's own, are set aside.
expect_clean_exit() {
    wait_for_exit "$1"
    ((status == 0)) || fail "after $1 the program exited with status $status"
    [[ -z ${2:-} ]] || { grep -v -F -e "$2" "$work/game.log" >"$work/game.kept" || true; mv "$work/game.kept" "$work/game.log"; }
    [[ ! -s $work/game.log ]] || fail "the program printed warnings"
}

# Asks the window manager to activate the game's window and waits until it has. Now
# and then mutter, busy, leaves _NET_ACTIVE_WINDOW out of what it says it supports
# for a moment, and xdotool then refuses to ask: it is asked again.
activate() {
    local _
    revive_wm
    for _ in 1 2 3 4 5; do
        xdotool windowactivate --sync "$window" 2>/dev/null && return 0
        sleep 0.5
    done
    fail "the window manager did not activate the game's window"
}

# True when the X server gives the game's window the keyboard. A window manager may
# report the window active a moment before it has moved the focus there, and a key
# sent in that moment goes to the window that had it.
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }

# Presses an arrow key and waits for the score to move: whether the snake runs on or
# crashes, the tick that follows scores.
steer() {
    local before
    wait_for has_focus || fail "the game's window never had the keyboard"
    before=$(score)
    xdotool key --clearmodifiers "$1"
    moved() { (($(score) > before)); }
    wait_for moved
}

# The window's size hints, as "BASE_W BASE_H INC_W INC_H" in device pixels.
size_hints() {
    local hints
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    echo "$(sed -n 's/.*base size: \([0-9]*\) by \([0-9]*\)$/\1 \2/p' <<<"$hints")" \
        "$(sed -n 's/.*resize increment: \([0-9]*\) by \([0-9]*\)$/\1 \2/p' <<<"$hints")"
}

# The board as a picture of the screen shows it, read by board_picture at $picture:
# sets board_x, board_y, board_w, board_h, pitch, strip and ink. With no board on the
# screen, as before the window's first paint on a busy machine, returns 1 and says
# why in no_board.
# Mutter composites the screen itself, and on a busy machine what it shows may lag
# many seconds behind: there the picture is the game's window as the game drew it,
# placed where the window is.
measure_board() {
    local line left=0 top=0
    if [[ $window_manager == mutter ]]; then
        read -r left top <<<"$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left [XY]: *\(-\?[0-9]*\)$/\1/p' |
            tr '\n' ' ')"
        line=$(python3 "$(dirname "${BASH_SOURCE[0]}")/cells.py" "$window" --ppm "$work/window.ppm" 2>&1 &&
            QT_QPA_PLATFORM=offscreen "$picture" "$work/window.ppm" 2>"$work/picture.log")
    else
        line=$(QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 "$picture" --grab --save "$work/last.png" 2>"$work/picture.log")
    fi || {
        no_board="board_picture: $line $(cat "$work/picture.log")"
        return 1
    }
    no_board=
    read -r _ board_x board_y board_w board_h _ pitch _ strip _ ink <<<"$line"
    board_x=$((board_x + left)) board_y=$((board_y + top))
}

# How many of a window's $2 device pixels Qt paints at a scale of $1: it sizes the
# window in logical pixels, so at 1.75 a window 440 pixels high is painted as 439.
painted_pixels() {
    awk -v s="$1" -v d="$2" 'BEGIN { p = int(int(d / s + 0.5) * s + 0.5); print (p < d ? p : d) }'
}
