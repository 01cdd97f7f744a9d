#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program needs a display: with none it says so in one line that names the
# display, and exits with status 1; under any locale. An argument it does not know is
# refused before that, in one line in the player's language that names it, with
# status 2; Qt's own options go to Qt.
# Usage: bad_input.sh PATH_TO_SNAKE
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
failed=0

# The locales a start may meet: UTF-8, none at all (as in a bare root or a plain SSH
# login), "C" forced over everything, and one the system lacks. Each starts as quietly
# as the first.
locales=("-u LC_ALL -u LC_CTYPE LANG=C.UTF-8" "-u LC_ALL -u LC_CTYPE -u LANG" "-u LC_CTYPE LC_ALL=C"
    "-u LC_ALL -u LC_CTYPE LANG=xx_YY.UTF-8")

# Runs the game with no usable display; expects status 1 and one line on stderr, this
# one, which says the window cannot open and names the display (or says none is set).
expect_line_and_status_1() {
    local what=$1 line=$2 locale=$3
    shift 3
    local status=0
    # shellcheck disable=SC2086
    env $locale env "$@" "$game" >"$work/out" 2>"$work/err" || status=$?
    if ((status != 1)) || [[ -s $work/out || $(cat "$work/err") != "$line" ]]; then
        echo "FAILED: $what, env $locale: status $status, wanted 1 and the line '$line'; output:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
}

prefix="snakegame: cannot open the game's window: could not connect to display"
for locale in "${locales[@]}"; do
    expect_line_and_status_1 "no DISPLAY" "$prefix (neither DISPLAY nor WAYLAND_DISPLAY is set)" "$locale" \
        -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    expect_line_and_status_1 "a display nobody serves" "$prefix :4242" "$locale" \
        -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4242
done

# Refused: the command line, the language asked for, and the one line on stderr.
while IFS='|' read -r arguments language line; do
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANG LANGUAGE="$language" \
        "$game" $arguments >"$work/out" 2>"$work/err" || status=$?
    if ((status != 2)) || [[ -s $work/out || $(cat "$work/err") != "$line" ]]; then
        echo "FAILED: $arguments, LANGUAGE=$language: status $status, wanted 2 and the line '$line'; output:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
done <<'EOF'
--high-contast|en|snakegame: unknown option '--high-contast'; see snakegame --help
foo|en|snakegame: unexpected argument 'foo'; see snakegame --help
--seed 7 file.txt|en|snakegame: unexpected argument 'file.txt'; see snakegame --help
-|en|snakegame: unexpected argument '-'; see snakegame --help
-- -platform offscreen|en|snakegame: unexpected argument '-platform'; see snakegame --help
--level 9|en|snakegame: unknown option '--level'; see snakegame --help
-x|en|snakegame: unknown option '-x'; see snakegame --help
--high-contrast=yes|en|snakegame: unknown option '--high-contrast=yes'; see snakegame --help
-platformx offscreen|en|snakegame: unknown option '-platformx'; see snakegame --help
--seed|en|snakegame: --seed wants a whole number from 0 to 4294967295
--high-contast|de|snakegame: unbekannte Option „--high-contast“; siehe snakegame --help
foo|fr|snakegame: argument inattendu « foo » ; voir snakegame --help
foo|es|snakegame: argumento inesperado «foo»; consulte snakegame --help
--level|it|snakegame: opzione sconosciuta «--level»; vedere snakegame --help
--level|pt_BR|snakegame: opção desconhecida “--level”; veja snakegame --help
foo|nl|snakegame: onverwacht argument ‘foo’; zie snakegame --help
--level|pl|snakegame: nieznana opcja „--level”; zobacz snakegame --help
foo|ru|snakegame: лишний аргумент «foo»; см. snakegame --help
--level|ja|snakegame: 不明なオプション「--level」です。snakegame --help を参照してください
foo|zh_CN|snakegame: 多余的参数“foo”；请参阅 snakegame --help
--seed abc|de|snakegame: --seed erwartet eine ganze Zahl von 0 bis 4294967295, nicht „abc“
--seed=|ru|snakegame: --seed ожидает целое число от 0 до 4294967295
EOF

# Taken: the game's options beside Qt's, in each of Qt's forms, and an empty end of
# the options; the game starts, quietly, and runs until it is stopped. -platform
# itself puts it on the offscreen platform.
while read -r arguments; do
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    env -u QT_QPA_PLATFORM timeout 2 "$game" $arguments >"$work/out" 2>&1 || status=$?
    if ((status != 124)) || [[ -s $work/out ]]; then
        echo "FAILED: $arguments: status $status, wanted the game running; output:" >&2
        cat "$work/out" >&2
        failed=1
    fi
done <<'EOF'
-platform offscreen
--platform offscreen --seed 7
-platform offscreen -display :4242 -style Fusion --high-contrast
-platform offscreen -style=Fusion -reverse -qwindowtitle Snake -geometry 300x300
-platform offscreen -name snake -session 1 --widgetcount --
EOF

((failed == 0)) && echo "1 passed, 0 failed"
exit $failed
