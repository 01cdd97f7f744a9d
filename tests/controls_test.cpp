// SPDX-License-Identifier: MIT
// The player's controls: steering, starting, pausing, resuming, quitting, new games.
#include "GameFixture.h"

namespace {

// Drives the game through key presses, button clicks and ticks, then checks its heading, timer and
// buttons. Each test loads a board before the first press, and the timer interval tells whether
// play is running: 75 while it ticks, 0 while it is stopped. Rows of KeyCase and QuitCase feed the
// parameterised tests; the others are single scenarios. Some tests write to game.state directly,
// to reach a heading or a column without playing up to it.
struct KeyCase {
    Direction before;
    std::int16_t key;
    Direction after;
    int interval;
};

// GoogleTest finds this by argument-dependent lookup when it prints a row, so it must stay in
// KeyCase's namespace; without it a failing row shows as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << "heading " << static_cast<int>(c.before) << ", key " << c.key;
}

class Keyboard : public GameFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keyboard, SteersAndStartsPlay)
{
    const KeyCase c = GetParam();
    load();
    // Set behind the game's back, so the timer is still stopped and an interval of 75 afterwards
    // can only come from the press. With up and then the down key, the turn is refused but play
    // starts all the same.
    game.state.direction = c.before;
    press(c.key);
    EXPECT_EQ(game.state.direction, c.after);
    EXPECT_EQ(forms.timerInterval(), c.interval);
}

// The snake cannot reverse in one press; once it has a heading any key starts play.
INSTANTIATE_TEST_SUITE_P(Keys, Keyboard,
                         ::testing::Values(KeyCase{Direction::none, keys::up, Direction::up, 75},
                                           KeyCase{Direction::none, keys::left, Direction::left, 75},
                                           KeyCase{Direction::up, keys::down, Direction::up, 75},
                                           KeyCase{Direction::down, keys::up, Direction::down, 75},
                                           KeyCase{Direction::right, keys::left, Direction::right, 75},
                                           KeyCase{Direction::left, keys::right, Direction::left, 75},
                                           KeyCase{Direction::up, keys::left, Direction::left, 75},
                                           KeyCase{Direction::left, keys::down, Direction::down, 75},
                                           KeyCase{Direction::down, keys::right, Direction::right, 75},
                                           KeyCase{Direction::none, keys::space, Direction::none, 0},
                                           KeyCase{Direction::none, 0x7fff, Direction::none, 0},
                                           KeyCase{Direction::up, keys::space, Direction::up, 75},
                                           KeyCase{Direction::up, -1, Direction::up, 75},
                                           KeyCase{Direction::up, keys::p, Direction::up, 0}));

class Controls : public GameFixture {};

TEST_F(Controls, TwoQuickPressesTurnTheSnakeOntoItsNeck)
{
    load();
    press(keys::up);
    tick();
    tick();
    // No tick falls between these two presses. Left is a legal turn from up, and down is then
    // checked against left, not against the way the snake last moved. The head, two cells up at
    // (25, 23), therefore steps back to (25, 24).
    press(keys::left);
    press(keys::down);
    tick();

    EXPECT_EQ(head(), Place(25, 24));
    EXPECT_EQ(cell({25, 24}).fill, colours::collision);
    EXPECT_TRUE(forms.button(Button::gameover).visible);
    EXPECT_EQ(forms.timerInterval(), 0);
}

TEST_F(Controls, PauseHoldsUntilAnyOtherKey)
{
    load();
    press(keys::right);
    press(keys::p);
    EXPECT_TRUE(forms.button(Button::pause).visible);
    EXPECT_EQ(forms.timerInterval(), 0);

    // Hidden by hand, so that only the second P can be what shows it again.
    forms.setButtonVisible(Button::pause, false);
    press(keys::p);
    EXPECT_TRUE(forms.button(Button::pause).visible) << "every P shows the button again";
    EXPECT_EQ(forms.timerInterval(), 0);

    press(keys::space);
    EXPECT_EQ(forms.timerInterval(), 75);
    EXPECT_TRUE(forms.button(Button::pause).visible) << "resuming by key leaves the button up";
}

TEST_F(Controls, PauseBeforeAnyHeadingThenAnArrowStartsPlay)
{
    load();
    press(keys::p);
    EXPECT_TRUE(forms.button(Button::pause).visible);
    // Long enough for 13 ticks of 75, so an unmoved head shows that the timer really is stopped.
    forms.advance(1000);
    EXPECT_EQ(head(), start);

    press(keys::down);
    EXPECT_EQ(forms.timerInterval(), 75);
    EXPECT_TRUE(forms.button(Button::pause).visible);
}

TEST_F(Controls, PauseButtonResumesAndHides)
{
    load();
    press(keys::right);
    press(keys::p);
    // Unlike resuming by key, the click also takes the button away.
    ASSERT_TRUE(forms.click(Button::pause));
    EXPECT_EQ(forms.timerInterval(), 75);
    EXPECT_FALSE(forms.button(Button::pause).visible);
}

