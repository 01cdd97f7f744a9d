#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# --help and --version answer on standard output with status 0 and need no display,
# wherever they stand among other arguments; --help in the language the environment
# asks for, as gettext reads it.
# Usage: help_and_version.sh PATH_TO_GAME VERSION
set -euo pipefail
game=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# Runs the game with no display, in English unless the variables in $settings say
# otherwise, and expects status 0, nothing on standard error and standard output that
# matches a pattern.
settings=
expect() {
    local pattern=$1
    shift
    local status=0
    # shellcheck disable=SC2086 # the settings are words of VARIABLE=value
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG \
        ${settings:-LANGUAGE=en} "$game" "$@" >"$work/out" 2>"$work/err" || status=$?
    if ((status == 0)) && [[ ! -s $work/err ]] && grep -Eq "$pattern" "$work/out"; then
        passed=$((passed + 1))
    else
        echo "FAILED: ${settings:+$settings }$*: status $status, output:" >&2
        cat "$work/out" "$work/err" >&2
        failed=$((failed + 1))
    fi
}

usage='^Usage: snakegame .*--help.*--version'
expect "$usage" --help
expect "snakegame\(6\)" --help
expect "$usage" --level 9 --help -x
expect "^snakegame $version\$" --version
expect "^snakegame $version\$" -x --version file.txt

# Each language's first line, and which variable wins: a list in LANGUAGE is read in
# order, and without it LC_ALL comes before LC_MESSAGES before LANG. A language the
# game has no translation for leaves the help English.
while read -r pattern settings; do
    expect "$pattern" --help
done <<'EOF'
^Aufruf:.snakegame            LANGUAGE=de
^Aufruf:.snakegame            LANGUAGE=de LANG=C
^Aufruf:.snakegame            LANG=de_DE.UTF-8
^Aufruf:.snakegame            LANG=de_DE
^Utilisation.:.snakegame      LC_ALL=fr_FR.UTF-8 LC_MESSAGES=de_DE.UTF-8 LANG=de_DE.UTF-8
^Uso:.snakegame               LC_MESSAGES=es_ES.UTF-8 LANG=de_DE.UTF-8
^Uso:.snakegame               LANGUAGE=it:de
^Uso:.snakegame               LANGUAGE=pt_BR
^Gebruik:.snakegame           LANGUAGE=xx:nl_BE
^Użycie:.snakegame            LANGUAGE=pl_PL.UTF-8@euro
^Использование:.snakegame     LANGUAGE=ru
^使い方:.snakegame            LANGUAGE=ja_JP
^用法：snakegame              LANGUAGE=zh_CN
^Usage:.snakegame             LANGUAGE=pt
^Usage:.snakegame             LANGUAGE=xx LANG=de_DE.UTF-8
^Usage:.snakegame             LANG=C
^Usage:.snakegame             LC_ALL=POSIX LANG=de_DE.UTF-8
EOF
settings=

echo "$passed passed, $failed failed"
((failed == 0))
