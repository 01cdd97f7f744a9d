// SPDX-License-Identifier: MIT
// The characters' encoding, made UTF-8 before Qt starts.
#pragma once

// Under a locale whose characters are not UTF-8 ("C", as with LANG unset), Qt 6.8
// switches them to UTF-8 itself and warns about it on every start. Doing the same
// first, in the environment Qt reads, keeps the start quiet; every other part of the
// locale stays as the environment chose it.
void useUtf8Characters();
