// SPDX-License-Identifier: MIT
// The body: the tail follows the trail ring, holding still to grow.
#include "GameFixture.h"

#include <map>

namespace {

class Body : public GameFixture {};

// Tick 1 is the load's own tick.
TEST_F(Body, GrowsTenCellsAtFirstAndElevenMoreEvery250Ticks)
{
    load();
    const std::map<int, int> expected = {{9, 9}, {10, 10}, {249, 10}, {250, 11}, {259, 20},
                                         {260, 21}, {499, 21}, {510, 32}, {600, 32}};
    for (int t = 2; t <= 600; ++t) {
        tickAlongSquare();
        ASSERT_FALSE(forms.button(Button::gameover).visible) << "tick " << t;
        if (auto it = expected.find(t); it != expected.end()) {
            EXPECT_EQ(snakeLength(), it->second) << "tick " << t;
        }
    }
}

TEST_F(Body, TailFirstMovesOnTick11)
{
    load();
    for (int t = 2; t <= 10; ++t)
        tickAlongSquare();
    EXPECT_TRUE(cell(start).visible);
    EXPECT_EQ(game.state.tailpos, 0);

    tickAlongSquare();
    EXPECT_FALSE(cell(start).visible);
    EXPECT_EQ(game.state.tailpos, 1);
}

TEST_F(Body, GrowthCounterWrapsAt250)
{
    load();
    game.state.growcount = 249;
    tickAlongSquare();
    EXPECT_EQ(game.state.growcount, 0);
}

// The course reaches (33, 15) on tick 19, when the tail has read eight slots.
TEST_F(Body, MealHoldsTheVisibleTailForFiveAdvances)
{
    load(farObstacles(), {33, 15});
    for (int t = 2; t <= 18; ++t)
        tickAlongSquare();
    ASSERT_EQ(snakeLength(), 10);
    ASSERT_EQ(game.state.tailpos, 8);

    tickAlongSquare({{40, 40}});
    EXPECT_EQ(game.state.tailpos, 4) << "rewound from 8 to 3, then advanced";
    for (int t = 20; t <= 30; ++t) {
        tickAlongSquare();
        EXPECT_EQ(snakeLength(), std::min(10 + (t - 18), 15)) << "tick " << t;
    }
}

// Meals on ticks 26 and 28, on the course's way down column 35, with the tail at
// slot 15: each rewinds it five slots, so it re-reads hidden slots for ten advances
// before it hides slot 16 on tick 36.
TEST_F(Body, TwoQuickMealsHoldTheVisibleTailForTen)
{
    load(farObstacles(), {35, 20});
    for (int t = 2; t <= 25; ++t)
        tickAlongSquare();
    ASSERT_EQ(game.state.tailpos, 15);
    ASSERT_EQ(snakeLength(), 10);

    tickEating({{40, 40}});       // tick 26
    tickPlacingFood({35, 22});    // tick 27
    tickEating({{41, 41}});       // tick 28
    ASSERT_EQ(game.state.score, 28 + 200);
    const Place slot16{30, 15}; // where the head was on tick 16
    for (int t = 29; t <= 40; ++t) {
        tickAlongSquare();
        EXPECT_EQ(snakeLength(), std::min(10 + (t - 25), 20)) << "tick " << t;
        EXPECT_EQ(cell(slot16).visible, t < 36) << "tick " << t;
    }
}

struct Rewind {
    int before, after;
};

void PrintTo(const Rewind& r, std::ostream* os) { *os << "tailpos " << r.before << " -> " << r.after; }

class MealRewind : public GameFixture, public ::testing::WithParamInterface<Rewind> {};

TEST_P(MealRewind, TailGoesBackFiveSlotsWhenItCan)
{
    load(farObstacles(), {26, 25});
    game.state.tailpos = GetParam().before;
    press(keys::right);
    tickEating({{40, 40}}); // the tail still holds on tick 2

    EXPECT_EQ(game.state.tailpos, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(TailSlots, MealRewind,
                         ::testing::Values(Rewind{6, 1}, Rewind{5, 5}, Rewind{0, 0}, Rewind{5000, 4995}));

TEST_F(Body, TailSlotWrapsFrom5000To1)
{
    load();
    press(keys::right);
    game.state.growcount = 20;
    game.state.tailpos = 5000;
    game.state.trail[1] = cellOf({30, 30});
    forms.setBlockVisible(cellOf({30, 30}), true);
    tick();

    EXPECT_EQ(game.state.tailpos, 1);
    EXPECT_FALSE(cell({30, 30}).visible);
}

} // namespace
