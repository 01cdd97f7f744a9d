// SPDX-License-Identifier: MIT
// The tick: the head moves, food comes and goes, the score and the trail advance.
#include "GameFixture.h"

#include <limits>
#include <string>

namespace {

// The tests load a game through the fixture, press a key to set it going, run one or more ticks,
// and then read the cells, the state and the caption. Random values are used up in the order the
// tick asks for them: a cell for new food if there is none, then the expiry roll, then a cell for
// the bonus block after a meal. A script must follow that order, or a value meant for one draw
// decides another. The last suite crashes into each wall and resumes there repeatedly.
class Tick : public GameFixture {};

struct Move {
    std::int16_t key;
    Place next;
};

void PrintTo(const Move& m, std::ostream* os) { *os << "key " << m.key; }

class TickMoves : public GameFixture, public ::testing::WithParamInterface<Move> {};

TEST_P(TickMoves, HeadMovesOneCellAndLeavesBody)
{
    load();
    press(GetParam().key);
    tick();

    const Place next = GetParam().next;
    EXPECT_EQ(head(), next);
    EXPECT_EQ(game.state.headcell, cellOf(next));
    EXPECT_EQ(cell(next).fill, colours::head);
    EXPECT_EQ(cell(next).outline, colours::head);
    EXPECT_EQ(cell(next).shape, Shape::circle);
    EXPECT_EQ(cell(start).fill, colours::body);
    EXPECT_EQ(cell(start).shape, Shape::rectangle);
    EXPECT_TRUE(cell(start).visible);
    EXPECT_EQ(game.state.headpos, 2);
    EXPECT_EQ(game.state.trail[2], cellOf(next));
    EXPECT_EQ(forms.caption(), "Snake Game: 2 pts.");
    EXPECT_EQ(game.state.progress, 2);
}

// Rows count from the top, so up goes towards row 1.
INSTANTIATE_TEST_SUITE_P(Directions, TickMoves,
                         ::testing::Values(Move{keys::up, {25, 24}}, Move{keys::down, {25, 26}},
                                           Move{keys::left, {24, 25}}, Move{keys::right, {26, 25}}));

TEST_F(Tick, DrawsFoodThenExpiryThenBonusBlock)
{
    load(farObstacles(), farFood, expire); // no food when play starts
    press(keys::right);
    random.pushCell(26, 25); // new food, right where the head is going
    random.push({keep});
    random.pushCell(30, 30); // the meal's bonus block
    game.Timer1_Timer();

    // An empty script shows that the bonus block was drawn too, and so that the meal took place
    // within this tick.
    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(cell({30, 30}).fill, colours::bonus);
    EXPECT_EQ(cell({26, 25}).fill, colours::head) << "food on the head's new cell is eaten in the same tick";
    EXPECT_FALSE(game.state.havefood);
    // The opening point, one for the step and 100 for the meal make 102.
    EXPECT_EQ(forms.caption(), "Snake Game: 102 pts.");
}

// The expiry roll comes between placing the food and eating it, so food under the arriving head
// can vanish first. The score is then 2, the opening point and the step, instead of the 102 a meal
// would give.
TEST_F(Tick, FoodPlacedUnderTheHeadCanExpireBeforeItIsEaten)
{
    load(farObstacles(), farFood, expire);
    press(keys::right);
    tickPlacingFood({26, 25}, expire);

    EXPECT_FALSE(game.state.havefood);
    EXPECT_EQ(cell({26, 25}).fill, colours::head);
    EXPECT_EQ(forms.caption(), "Snake Game: 2 pts.");
}

// New food is placed before the expiry roll, so a tick whose roll removes the food ends without
// any, and the next tick draws the replacement.
TEST_F(Tick, ExpiredFoodIsReplacedOnTheNextTick)
{
    load();
    press(keys::right);
    tick(expire);
    EXPECT_FALSE(cell(farFood).visible);
    EXPECT_FALSE(game.state.havefood);

    tickPlacingFood({40, 40});
    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(cell({40, 40}).fill, colours::food);
    EXPECT_EQ(game.state.foodcell, cellOf({40, 40}));
}

TEST_F(Tick, ExpiryThresholdIsStrict)
{
    load();
    press(keys::right);
    tick(0.001f);
    EXPECT_TRUE(game.state.havefood);
    tick(0.00099f);
    EXPECT_FALSE(game.state.havefood);
}

TEST(Caption, ShowsTheScoreAfterASpace)
{
    EXPECT_EQ(ScoreCaption(0).text(), "Snake Game: 0 pts.");
    EXPECT_EQ(ScoreCaption(1234).text(), "Snake Game: 1234 pts.");
    // Ten billion does not fit in 32 bits, so a score narrowed on its way to the caption would
    // show here; the 64-bit maximum below it is the longest score text, at 19 digits.
    EXPECT_EQ(ScoreCaption(10'000'000'000).text(), "Snake Game: 10000000000 pts.");
    EXPECT_EQ(ScoreCaption(std::numeric_limits<std::int64_t>::max()).text(), "Snake Game: 9223372036854775807 pts.");
}

TEST_F(Tick, HeadSlotWrapsFrom5000To1)
{
    load();
    press(keys::right);
    game.state.headpos = 5000;
    // The trail is a ring of slots 1 to 5000, and the slot named by headpos must hold the head's
    // cell. 1225 is the start cell (25, 25): 24 * 50 + 25.
    game.state.trail[5000] = 1225;
    tick();

    EXPECT_EQ(game.state.headpos, 1);
    EXPECT_EQ(game.state.trail[1], cellOf({26, 25}));
    EXPECT_EQ(cell(start).fill, colours::body);
}

TEST_F(Tick, TimerDrivesTheTicks)
{
    load();
    press(keys::right);
    EXPECT_EQ(forms.timerInterval(), 75);
    // One expiry roll for each of the three ticks in 225 ms, which take the head from column 25 to
    // 28.
    random.push({keep, keep, keep});
    forms.advance(3 * 75);
    EXPECT_EQ(head(), Place(28, 25));
    EXPECT_TRUE(random.exhausted());
}

} // namespace

namespace {

struct Exit {
    std::string side;
    Place nextToWall;
    std::int16_t key;
    Place wall;
};

void PrintTo(const Exit& e, std::ostream* os) { *os << e.side; }

class LeavingTheBoard : public GameFixture, public ::testing::WithParamInterface<Exit> {};

// Resuming after a crash into the wall aims the head off the board. Each such move
// is one more collision: the head stays on its wall cell, even once the tail has
// hidden that cell, and never wraps into the next row.
TEST_P(LeavingTheBoard, IsACollisionEveryTime)
{
    const Exit e = GetParam();
    load();
    // Only the coordinates are moved, to one step from the wall, so the first tick is already the
    // crash: on the left side, column 2 becomes 1.
    game.state.headx = e.nextToWall.first;
    game.state.heady = e.nextToWall.second;
    press(e.key);
    tick();
    ASSERT_EQ(head(), e.wall);

    for (int resume = 0; resume < 30; ++resume) {
        press(keys::space);
        ASSERT_EQ(forms.timerInterval(), 75);
        tick();
        ASSERT_EQ(head(), e.wall) << "resume " << resume;
        ASSERT_EQ(forms.timerInterval(), 0);
        // The head's slot must keep naming the wall cell, whatever number headpos has reached
        // after repeated crashes.
        ASSERT_EQ(game.state.trail[game.state.headpos], cellOf(e.wall));
    }
    EXPECT_TRUE(forms.button(Button::gameover).visible);
}

// The side also becomes the test's name suffix, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Sides, LeavingTheBoard,
                         ::testing::Values(Exit{"Left", {2, 25}, keys::left, {1, 25}},
                                           Exit{"Right", {49, 25}, keys::right, {50, 25}},
                                           Exit{"Top", {25, 2}, keys::up, {25, 1}},
                                           Exit{"Bottom", {25, 49}, keys::down, {25, 50}}),
                         [](const auto& info) { return info.param.side; });

} // namespace
