// SPDX-License-Identifier: MIT
// The characters' encoding, made UTF-8 before Qt starts.
#include "utf8locale.h"

#include <langinfo.h>
#include <strings.h>

#include <array>
#include <clocale>
#include <cstdlib>

namespace {

constexpr const char* utf8Characters = "C.UTF-8";

// What LC_ALL sets, but for the characters: each moves to its own variable when
// LC_ALL, which outranks them all, has to go.
constexpr std::array<const char*, 11> otherCategories{
    "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_ADDRESS",
    "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_NAME", "LC_PAPER", "LC_TELEPHONE"};

bool charactersAreUtf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

} // namespace

void useUtf8Characters()
{
    const bool known = std::setlocale(LC_ALL, "") != nullptr;
    if (known && charactersAreUtf8())
        return;
    if (!std::setlocale(LC_CTYPE, utf8Characters))
        return;
    if (!known) {
        // A locale the system lacks leaves every part of it at "C".
        setenv("LC_ALL", utf8Characters, 1);
        return;
    }
    if (const char* all = std::getenv("LC_ALL"); all && *all) {
        for (const char* category : otherCategories)
            setenv(category, all, 1);
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", utf8Characters, 1);
}
