// SPDX-License-Identifier: MIT
// A clear answer, instead of a crash, when the game's window cannot be opened.
#pragma once

// Until startupSucceeded(), a fatal error from Qt (no display to connect to, say)
// ends the program with one line on standard error and exit status 1.
void catchStartupFailure();
void startupSucceeded();
