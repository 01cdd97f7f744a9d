# SPDX-License-Identifier: MIT
# Shared by the end-to-end scripts: an Xvfb display with openbox, the game in it,
# and ways to read its caption and wait for it. Source it, then call start_x.

# Without a tool the scripts cannot run: reported as a skip (status 77) on a
# developer's machine, and as a failure under CI, where they must run.
skip_for_missing() {
    echo "missing: $* (scripts/install-deps --tests installs them)" >&2
    [[ ${CI:-} == true ]] && exit 1
    exit 77
}

# The script runs again, as it was started whatever arguments it has shifted since,
# and by its whole path (bash keeps it open as descriptor 255) whatever directory it
# has changed to, on a session bus of its own, as a desktop gives its programs: Qt
# asks it for the desktop's portal and accessibility. dbus-run-session ends the bus
# with the script. The daemon's own lines (as root in a container, that it cannot
# raise its file limit) go to a log, shown should the bus not start (status 127).
if [[ -z ${E2E_SESSION_BUS:-} || $E2E_SESSION_BUS != "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    command -v dbus-run-session >/dev/null || skip_for_missing dbus-run-session
    mapfile -d '' -t invocation </proc/$$/cmdline
    for word in "${!invocation[@]}"; do
        [[ ${invocation[word]} != "$0" ]] || { invocation[word]=$(readlink -f /proc/$$/fd/255) && break; }
    done
    bus_log=$(mktemp)
    status=0
    dbus-run-session --config-file="$(dirname "${BASH_SOURCE[0]}")/session-bus.conf" -- \
        bash -c 'export E2E_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS; exec "$@" 2>&3 3>&-' bash "${invocation[@]}" \
        3>&2 2>"$bus_log" || status=$?
    ((status != 127)) || sed 's/^/  session bus: /' "$bus_log" >&2
    rm -f "$bus_log"
    exit "$status"
fi
session_bus=$DBUS_SESSION_BUS_ADDRESS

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

# How much longer than on an idle machine a step may take here, in hundredths: one
# and the load for each core the script may run on (taskset gives it fewer), at
# most three times, so that a test that fails says why within CTest's limit, or
# $E2E_TIME_FACTOR times. Three times that under mutter: it
# composites the screen itself, here with Mesa's software renderer, and on a busy
# machine what is on screen may lag seconds behind the windows.
cores=$(nproc)
time_factor() {
    local load factor
    if [[ -n ${E2E_TIME_FACTOR:-} ]]; then
        factor=$((E2E_TIME_FACTOR * 100))
    else
        read -r load _ </proc/loadavg
        factor=$((100 + 10#${load//[!0-9]/} / cores))
        ((factor <= 300)) || factor=300
    fi
    [[ $window_manager == mutter ]] && factor=$((factor * 3))
    echo "$factor"
}

# Waits for a command to succeed, for up to $1 seconds of an idle machine's time.
wait_up_to() {
    local end=$((${EPOCHREALTIME//[!0-9]/} + $1 * $(time_factor) * 10000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < end)) || return 1
        sleep 0.1
    done
}
wait_for() { wait_up_to 5 "$@"; }

require_tools() {
    local tool missing=()
    for tool in Xvfb "$window_manager" xdotool xprop xwininfo xdpyinfo python3 "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || skip_for_missing "${missing[*]}"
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

# Gives what the script starts from now on the script's session bus, and sets
# bus_pid to its daemon, the other child of dbus-run-session.
start_bus() {
    local child
    export DBUS_SESSION_BUS_ADDRESS=$session_bus
    for child in $(<"/proc/$PPID/task/$PPID/children"); do
        [[ $(cat "/proc/$child/comm" 2>/dev/null) != dbus-daemon ]] || bus_pid=$child
    done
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
    # Without -noreset the server starts afresh each time its last client leaves,
    # and turns away those that come meanwhile.
    Xvfb -displayfd 3 -noreset -screen 0 "${x_screen:-1280x1024x24}" -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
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
    if $wm; then start_wm; fi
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
        wm_revived=true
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

# The window's place on the screen, its size and its size hints, read from the X
# server: sets X, Y, the window's width W and its whole height WH, and the hints'
# base_w, base_h, inc_w and inc_h (0 for none), all in device pixels; and the client
# less the base, CW wide and H high. Under the client the window may keep a strip of
# its own, which it gives the window manager as the height of the base; the base's
# width is what Qt's rounding leaves over to the right of the board.
client_geometry() {
    X=0 Y=0 W=0 WH=0 base_w=0 base_h=0 inc_w=0 inc_h=0
    eval "$({ xwininfo -id "$window" && xprop -id "$window" WM_NORMAL_HINTS; } 2>/dev/null | sed -n \
        -e 's/^ *Absolute upper-left X: *\(-\?[0-9]*\)$/X=\1/p' -e 's/^ *Absolute upper-left Y: *\(-\?[0-9]*\)$/Y=\1/p' \
        -e 's/^ *Width: *\([0-9]*\)$/W=\1/p' -e 's/^ *Height: *\([0-9]*\)$/WH=\1/p' \
        -e 's/.*base size: \([0-9]*\) by \([0-9]*\)$/base_w=\1 base_h=\2/p' \
        -e 's/.*resize increment: \([0-9]*\) by \([0-9]*\)$/inc_w=\1 inc_h=\2/p')"
    H=$((WH - base_h)) CW=$((W - base_w))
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
size_increment() { client_geometry && echo "$inc_w $inc_h"; }

# The window manager's state for the window: Normal or Iconic.
wm_state() {
    xprop -id "$window" WM_STATE | sed -n 's/.*window state: //p'
}

# The device rows at the foot of a window $1 high at the scale $scale that Qt leaves
# unpainted. It sizes the window in logical pixels, and at 1.75 paints 7 device
# pixels as 4 logical ones, a height of 7 k + 6 as 7 k + 5. At the other scales the
# tests meet, every height is painted whole: any at 0.5 to 2, and from 2.25 on those
# of the windows Qt sized itself.
hidden_rows() { [[ $scale == 1.75 ]] && (($1 % 7 == 6)) && echo 1 || echo 0; }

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

# Waits for the game to end, for up to $2 seconds (5 unless told), and sets its exit
# status.
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for_exit() {
    wait_up_to "${2:-5}" game_ended || fail "$1 did not end the program; $(game_state)"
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
    wm_revived=false
    revive_wm
    for _ in 1 2 3 4 5; do
        # A window manager started again takes over the window before it hands it the
        # keyboard: a key sent meanwhile is lost.
        xdotool windowactivate --sync "$window" 2>/dev/null && { ! $wm_revived || wait_for has_focus; } && return 0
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
size_hints() { client_geometry && echo "$base_w $base_h $inc_w $inc_h"; }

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
        read -r left top <<<"$(client_geometry && echo "$X $Y")"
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
