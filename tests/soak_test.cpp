// SPDX-License-Identifier: MIT
// A million ticks of play: keys, crashes, resumes, new games, levels and resizes.
#include "Invariants.h"

#include "forms/ClockRandom.h"
#include "forms/keycodes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A seeded player drives the in-memory game for a million ticks, and the invariants are checked
// after each action. One loop pass takes one action: a tick, a new game, a pause click, a resize
// or a key, where steps towards the food are favoured over random picks from this table. Both
// seeds are fixed, so a failing run can be repeated.
const std::int16_t playerKeys[] = {keys::left, keys::up, keys::right, keys::down,
                                   keys::left, keys::up, keys::right, keys::down,
                                   keys::p, keys::space, 13, 65};

// A player who heads for the food, so that meals and level changes come up often.
std::int16_t towardsFood(const GameState& s)
{
    // Cells count from 1 along rows of 50, so cell 50 is column 49 % 50 + 1 = 50 of row 1; without
    // the - 1 it would read as column 1 of row 2.
    const int column = (s.foodcell - 1) % 50 + 1;
    const int row = (s.foodcell - 1) / 50 + 1;
    if (column != s.headx)
        return column < s.headx ? keys::left : keys::right;
    return row < s.heady ? keys::up : keys::down;
}

TEST(Soak, MillionTicksKeepEveryInvariant)
{
    MemoryForms forms;
    ClockRandom random(2026);
    snakegame game(forms, random);
    forms.connect(game);
    forms.show();

    std::mt19937 player(99);
    // Works in hundredths of a percent: 0.02 passes for 2 remainders out of 10000.
    auto chance = [&](double percent) { return player() % 10000 < percent * 100; };
    int ticks = 0, newGames = 0, levels = 0, events = 0;
    std::int32_t lastProgress = 0;
    while (ticks < 1'000'000) {
        if (forms.timerInterval() > 0 && chance(80)) {
            forms.advance(75);
            ++ticks;
            // Only a fall to a value above 0 counts as a level, so a reset to 0 does not.
            if (game.state.progress < lastProgress && game.state.progress > 0)
                ++levels;
            lastProgress = game.state.progress;
        } else if (forms.button(Button::gameover).visible && chance(0.02)) {
            forms.click(Button::gameover);
            ++newGames;
            lastProgress = 0;
        } else if (forms.button(Button::pause).visible && chance(10)) {
            forms.click(Button::pause);
        } else if (chance(1)) {
            forms.resizeClient(static_cast<float>(player() % 900), static_cast<float>(player() % 900));
        } else if (chance(70)) {
            forms.pressKey(towardsFood(game.state));
        } else {
            forms.pressKey(playerKeys[player() % std::size(playerKeys)]);
        }
        const Scan scan = ++events % 1000 == 0 ? Scan::board : Scan::state;
        ASSERT_EQ(brokenInvariant(game, forms, scan), "") << "after " << ticks << " ticks";
    }
    // Without these, the run could pass having hardly reached a new game or a level change.
    EXPECT_GT(newGames, 10);
    EXPECT_GT(levels, 10);
    RecordProperty("newGames", newGames);
    RecordProperty("levels", levels);
}

} // namespace
