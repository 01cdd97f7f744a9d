// SPDX-License-Identifier: MIT
// The window as a screen reader meets it: a frame named by the caption, the strip as
// a text, the buttons by their captions, and the moments of a game read out.
#pragma once

class StripView;

namespace accessibility {

// The interfaces for the game's own widgets; nothing is made or sent until a screen
// reader, or Qt on its behalf, asks, so this costs the start nothing.
void install();

// What a player hears without looking: a game ended, play paused (each with the
// score where it stopped), a new game, the next level's board. Ticks are not read.
enum class Moment { gameOver, paused, newGame, newBoard };
void announce(StripView& strip, Moment moment);

} // namespace accessibility
