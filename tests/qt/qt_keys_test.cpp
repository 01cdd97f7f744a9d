// SPDX-License-Identifier: MIT
// Return, Enter and Space press the button shown while play stands still; every other
// key goes on to the game, an arrow after a crash carrying on from the crash cell.
#include "QtGame.h"

#include "qt/CaptionStrip.h"

#include <QApplication>
#include <QKeySequence>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const Qt::Key pressingKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
// Keys that reach the game while a button has the focus, and the heading each
// leaves after a crash while moving right.
const std::pair<Qt::Key, Direction> passingKeys[] = {
    {Qt::Key_Down, Direction::down}, {Qt::Key_Up, Direction::up}, {Qt::Key_A, Direction::right},
    {Qt::Key_Tab, Direction::right}, {Qt::Key_Escape, Direction::right}};

class QtKeys : public QtGame {
protected:
    // The crash, with "Game Over" up and the clock stopped.
    void crash()
    {
        QtGame::crash();
        ASSERT_FALSE(gameover().isHidden());
        ASSERT_EQ(forms().timerInterval(), 0);
    }

    QPushButton& gameover() { return harness.pushButton(Button::gameover); }
    QPushButton& pause() { return harness.pushButton(Button::pause); }
    QWidget* focus() { return QApplication::focusWidget(); }
    QString strip() { return stripView().text(); }
};

TEST_F(QtKeys, ReturnEnterAndSpacePressGameOverForANewGame)
{
    load();
    QSignalSpy clicks(&gameover(), &QPushButton::clicked);
    for (const Qt::Key pressing : pressingKeys) {
        SCOPED_TRACE(QKeySequence(pressing).toString().toStdString());
        crash();
        EXPECT_EQ(focus(), &gameover());
        EXPECT_EQ(strip(), QStringLiteral("Game Over · Return: new game"));
        EXPECT_EQ(harness.caption(), "Snake Game: 2 pts.") << "the title keeps the caption";
        scriptLoad(random);
        key(pressing);
        EXPECT_TRUE(random.exhausted()) << "a new board was laid out";
        EXPECT_EQ(harness.caption(), "Snake Game: 1 pts.");
        EXPECT_TRUE(gameover().isHidden());
        EXPECT_EQ(forms().timerInterval(), 0);
        EXPECT_EQ(focus(), &forms().window());
        EXPECT_EQ(strip(), CaptionStrip::keyHelpText());
    }
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(QtKeys, ReturnEnterAndSpacePressPauseWhilePaused)
{
    load();
    random.pushRepeated(keep, 500);
    QSignalSpy clicks(&pause(), &QPushButton::clicked);
    key(Qt::Key_Right);
    for (const Qt::Key pressing : pressingKeys) {
        SCOPED_TRACE(QKeySequence(pressing).toString().toStdString());
        key(Qt::Key_P);
        EXPECT_EQ(focus(), &pause());
        key(pressing);
        EXPECT_TRUE(pause().isHidden()) << "pressed, as a click hides it";
        EXPECT_EQ(forms().timerInterval(), 75);
        EXPECT_EQ(focus(), &forms().window());
    }
    EXPECT_EQ(clicks.count(), 3);
    key(Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3) << "in play, Space is the game's";
}

// P before the board's first arrow shows "Pause" but leaves it the keys: pressed,
// it would start the clock with the snake standing still, for a crash at once.
TEST_F(QtKeys, PauseBeforeTheFirstArrowLeavesTheKeysToTheGame)
{
    load();
    random.pushRepeated(keep, 500);
    key(Qt::Key_P);
    ASSERT_FALSE(pause().isHidden());
    EXPECT_EQ(focus(), &forms().window());
    for (const Qt::Key pressing : pressingKeys) {
        SCOPED_TRACE(QKeySequence(pressing).toString().toStdString());
        key(pressing);
        EXPECT_EQ(forms().timerInterval(), 0) << "with no heading yet, only an arrow starts play";
        EXPECT_FALSE(pause().isHidden());
    }
    key(Qt::Key_Up);
    EXPECT_EQ(forms().timerInterval(), 75);
    EXPECT_EQ(game.state.direction, Direction::up);
}

// Every other key goes on to the game as it would with no button up: an arrow turns
// and carries on from the crash cell, any key resumes, and "Game Over" stays shown,
// unpressed, and gives the keys back to the window with its words gone.
TEST_F(QtKeys, OtherKeysReachTheGameAfterACrash)
{
    load();
    random.pushRepeated(keep, 500);
    QSignalSpy clicks(&gameover(), &QPushButton::clicked);
    for (const auto& [passing, heading] : passingKeys) {
        SCOPED_TRACE(QKeySequence(passing).toString().toStdString());
        game.state.heady = 25;
        crash();
        key(passing);
        EXPECT_EQ(game.state.direction, heading);
        EXPECT_EQ(forms().timerInterval(), 75);
        EXPECT_FALSE(gameover().isHidden());
        EXPECT_EQ(focus(), &forms().window());
        EXPECT_EQ(strip(), forms().window().windowTitle());
    }
    EXPECT_EQ(clicks.count(), 0);
}

// Paused after a crash, "Game Over" keeps the keys: its words on the strip stay true.
TEST_F(QtKeys, GameOverKeepsTheFocusWhenPausedAfterACrash)
{
    load();
    crash();
    key(Qt::Key_P);
    EXPECT_FALSE(pause().isHidden());
    EXPECT_EQ(focus(), &gameover());
    EXPECT_EQ(strip(), QStringLiteral("Game Over · Return: new game"));
    scriptLoad(random);
    key(Qt::Key_Return);
    EXPECT_EQ(harness.caption(), "Snake Game: 1 pts.");
    EXPECT_TRUE(pause().isHidden());
}

} // namespace
