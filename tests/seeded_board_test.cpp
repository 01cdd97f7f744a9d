// SPDX-License-Identifier: MIT
// The board the end-to-end scripts play, with the seed tests/e2e/x11.sh gives the
// game: from the start cell the snake runs straight to the wall whichever way it
// first goes, and eats nothing on the way, so each run scores exactly what it says.
#include "forms/ClockRandom.h"
#include "tests/support/MemoryForms.h"
#include "forms/keycodes.h"
#include "game/snakegame.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t endToEndSeed = 16;

struct StraightRun {
    std::int16_t key;
    int crashScore; // the first caption's 1, a point a step, and one for the crash
};

class SeededBoard : public ::testing::TestWithParam<StraightRun> {};

TEST_P(SeededBoard, RunsStraightToTheWall)
{
    MemoryForms forms;
    ClockRandom random;
    random.fixSeed(endToEndSeed);
    snakegame game(forms, random);
    forms.connect(game);
    forms.show();
    // Twice: a new game's board is the first one again.
    for (int board = 0; board < 2; ++board) {
        if (board > 0)
            forms.click(Button::gameover);
        EXPECT_EQ(forms.caption(), "Snake Game: 1 pts.");
        forms.pressKey(GetParam().key);
        for (int ticks = 0; forms.timerInterval() > 0 && ticks < 100; ++ticks)
            forms.advance(75);
        EXPECT_EQ(game.state.score, GetParam().crashScore);
        const bool onWall = game.state.headx == 1 || game.state.headx == 50 || game.state.heady == 1 ||
                            game.state.heady == 50;
        EXPECT_TRUE(onWall) << "crashed at " << game.state.headx << ", " << game.state.heady;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, SeededBoard,
                         ::testing::Values(StraightRun{keys::right, 26}, StraightRun{keys::down, 26},
                                           StraightRun{keys::left, 25}, StraightRun{keys::up, 25}));

} // namespace
