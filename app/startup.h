// SPDX-License-Identifier: MIT
// A clear answer, instead of a crash, when the game's window cannot be opened.
#pragma once

#include <QString>

// Until startupSucceeded(), a fatal error from Qt (no display to connect to, say)
// ends the program with one line on standard error and exit status 1; so does a
// display that does not answer within a few seconds.
void catchStartupFailure();
void startupSucceeded();
// That line, naming the display, and the exit.
[[noreturn]] void startupFailed(const QString& reason);
