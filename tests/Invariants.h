// SPDX-License-Identifier: MIT
// What must hold after every event of any game, however it is played.
#pragma once

#include "forms/colours.h"
#include "tests/support/MemoryForms.h"
#include "game/snakegame.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

// Whether the caption reads "Snake Game: 1234 pts." for a score of 1234; compared in
// place, so a check after every tick costs no allocation.
inline bool showsScore(std::string_view caption, std::int64_t score)
{
    constexpr std::string_view before = "Snake Game: ", after = " pts.";
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, score).ptr;
    const std::string_view number(digits, static_cast<std::size_t>(end - digits));
    return caption.size() == before.size() + number.size() + after.size() && caption.starts_with(before) &&
           caption.substr(before.size(), number.size()) == number && caption.ends_with(after);
}

// How many slots of the trail ring, after the tail's and up to the head's, hold the body.
inline int ringLength(const GameState& s)
{
    return ((s.headpos - s.tailpos) % rules::trailSlots + rules::trailSlots) % rules::trailSlots;
}

// Names the first broken invariant, or returns an empty string. Reading a cell outside
// 0..2500 throws in the in-memory window, so a stray index is caught there as well.
// Scanning the board reads all 2500 cells and the ring, so a long run may skip it.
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
    if (!showsScore(forms.caption(), s.score))
        return "the caption does not show the score";
    if (forms.timerInterval() != 0 && forms.timerInterval() != s.speed)
        return "the timer runs at a speed the game never sets";
    if (scan == Scan::state)
        return {};
    if (forms.loadedCells() != 2501)
        return "the window does not hold exactly the board's cells";
    // The body lies in the ring's slots after the tail's, up to the head's.
    std::array<bool, 2501> inRing{};
    for (int i = 0, length = ringLength(s); i < length; ++i) {
        const CellIndex k = s.trail[(s.tailpos + i) % rules::trailSlots + 1];
        if (within(k, 1, 2500))
            inRing[k] = true;
    }
    const float pitch = forms.cell(0).width;
    for (CellIndex k = 1; k <= 2500; ++k) {
        const MemoryForms::Cell& c = forms.cell(k);
        const int column = (k - 1) % 50, row = (k - 1) / 50;
        if (c.width != pitch || c.height != pitch || c.left != column * pitch || c.top != row * pitch)
            return "cell " + std::to_string(k) + " is not a square of the grid's one pitch";
        if (!c.visible)
            continue;
        bool known = false;
        for (Colour role : {colours::wall, colours::obstacle, colours::bonus, colours::food, colours::head,
                            colours::body, colours::collision})
            known = known || c.fill == role;
        if (!known)
            return "cell " + std::to_string(k) + " shows a colour the game never uses";
        // A resize shows border cells again as the tail left them, so only inner cells count.
        const bool inner = within(column, 1, 48) && within(row, 1, 48);
        if (inner && (c.fill == colours::body || c.fill == colours::head) && !inRing[k])
            return "cell " + std::to_string(k) + " shows body the ring does not hold";
    }
    return {};
}
