// SPDX-License-Identifier: MIT
// What the head runs into: meals, bonus blocks, walls, obstacles and its own body.
#include "GameFixture.h"

#include <functional>
#include <string>

namespace {

class Food : public GameFixture {};

TEST_F(Food, MealScores101AndLeavesABonusBlock)
{
    load(farObstacles(), {26, 25});
    press(keys::right);
    tickEating({{26, 25}, {30, 30}}); // the eaten cell is still visible, so drawn again

    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(forms.caption(), "Snake Game: 102 pts.");
    EXPECT_EQ(game.state.progress, 102);
    EXPECT_FALSE(game.state.havefood);
    EXPECT_EQ(cell({30, 30}).fill, colours::bonus);
    EXPECT_EQ(cell({30, 30}).outline, colours::bonus);
    EXPECT_EQ(cell({26, 25}).fill, colours::head);
    EXPECT_FALSE(forms.button(Button::gameover).visible);

    tickPlacingFood({40, 40});
    EXPECT_EQ(cell({40, 40}).fill, colours::food);
}

// Each row sets the scene and ticks the head into something solid.
struct Crash {
    std::string what;
    Place at;
    std::function<void(GameFixture&)> play;
};

void PrintTo(const Crash& c, std::ostream* os) { *os << c.what; }

class Collisions : public GameFixture, public ::testing::WithParamInterface<Crash> {};

TEST_P(Collisions, StopPlayAndTurnTheCellRed)
{
    const Crash& c = GetParam();
    c.play(*this);

    EXPECT_EQ(head(), c.at);
    EXPECT_TRUE(cell(c.at).visible);
    EXPECT_EQ(cell(c.at).fill, colours::collision);
    EXPECT_EQ(cell(c.at).outline, colours::collision);
    EXPECT_EQ(cell(c.at).shape, Shape::rectangle) << "the head is not drawn on it";
    EXPECT_TRUE(forms.button(Button::gameover).visible);
    EXPECT_EQ(forms.timerInterval(), 0);
    EXPECT_EQ(game.state.trail[game.state.headpos], cellOf(c.at));
}

void wall(GameFixture& t)
{
    t.load();
    t.press(keys::right);
    t.game.state.headx = 49;
    t.tick();
}

void obstacle(GameFixture& t)
{
    std::vector<Place> obstacles = farObstacles();
    obstacles.back() = {26, 25};
    t.load(obstacles);
    t.press(keys::right);
    t.tick();
}

void bonusBlock(GameFixture& t)
{
    t.load(farObstacles(), {26, 25});
    t.press(keys::right);
    t.tickEating({{27, 25}}); // the meal puts its block straight ahead
    t.tickPlacingFood({40, 40});
}

// Only exact white is food: one step off it is something to crash into.
void nearlyWhite(GameFixture& t)
{
    t.load();
    t.forms.setBlockBackColor(cellOf({26, 25}), rgb(255, 255, 254));
    t.forms.setBlockVisible(cellOf({26, 25}), true);
    t.press(keys::right);
    t.tick();
}

// Right for nine cells, then up, left and down onto its own body.
void body(GameFixture& t)
{
    t.load();
    t.press(keys::right);
    for (int i = 0; i < 9; ++i)
        t.tick();
    for (std::int16_t key : {keys::up, keys::left, keys::down}) {
        t.press(key);
        t.tick();
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, Collisions,
                         ::testing::Values(Crash{"Wall", {50, 25}, wall}, Crash{"Obstacle", {26, 25}, obstacle},
                                           Crash{"BonusBlock", {27, 25}, bonusBlock},
                                           Crash{"NearlyWhite", {26, 25}, nearlyWhite},
                                           Crash{"Body", {33, 25}, body}),
                         [](const auto& info) { return info.param.what; });

// A loop of ten cells for a snake ten long: on tick 11 the head enters the cell the
// tail leaves in that same tick.
TEST_F(Food, RunningIntoTheTailAsItMovesOnShowsTheHead)
{
    load();
    for (std::int16_t key : {keys::right, keys::down, keys::down, keys::down, keys::down, keys::left, keys::up,
                             keys::up, keys::up}) {
        press(key);
        tick();
    }
    ASSERT_EQ(snakeLength(), 10);
    press(keys::up);
    tick();

    EXPECT_EQ(head(), start);
    EXPECT_EQ(cell(start).fill, colours::head);
    EXPECT_EQ(cell(start).shape, Shape::circle);
    EXPECT_TRUE(forms.button(Button::gameover).visible);
    EXPECT_EQ(forms.timerInterval(), 0);
    EXPECT_EQ(visibleCellsOf(colours::collision), 196) << "only the walls are red";
}

// A snake kept growing through crash after crash can cover the board. Then a meal
// has nowhere to put its bonus block and no new food can be placed, and the game
// draws nothing for them rather than searching for ever.
TEST_F(Food, FullBoardPlacesNothing)
{
    load(farObstacles(), {26, 25});
    for (CellIndex k = 1; k <= 2500; ++k)
        forms.setBlockVisible(k, true);
    press(keys::right);
    tick(); // the meal: no bonus draws
    EXPECT_EQ(forms.caption(), "Snake Game: 102 pts.");
    tick(); // no food draws, only the expiry draw

    EXPECT_TRUE(random.exhausted());
    EXPECT_FALSE(game.state.havefood);
    EXPECT_EQ(visibleCellsOf(colours::bonus), 0);
}

// The meal on tick 19 rewinds the tail over (25, 18), which new food then occupies.
// The head later steers back across that cell: food the tail has hidden is not eaten.
TEST_F(Food, FoodHiddenByTheTailStillCountsAsPresent)
{
    load(farObstacles(), {33, 15});
    for (int t = 2; t <= 18; ++t)
        tickAlongSquare();
    tickAlongSquare({{40, 40}});
    ASSERT_FALSE(cell({25, 18}).visible);
    tickPlacingFood({25, 18}); // tick 20
    ASSERT_EQ(cell({25, 18}).fill, colours::food);
    ASSERT_TRUE(cell({25, 18}).visible);

    for (int t = 21; t <= 23; ++t)
        tickAlongSquare();
    EXPECT_FALSE(cell({25, 18}).visible) << "the rewound tail hid the food";
    EXPECT_TRUE(game.state.havefood);

    // Down to row 18 and left along it: on tick 34 the head is on the hidden food.
    tick();
    press(keys::left);
    for (int t = 25; t <= 34; ++t)
        tick(); // only expiry draws: no new food, no bonus block
    ASSERT_EQ(head(), Place(25, 18));
    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(game.state.score, 34 + 100) << "34 ticks and the one meal on tick 19";
    EXPECT_EQ(cell({25, 18}).fill, colours::head);
    EXPECT_TRUE(game.state.havefood);
    EXPECT_FALSE(forms.button(Button::gameover).visible);

    tick(expire);
    EXPECT_FALSE(game.state.havefood);
}

} // namespace
