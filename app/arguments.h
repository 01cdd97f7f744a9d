// SPDX-License-Identifier: MIT
// The command line, read before Qt's application so that nothing here needs a display.
#pragma once

#include <cstdint>
#include <optional>

class QTranslator;

struct CommandLine {
    // Set when the program answers and ends with this status: --help, --version, or
    // a bad value, which has been told in one line.
    std::optional<int> exitStatus;
    // --seed N: every board laid out from N instead of the time of day.
    std::optional<std::uint32_t> seed;
    // --high-contrast: the board drawn in the high-contrast palette.
    bool highContrast = false;
};

// Reads --help (answered in the translator's language), --version, --high-contrast and
// --seed N (or --seed=N), and steps over Qt's own options (-platform, -display,
// -style...), which QApplication reads. Any other argument is refused, in one line in
// the translator's language, with exit status 2.
CommandLine readCommandLine(int argc, char* argv[], const QTranslator& translator);
