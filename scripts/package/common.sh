# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Shared by the package's checks: the package's name, a way to fail, apt-get run
# quietly as root (through sudo when not root), and a work folder for those that ask.

package=snakegame
sudo=()
((EUID == 0)) || sudo=(sudo)

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# apt-get's output is shown only when it fails.
apt() {
    local log status=0
    log=$(mktemp)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@" >"$log" 2>&1 || status=$?
    ((status == 0)) || cat "$log" >&2
    rm -f "$log"
    ((status == 0)) || fail "apt-get $*"
}
installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; }
# Makes $work, a folder removed when the script ends.
make_work() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
}
