// SPDX-License-Identifier: MIT
// --help and --version, read before Qt so that neither needs a display.
#include "arguments.h"

#include <cstdio>
#include <string_view>

std::optional<int> answerInformationRequest(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::puts("Usage: snakegame [--help | --version]\n"
                      "A snake game: steer with the arrow keys, P pauses, X or Q quits.\n"
                      "Other arguments are ignored. See snakegame(6) for more.");
            return 0;
        }
        if (argument == "--version") {
            std::puts("snakegame " SNAKE_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}
