// SPDX-License-Identifier: MIT
// Loading a board: walls, obstacles, the head and the first food, drawn before display.
#include "GameFixture.h"

namespace {

// Checks the state and the picture a board has once showing the window has loaded it. Each test
// queues the random values first, because the load consumes them in a fixed order: obstacle
// places, the food's place, then the draw that keeps or expires the food. An exhausted queue
// afterwards proves that the load made exactly the expected draws.
class Load : public GameFixture {};

TEST_F(Load, BoardShowsWallsObstaclesHeadAndFood)
{
    load();

    EXPECT_TRUE(random.exhausted()) << "50 obstacles, one food and one expiry draw";
    EXPECT_EQ(random.reseedCount(), 1);
    // The border has 4 * 50 - 4 = 196 cells, since each corner belongs to two sides. The 2 are the
    // head and the food.
    EXPECT_EQ(visibleCells(), 196 + 50 + 2);
    EXPECT_EQ(visibleCellsOf(colours::wall), 196);
    EXPECT_EQ(visibleCellsOf(colours::obstacle), 50);
    EXPECT_EQ(cell({2, 3}).fill, colours::obstacle);
    EXPECT_EQ(cell({2, 3}).outline, colours::obstacle);
    EXPECT_EQ(cell(farFood).fill, colours::food);
    EXPECT_EQ(cell(start).fill, colours::head);
    EXPECT_EQ(cell(start).shape, Shape::circle);
    EXPECT_TRUE(cell(start).visible);

    const GameState& s = game.state;
    EXPECT_TRUE(s.havefood);
    EXPECT_EQ(s.foodcell, cellOf(farFood));
    // Column 25 of row 25: 24 * 50 + 25 = 1225.
    EXPECT_EQ(s.headcell, 1225);
    EXPECT_EQ(s.growcount, 1);
    EXPECT_EQ(s.headpos, 1);
    EXPECT_EQ(s.trail[1], 1225);
    EXPECT_EQ(s.tailpos, 0);
    EXPECT_TRUE(s.loaded);
    EXPECT_EQ(forms.caption(), "Snake Game: 1 pts.");
    // The clock stands still until the player's first arrow.
    EXPECT_EQ(forms.timerInterval(), 0);
    EXPECT_FALSE(forms.button(Button::pause).visible);
    EXPECT_FALSE(forms.button(Button::gameover).visible);
    EXPECT_TRUE(forms.displayed());
    EXPECT_FALSE(forms.cell(0).visible);
}

TEST_F(Load, ObstaclesSkipTheStartCellAndOccupiedCells)
{
    std::vector<Place> draws = {start, {1, 1}, {10, 10}, {10, 10}, start, {11, 10}};
    const auto rest = farObstacles();
    // Of the six places above, only the first {10, 10} and {11, 10} are accepted. Two of the usual
    // 50 are left out so that the total is 50 again.
    draws.insert(draws.end(), rest.begin(), rest.end() - 2);
    load(draws);

    EXPECT_TRUE(random.exhausted()) << "every rejected attempt still costs two draws";
    EXPECT_EQ(visibleCellsOf(colours::obstacle), 50);
    EXPECT_EQ(cell({10, 10}).fill, colours::obstacle);
    EXPECT_EQ(cell({11, 10}).fill, colours::obstacle);
    EXPECT_EQ(cell({1, 1}).fill, colours::wall);
    EXPECT_EQ(cell(start).fill, colours::head);
}

TEST_F(Load, FirstFoodOnTheStartCellIsEatenAtOnce)
{
    scriptLoad(farObstacles(), start, keep);
    // Queued after the load's own values because the meal happens in the board's first tick, once
    // the food is placed.
    random.pushCell(30, 30); // the meal's bonus block
    forms.show();

    EXPECT_TRUE(random.exhausted());
    EXPECT_FALSE(game.state.havefood);
    EXPECT_EQ(visibleCellsOf(colours::food), 0);
    EXPECT_EQ(cell({30, 30}).fill, colours::bonus);
    EXPECT_EQ(cell(start).fill, colours::head);
    // The bonus block takes the food's place in the count: 196 + 50 + 1 + the head.
    EXPECT_EQ(visibleCells(), 248);
    EXPECT_EQ(forms.caption(), "Snake Game: 101 pts.");
}

TEST_F(Load, FirstFoodCanExpireAtOnce)
{
    load(farObstacles(), farFood, expire);

    EXPECT_FALSE(game.state.havefood);
    EXPECT_FALSE(cell(farFood).visible);
    // One fewer than a usual board, as the food is gone.
    EXPECT_EQ(visibleCells(), 247);
}

} // namespace
