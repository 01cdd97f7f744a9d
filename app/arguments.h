// The command line, read before Qt so that nothing here needs a display.
#pragma once

#include <cstdint>
#include <optional>

struct CommandLine {
    // Set when the program answers and ends with this status: --help, --version, or
    // a bad value, which has been told in one line.
    std::optional<int> exitStatus;
    // --seed N: every board laid out from N instead of the time of day.
    std::optional<std::uint32_t> seed;
};

// Reads --help, --version and --seed N (or --seed=N); other arguments are ignored.
CommandLine readCommandLine(int argc, char* argv[]);
