// SPDX-License-Identifier: MIT
// The screens Qt opened, checked before the game's window goes on one of them.
#pragma once

// Ends the program with one line and exit status 1 on a display of too few colours
// to draw the board in. On a screen whose scale the game cannot be played at, which
// with the scale variables already checked comes of the desktop's font resolution
// (Xft.dpi, say), sets that aside with one line and starts the program again, from
// arguments, at the scale the variables give.
void checkScreens(char* const* arguments);