// With no heading the head stays on its own cell: the next tick is a collision, and
// the same tick turns that cell into body, so nothing red shows.
TEST_F(Controls, PauseButtonBeforeAnyHeadingEndsTheGameOnTheNextTick)
{
    load();
    press(keys::p);
    forms.click(Button::pause);
    ASSERT_EQ(forms.timerInterval(), 75);
    // This test advances the clock itself, so the random value for the coming tick has to be
    // queued first.
    random.push({keep});
    forms.advance(75);

    EXPECT_TRUE(forms.button(Button::gameover).visible);
    EXPECT_EQ(forms.timerInterval(), 0);
    EXPECT_EQ(cell(start).fill, colours::body);
    EXPECT_EQ(cell(start).shape, Shape::rectangle);
}

// The text in when both selects the setup in the test body and starts the test's name, so a new
// value needs a branch there, or it plays on like "Playing".
struct QuitCase {
    std::string when;
    std::int16_t key;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.when << ", key " << c.key; }

class Quit : public GameFixture, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(Quit, EndsTheProgramAtOnce)
{
    load();
    press(keys::right);
    if (GetParam().when == "Paused")
        press(keys::p);
    if (GetParam().when == "AfterCollision") {
        // One step right from column 49 is the wall at column 50, which saves 24 ticks of travel
        // from the start.
        game.state.headx = 49;
        tick();
        ASSERT_TRUE(forms.button(Button::gameover).visible);
    }
    forms.setButtonVisible(Button::gameover, true); // so only the end can refuse the click
    // Taken after the setup, so the later comparison covers just the time after the quit key.
    const auto score = game.state.score;
    press(GetParam().key);
    EXPECT_TRUE(forms.ended());

    press(keys::right);
    forms.advance(1000);
    EXPECT_FALSE(forms.click(Button::gameover)) << "nothing reaches the game once it has ended";
    EXPECT_EQ(game.state.score, score);
    // The one reseed is from load(); a new game started by the click would have made it 2.
    EXPECT_EQ(random.reseedCount(), 1);
}

// The key's number keeps the two "Playing" rows apart, as test names must be unique. They may hold
// only letters, digits and underscores, so a negative key would not do here.
INSTANTIATE_TEST_SUITE_P(Keys, Quit,
                         ::testing::Values(QuitCase{"Playing", keys::x}, QuitCase{"Playing", keys::q},
                                           QuitCase{"Paused", keys::x}, QuitCase{"AfterCollision", keys::q}),
                         [](const auto& info) { return info.param.when + std::to_string(info.param.key); });

TEST_F(Controls, AnyKeyResumesFromTheCollisionCell)
{
    std::vector<Place> obstacles = farObstacles();
    // Moves the last obstacle to the cell right of the start, leaving the number of obstacles as
    // it was.
    obstacles.back() = {26, 25};
    load(obstacles);
    press(keys::right);
    tick();
    ASSERT_EQ(forms.timerInterval(), 0);

    // The heading is still right and the head still on the obstacle, so the next tick carries it
    // on from column 26 to 27.
    press(keys::space);
    EXPECT_EQ(forms.timerInterval(), 75);
    tick();
    EXPECT_EQ(head(), Place(27, 25));
    EXPECT_EQ(cell({26, 25}).fill, colours::body) << "the obstacle it ran into is now body";
    EXPECT_TRUE(forms.button(Button::gameover).visible);
}

TEST_F(Controls, GameOverStartsANewGame)
{
    load();
    press(keys::right);
    game.state.headx = 49;
    tick();
    ASSERT_TRUE(forms.button(Button::gameover).visible);
    press(keys::p);
    press(keys::space); // resumed after the crash: both buttons stay and "Game Over" still works
    ASSERT_EQ(forms.timerInterval(), 75);
    ASSERT_TRUE(forms.button(Button::pause).visible);

    // The click loads the new game at once, so its random values must be queued before it;
    // exhausted() then shows that it drew every one.
    scriptLoad();
    ASSERT_TRUE(forms.click(Button::gameover));

    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(random.reseedCount(), 2);
    EXPECT_EQ(forms.caption(), "Snake Game: 1 pts.");
    EXPECT_EQ(game.state.score, 1);
    EXPECT_EQ(game.state.progress, 1);
    EXPECT_FALSE(game.state.newgame);
    EXPECT_EQ(game.state.direction, Direction::none);
    EXPECT_EQ(snakeLength(), 1);
    EXPECT_EQ(visibleCells(), 248);
    EXPECT_FALSE(forms.button(Button::gameover).visible);
    EXPECT_FALSE(forms.button(Button::pause).visible);
    // The new game stands still until a key gives it a heading.
    EXPECT_EQ(forms.timerInterval(), 0);
}

} // namespace
