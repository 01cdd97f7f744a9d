// A long game of random play: keys, crashes, resumes, new games, levels and resizes.
#include "board/colours.h"
#include "display/ClockRandom.h"
#include "display/MemoryForms.h"
#include "display/keycodes.h"
#include "game/snakegame.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Plays 200,000 ticks of a seeded random game on the in-memory window and checks the game's state
// after every step. Each step picks one action: let the clock run, click a visible button, resize
// the window or press a key. Keys mostly steer for the food, so the snake grows and levels change,
// while the rest are picked from this table and cause turns, pauses and crashes. The whole board
// is scanned more rarely, as that reads 2500 cells.
const std::int16_t playerKeys[] = {keys::left, keys::up, keys::right, keys::down,
                                   keys::left, keys::up, keys::right, keys::down,
                                   keys::p, keys::space, 13, 65};

bool isGameColour(Colour c)
{
    for (Colour known : {colours::wall, colours::obstacle, colours::bonus, colours::food, colours::head,
                         colours::body, colours::collision})
        if (c == known)
            return true;
    return false;
}

// The in-memory window throws on any cell outside 0..2500, so a stray index fails here.
void checkBoard(const MemoryForms& forms)
{
    for (CellIndex k = 1; k <= 2500; ++k) {
        // Only visible cells are held to the game's colours, as a hidden cell's fill is never
        // seen.
        if (forms.cell(k).visible) {
            ASSERT_TRUE(isGameColour(forms.cell(k).fill)) << "cell " << k;
        }
    }
}

// A player who heads for the food, so that meals and level changes come up often.
std::int16_t towardsFood(const GameState& s)
{
    // Undoes the row-major numbering: cell 303 is column 3 of row 7.
    const int column = (s.foodcell - 1) % 50 + 1;
    const int row = (s.foodcell - 1) / 50 + 1;
    // Closes the column gap first and turns to the row only once the columns match.
    if (column != s.headx)
        return column < s.headx ? keys::left : keys::right;
    return row < s.heady ? keys::up : keys::down;
}

void checkState(const snakegame& game, const MemoryForms& forms)
{
    const GameState& s = game.state;
    // The trail is a ring with positions up to 5000. The head's slot must hold the head's cell,
    // and slot 0 must stay 0.
    ASSERT_GE(s.headpos, 0);
    ASSERT_LE(s.headpos, 5000);
    ASSERT_GE(s.tailpos, 0);
    ASSERT_LE(s.tailpos, 5000);
    ASSERT_GE(s.growcount, 0);
    ASSERT_LT(s.growcount, 250);
    ASSERT_GE(s.headcell, 1);
    ASSERT_LE(s.headcell, 2500);
    ASSERT_EQ(s.trail[s.headpos], s.headcell);
    ASSERT_EQ(s.trail[0], 0);
    ASSERT_GE(s.headx, 1);
    ASSERT_LE(s.headx, 50);
    ASSERT_GE(s.heady, 1);
    ASSERT_LE(s.heady, 50);
    ASSERT_EQ(forms.caption(), scoreCaption(s.score));
}

TEST(LongGame, RandomPlayKeepsEveryInvariant)
{
    MemoryForms forms;
    ClockRandom random(2026);
    snakegame game(forms, random);
    // Connected before it is shown, because showing the window is what loads the board.
    forms.connect(game);
    forms.show();

    std::mt19937 player(99);
    // Works in hundredths of a percent: chance(0.02) is true for 2 values in 10,000.
    auto chance = [&](double percent) { return player() % 10000 < percent * 100; };
    int ticks = 0, newGames = 0, levels = 0;
    std::int32_t lastProgress = 0;
    while (ticks < 200'000) {
        // Only this branch counts towards the loop's end. While the clock is stopped, the key
        // presses below have to start it again.
        if (forms.timerInterval() > 0 && chance(80)) {
            forms.advance(75);
            ++ticks;
            // A level change lowers progress but leaves some of it, so a fall to 0 is not counted.
            if (game.state.progress < lastProgress && game.state.progress > 0)
                ++levels;
            lastProgress = game.state.progress;
        } else if (forms.button(Button::gameover).visible && chance(0.02)) {
            forms.click(Button::gameover);
            ++newGames;
            // Otherwise the new game's lower progress would pass for a level change.
            lastProgress = 0;
        } else if (forms.button(Button::pause).visible && chance(10)) {
            forms.click(Button::pause);
        } else if (chance(1)) {
            // Sides run from 0 to 899 pixels, so empty clients and ones too small for the grid
            // come up too.
            forms.resizeClient(static_cast<float>(player() % 900), static_cast<float>(player() % 900));
        } else if (chance(70)) {
            forms.pressKey(towardsFood(game.state));
        } else {
            forms.pressKey(playerKeys[player() % std::size(playerKeys)]);
        }
        // A fatal assertion only returns from the helper it is in, so this wrapper is needed to
        // end the test as well.
        ASSERT_NO_FATAL_FAILURE(checkState(game, forms)) << "after " << ticks << " ticks";
        if (ticks % 1000 == 0) {
            ASSERT_NO_FATAL_FAILURE(checkBoard(forms));
        }
    }
    // Without enough new games and levels, the checks above would have passed without exercising
    // them.
    EXPECT_GT(newGames, 10);
    EXPECT_GT(levels, 10);
    RecordProperty("newGames", newGames);
    RecordProperty("levels", levels);
}

} // namespace
