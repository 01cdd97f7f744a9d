// What must hold after every event of any game, however it is played.
#pragma once

#include "board/colours.h"
#include "display/MemoryForms.h"
#include "game/snakegame.h"

#include <string>

// Names the first broken invariant, or returns an empty string. Reading a cell outside
// 0..2500 throws in the in-memory window, so a stray index is caught there as well.
// Scanning the board's colours reads all 2500 cells, so a long run may skip it.
enum class Scan { state, board };

inline std::string brokenInvariant(const snakegame& game, const MemoryForms& forms, Scan scan = Scan::board)
{
    const GameState& s = game.state;
    auto within = [](long value, long low, long high) { return value >= low && value <= high; };
    if (!forms.exists() || !forms.displayed() || !forms.isLoaded(2500) || !s.loaded)
        return "the window is not fully loaded";
    if (!within(s.headpos, 0, 5000) || !within(s.tailpos, 0, 5000))
        return "a trail index is out of range";
    if (!within(s.growcount, 0, 249))
        return "the growth counter is out of range";
    if (!within(s.headx, 1, 50) || !within(s.heady, 1, 50) || s.headcell != s.headx + 50 * (s.heady - 1))
        return "the head is off the board";
    if (s.trail[s.headpos] != s.headcell || s.trail[0] != 0)
        return "the trail does not hold the head";
    if (forms.caption() != ScoreCaption(s.score).text())
        return "the caption does not show the score";
    if (forms.timerInterval() != 0 && forms.timerInterval() != s.speed)
        return "the timer runs at a speed the game never sets";
    if (scan == Scan::state)
        return {};
    if (forms.loadedCells() != 2501)
        return "the window does not hold exactly the board's cells";
    for (CellIndex k = 1; k <= 2500; ++k) {
        const MemoryForms::Cell& c = forms.cell(k);
        if (!c.visible)
            continue;
        bool known = false;
        for (Colour role : {colours::wall, colours::obstacle, colours::bonus, colours::food, colours::head,
                            colours::body, colours::collision})
            known = known || c.fill == role;
        if (!known)
            return "cell " + std::to_string(k) + " shows a colour the game never uses";
    }
    return {};
}
