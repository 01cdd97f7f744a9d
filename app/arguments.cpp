// The command line: --help and --version, read before Qt so that neither needs a
// display, and --high-contrast.
#include "arguments.h"

#include <cstdio>
#include <string_view>

std::optional<int> answerInformationRequest(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::puts("Usage: snakegame [--high-contrast] [--help | --version]\n"
                      "A snake game: steer with the arrow keys, P pauses, X or Q quits.\n"
                      "  --high-contrast  draw the board in colours that stand out more clearly\n"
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

bool asksForHighContrast(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--high-contrast")
            return true;
    return false;
}
