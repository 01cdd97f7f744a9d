// SPDX-License-Identifier: MIT
// The command line: two requests the program answers without opening a window, and
// how it draws.
#pragma once

#include <optional>

class QTranslator;

// Prints the usage text for --help, in the translator's language, or the version for
// --version, and returns the exit status; for any other command line, returns
// nothing, and the game starts.
std::optional<int> answerInformationRequest(int argc, char* argv[], const QTranslator& translator);

// Whether the board is to be drawn in the high-contrast palette.
bool asksForHighContrast(int argc, char* argv[]);
