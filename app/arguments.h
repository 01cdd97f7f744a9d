// SPDX-License-Identifier: MIT
// The two requests the program answers without opening a window.
#pragma once

#include <optional>

class QTranslator;

// Prints the usage text for --help, in the translator's language, or the version for
// --version, and returns the exit status; for any other command line, returns
// nothing, and the game starts.
std::optional<int> answerInformationRequest(int argc, char* argv[], const QTranslator& translator);
