#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The frame the game draws itself, on GNOME's mutter, headless, at the fractional
# scales of its scale-monitor-framebuffer feature. mutter shows a surface, the
# window and that frame, at the scale from its logical size: one that is no whole
# number of screen pixels is stretched or cut, and Qt's frame then leaves a column
# or a row beside the board that nothing paints. What is read is the protocol, the
# scale mutter gives the surface, its last size and the last buffer drawn for it,
# and a picture of the screen through mutter's ScreenCast and PipeWire.
# Usage: wayland_frame.sh PATH_TO_SNAKE PATH_TO_BOARD_PICTURE
set -euo pipefail
compositor=mutter
# A monitor whole in logical pixels at 1.25, 1.5 and 1.75, where mutter offers
# those scales exactly.
monitor=1680x1260
compositor_command() {
    command=(env GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$work/config"
        mutter --wayland --headless --no-x11 --virtual-monitor "$monitor" --wayland-display wayland-snake)
}
source "$(dirname "$0")/wayland_compositor.sh"
require_tools mutter gdbus pipewire wireplumber gst-launch-1.0
mkdir -p "$work/config/glib-2.0/settings"
printf '[org/gnome/mutter]\nexperimental-features=['\''scale-monitor-framebuffer'\'']\n' \
    >"$work/config/glib-2.0/settings/keyfile"

display_config() {
    gdbus call --session --dest org.gnome.Mutter.DisplayConfig --object-path /org/gnome/Mutter/DisplayConfig \
        --method "org.gnome.Mutter.DisplayConfig.$1" "${@:2}"
}
# Sets the monitor's scale, if mutter offers it.
scale_monitor() {
    local state serial mode
    state=$(display_config GetCurrentState)
    serial=$(grep -o '^(uint32 [0-9]*' <<<"$state" | grep -o '[0-9]*$')
    mode=$(grep -o "'$monitor@[0-9.]*'" <<<"$state" | head -1)
    [[ -n $serial && -n $mode ]] || fail "mutter reports no monitor of $monitor: $state"
    display_config ApplyMonitorsConfig "$serial" 1 "[(0, 0, $1, 0, true, [('Meta-0', $mode, @a{sv} {})])]" \
        '@a{sv} {}' >/dev/null 2>&1
}
# The surface's last size, "WIDTH HEIGHT", and its scale in 120ths.
surface() {
    protocol | sed -n 's/.*-> xdg_surface[@#][0-9]*\.set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\1 \2/p' | tail -1
}
scale_given() { protocol | sed -n 's/.*wp_fractional_scale_v1[@#][0-9]*\.preferred_scale(\([0-9]*\)).*/\1/p' | tail -1; }

# Where mutter or Qt has no fractional scale there is nothing to check.
skip() {
    echo "skipped: $*" >&2
    exit 77
}

# PipeWire and its session manager, which links the picture's stream, where mutter
# finds them.
for daemon in pipewire wireplumber; do
    XDG_RUNTIME_DIR=$compositor_runtime "$daemon" >"$work/$daemon.log" 2>&1 &
    pids+=($!)
    sleep 0.3
done
start_compositor
passed=0
for scale in 1 1.25 1.5 1.75 2; do
    if ! scale_monitor "$scale"; then
        ((passed > 0)) || skip "this mutter offers no scale of $scale"
        fail "mutter refused the scale $scale"
    fi
    start_logged_game
    protocol | grep -q 'get_fractional_scale(' || skip "this release's Qt takes no fractional scale from mutter"
    # The last buffer is the surface in screen pixels, at the scale mutter gave it.
    crisp() {
        read -r surface_w surface_h <<<"$(surface)"
        given=$(scale_given)
        [[ -n ${surface_w:-} && -n $given ]] || return 1
        ((surface_w * given % 120 == 0 && surface_h * given % 120 == 0)) || return 1
        [[ $(buffers | tail -1) == "$((surface_w * given / 120)) $((surface_h * given / 120))" ]]
    }
    wait_for crisp || fail "at $scale, mutter's scale of ${given:-?}/120 shows a surface of" \
        "${surface_w:-?} x ${surface_h:-?} in no whole number of screen pixels, or not as the last buffer," \
        "$(buffers | tail -1), drawn"
    # On the screen, the design board of whole square cells and the strip under it.
    pitch=$(awk "BEGIN { printf \"%d\", 4 * $scale + 0.5 }")
    shown() {
        XDG_RUNTIME_DIR=$compositor_runtime /usr/bin/python3 "$(dirname "$0")/mutter_screencast.py" Meta-0 "$work/screen.ppm" 2>/dev/null || return 1
        line=$(QT_QPA_PLATFORM=offscreen "$picture" "$work/screen.ppm" 2>/dev/null) || return 1
        read -r _ _ _ board_w board_h _ shown_pitch _ strip _ ink <<<"$line"
        ((shown_pitch == pitch && board_w == 50 * pitch && board_h == board_w && strip >= 22 * pitch / 4 && ink > 0))
    }
    wait_for shown || fail "at $scale, mutter's screen shows '${line:-no picture}', wanted a board of $pitch-pixel cells"
    # At a whole scale the design board fills the window in its frame, 3 pixels a side.
    [[ $scale != 1 ]] || ((surface_w == 206)) || fail "at scale 1 the surface is $surface_w wide, not the board's 200 and its frame"
    stop_game
    # Qt 6.8 may warn that it painted once with the scale the window had before.
    quiet "The cached device pixel ratio value was stale on window update"
    echo "mutter at $scale: a surface of $surface_w x $surface_h, drawn in a buffer of $(buffers | tail -1);" \
        "on the screen $line"
    passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
