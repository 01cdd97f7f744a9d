// SPDX-License-Identifier: MIT
// A new level: a meal past the threshold rebuilds the board from inside the tick.
#include "GameFixture.h"
#include "LastMeal.h"

namespace {

// Rows 45 and 46, so a rebuilt board is told from the first.
std::vector<Place> otherObstacles()
{
    return obstacleRow(45);
}

class Level : public GameFixture {
public:
    // Loads a board with food straight ahead, heading right, at a score of 7000.
    void readyToEat()
    {
        load(farObstacles(), {26, 25});
        press(keys::right);
        game.state.score = 7000;
    }
};

TEST_F(Level, MealPastTheThresholdRebuildsTheBoardWithinTheTick)
{
    readyToEat();
    // Play went on after a crash and a pause resumed by key: both buttons are up.
    forms.setButtonVisible(Button::pause, true);
    forms.setButtonVisible(Button::gameover, true);
    eatTheLastMeal(game, random, {30, 30}, otherObstacles());

    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(game.state.progress, 52);
    EXPECT_EQ(forms.caption(), "Snake Game: 7102 pts.");
    EXPECT_EQ(cell({2, 45}).fill, colours::obstacle);
    EXPECT_FALSE(cell({2, 3}).visible);
    EXPECT_FALSE(cell({30, 30}).visible);
    EXPECT_FALSE(cell({26, 25}).visible);

    // The snake is one green square held in two ring slots.
    EXPECT_EQ(snakeLength(), 1);
    EXPECT_EQ(cell(start).fill, colours::body);
    EXPECT_EQ(cell(start).shape, Shape::rectangle);
    const GameState& s = game.state;
    EXPECT_EQ(s.headpos, 2);
    EXPECT_EQ(s.trail[1], 1225);
    EXPECT_EQ(s.trail[2], 1225);
    EXPECT_EQ(s.growcount, 2);
    EXPECT_EQ(s.direction, Direction::none);
    EXPECT_TRUE(s.havefood);
    EXPECT_EQ(forms.timerInterval(), 0);
    EXPECT_FALSE(forms.button(Button::gameover).visible);
    EXPECT_FALSE(forms.button(Button::pause).visible);
    EXPECT_EQ(visibleCells(), 196 + 50 + 2);
}

TEST_F(Level, MealReachingExactlyTheThresholdKeepsTheBoard)
{
    readyToEat();
    game.state.progress = 4900;
    tickEating({{30, 30}});

    EXPECT_EQ(game.state.progress, 5001);
    EXPECT_EQ(cell({30, 30}).fill, colours::bonus);
    EXPECT_EQ(cell({26, 25}).fill, colours::head);
    EXPECT_EQ(random.reseedCount(), 1);
}

// Far past the threshold, the rebuilt board's own first tick can eat its first food
// on the start cell. That second level change waits for the load, then happens once.
TEST_F(Level, LevelEarnedWhileABoardLoadsFollowsThatLoad)
{
    readyToEat();
    game.state.progress = 10050;
    random.push({keep});
    random.pushCell(30, 30);
    scriptLoad(farObstacles(), start, keep); // the second board: food on the start cell
    random.pushCell(31, 31);
    scriptLoad(otherObstacles(), farFood, keep); // the third board
    game.Timer1_Timer();

    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(random.reseedCount(), 3);
    EXPECT_EQ(game.state.progress, 253);
    EXPECT_EQ(forms.caption(), "Snake Game: 7203 pts.");
    EXPECT_TRUE(game.state.loaded);
    EXPECT_EQ(cell({2, 45}).fill, colours::obstacle);
    EXPECT_FALSE(cell({31, 31}).visible);
    EXPECT_EQ(snakeLength(), 1);
}

// Far past the threshold, with the second board's first food away from the start
// cell: that board loads normally, and its first meal changes the level again.
TEST_F(Level, ProgressAboveTwiceTheThresholdChangesTheLevelAgainOnTheNextMeal)
{
    readyToEat();
    game.state.progress = 10050;
    random.push({keep});
    random.pushCell(30, 30);
    scriptLoad(farObstacles(), {26, 25}, keep); // the second board: food next to the start
    game.Timer1_Timer();
    ASSERT_EQ(game.state.progress, 5152);
    ASSERT_EQ(random.reseedCount(), 2);
    ASSERT_EQ(cell({26, 25}).fill, colours::food);

    press(keys::right);
    random.push({keep});
    random.pushCell(31, 31);
    scriptLoad(otherObstacles(), farFood, keep); // the third board
    game.Timer1_Timer();

    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(random.reseedCount(), 3);
    EXPECT_EQ(game.state.progress, 254);
    EXPECT_EQ(forms.caption(), "Snake Game: 7204 pts.");
    EXPECT_EQ(cell({2, 45}).fill, colours::obstacle);
    EXPECT_FALSE(cell({2, 3}).visible);
    EXPECT_FALSE(cell({31, 31}).visible);
    EXPECT_EQ(snakeLength(), 1);
}

} // namespace
