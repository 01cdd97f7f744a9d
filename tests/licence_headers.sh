#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file names its licence in an SPDX line among its first three lines,
# and the licence it names is the one in LICENSE.
# Usage: licence_headers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
grep -q '^MIT License$' LICENSE || { echo "FAILED: LICENSE is not the MIT licence" >&2; exit 1; }
missing=()
while IFS= read -r -d '' file; do
    head -3 "$file" | grep -q 'SPDX-License-Identifier: MIT$' || missing+=("$file")
done < <(find . \( -path './build*' -o -path ./.git -o -path ./obj-\* -o -path ./debian/.debhelper \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name CMakeLists.txt -o -name '*.sh' -o -name '*.py' \
    -o -path './scripts/*' -o -path './bench/compare' -o -path './bench/soak-rss' -o -path './.ci/*' \
    -o -path './debian/rules' -o -path './debian/tests/*' ! -name control \) -print0)
if ((${#missing[@]})); then
    echo "FAILED: no SPDX-License-Identifier: MIT line at the head of:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "every source file names the MIT licence"
