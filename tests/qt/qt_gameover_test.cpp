// SPDX-License-Identifier: MIT
// "Game Over" clicked where it stands on screen: a new game on a rebuilt board, both
// buttons gone, and the keys steering the new snake.
#include "QtGame.h"

#include "forms/colours.h"
#include "forms/keycodes.h"

#include <gtest/gtest.h>

namespace {

class QtGameOver : public QtGame {
protected:
    // Runs into the right wall after a pause resumed by key, so both buttons are up.
    void crashAfterAPause()
    {
        load();
        key(Qt::Key_Right);
        key(Qt::Key_P);
        key(Qt::Key_A); // a key the "Pause" button, which has the focus, leaves to the game
        forms().setTimerInterval(0); // the test ticks by hand
        game.state.headx = 49;
        tick();
        ASSERT_FALSE(harness.pushButton(Button::gameover).isHidden());
        ASSERT_FALSE(harness.pushButton(Button::pause).isHidden());
    }

    // A click on the window itself, at the centre of the client where the layout puts
    // "Game Over": whatever the window shows there takes it.
    void clickCentre()
    {
        const QPoint centre(static_cast<int>(forms().scaleWidth()) / 2, static_cast<int>(forms().scaleHeight()) / 2);
        QTest::mouseClick(forms().window().windowHandle(), Qt::LeftButton, {}, centre);
    }
};

TEST_F(QtGameOver, ClickStartsANewGameOnANewBoard)
{
    crashAfterAPause();
    ASSERT_EQ(game.state.score, 2);
    scriptLoad(random, obstacleRow(45), farFood, keep);
    clickCentre();

    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(harness.caption(), "Snake Game: 1 pts.");
    EXPECT_TRUE(harness.pushButton(Button::gameover).isHidden());
    EXPECT_TRUE(harness.pushButton(Button::pause).isHidden());
    EXPECT_EQ(forms().timerInterval(), 0);
    EXPECT_EQ(colourAt({2, 45}), colours::obstacle);
    EXPECT_EQ(colourAt({2, 3}), rgb(0, 0, 0)) << "the old board's obstacles are gone";
    EXPECT_EQ(colourAt({50, 25}), colours::wall) << "the crash cell is a wall again";
    EXPECT_EQ(colourAt(start), colours::head);
}

TEST_F(QtGameOver, KeysSteerTheNewSnake)
{
    crashAfterAPause();
    scriptLoad(random);
    clickCentre();
    random.pushRepeated(keep, 500);

    key(Qt::Key_Space);
    EXPECT_EQ(forms().timerInterval(), 0) << "with no heading yet, only an arrow starts play";
    key(Qt::Key_Down);
    EXPECT_EQ(game.state.direction, Direction::down);
    EXPECT_EQ(forms().timerInterval(), 75);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.state.heady > 26; }, waitLimit()));
    EXPECT_EQ(game.state.headx, 25);
}

} // namespace
