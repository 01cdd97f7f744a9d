// SPDX-License-Identifier: MIT
// A level change and a new game on the real Qt window: the board is rebuilt inside
// the same top-level window, which stays where it is; the score carries over a level
// change and starts again from 1 after "Game Over".
#include "QtGame.h"

#include "tests/LastMeal.h"

#include "forms/colours.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

constexpr Colour background = rgb(0, 0, 0);

class QtReload : public QtGame {
protected:
    // Two meals on the way right from the start; the second, after long play, brings
    // the next board, whose obstacles fill row 24, just above the start.
    void playToALevelChange()
    {
        load({27, 25});
        QWidget& window = forms().window();
        position = window.pos();
        size = window.size();
        nativeId = window.winId();
        topLevels = QApplication::topLevelWidgets().size();

        steer();
        tick();
        scriptMeal(random, {30, 30});
        game.Timer1_Timer();
        ASSERT_EQ(game.state.score, 103);
        ASSERT_EQ(colourAt({30, 30}), colours::bonus);

        random.pushCell(29, 25); // the next food, just ahead
        tick();
        eatTheLastMeal(game, random, {35, 35}, obstacleRow(24));
        ASSERT_TRUE(random.exhausted());
    }

    void expectSameWindowInPlace()
    {
        QWidget& window = forms().window();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.winId(), nativeId) << "the native window was not made anew";
        EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevels);
        EXPECT_EQ(harness.pushButton(Button::gameover).window(), &window);
        EXPECT_EQ(window.pos(), position);
        EXPECT_EQ(window.size(), size);
        EXPECT_EQ(QApplication::focusWidget(), &window);
    }

    QPoint position;
    QSize size;
    WId nativeId = 0;
    qsizetype topLevels = 0;
};

TEST_F(QtReload, LevelChangeRebuildsTheBoardInTheSameWindow)
{
    playToALevelChange();

    expectSameWindowInPlace();
    // 104 before the meal; its 100, the new board's first tick and the rest of the
    // tick that ate it.
    EXPECT_EQ(game.state.score, 206);
    EXPECT_EQ(harness.caption(), "Snake Game: 206 pts.");
    EXPECT_EQ(forms().timerInterval(), 0) << "the new board waits for a key";

    for (Place wall : {Place{1, 1}, Place{50, 50}, Place{1, 30}, Place{50, 25}, Place{25, 1}, Place{25, 50}})
        EXPECT_EQ(colourAt(wall), colours::wall) << wall.first << ", " << wall.second;
    EXPECT_EQ(colourAt({10, 24}), colours::obstacle);
    EXPECT_EQ(colourAt({10, 3}), background) << "the old board's obstacles are gone";
    EXPECT_EQ(colourAt({30, 30}), background) << "and its bonus blocks";
    EXPECT_EQ(colourAt({35, 35}), background);
    for (int column = 26; column <= 29; ++column)
        EXPECT_EQ(colourAt({column, 25}), background) << "and the old snake, column " << column;
    EXPECT_EQ(colourAt(farFood), colours::food);
    EXPECT_EQ(game.state.headx, 25);
    EXPECT_EQ(game.state.heady, 25);
    // The tick that changed the level finishes on the new board and marks the start
    // cell as body, under the head that sets off from it.
    EXPECT_EQ(colourAt(start), colours::body);

    key(Qt::Key_Down);
    EXPECT_EQ(forms().timerInterval(), 75);
    forms().setTimerInterval(0);
    const auto played = game.state.score;
    tick();
    EXPECT_EQ(game.state.score, played + 1);
    EXPECT_EQ(colourAt({25, 26}), colours::head);
}

TEST_F(QtReload, GameOverClickedAfterALevelChangeStartsAgainFromOne)
{
    playToALevelChange();
    key(Qt::Key_Up);
    forms().setTimerInterval(0);
    tick(); // into the new board's obstacles
    QPushButton& gameover = harness.pushButton(Button::gameover);
    ASSERT_FALSE(gameover.isHidden());
    ASSERT_GT(game.state.score, 200);

    scriptLoad(random);
    QTest::mouseClick(&gameover, Qt::LeftButton);

    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(game.state.score, 1);
    EXPECT_EQ(harness.caption(), "Snake Game: 1 pts.");
    EXPECT_TRUE(gameover.isHidden());
    expectSameWindowInPlace();
    EXPECT_EQ(colourAt({10, 24}), background) << "the crash board's obstacles are gone";
    EXPECT_EQ(colourAt({10, 3}), colours::obstacle);
    EXPECT_EQ(colourAt(start), colours::head);
}

} // namespace
