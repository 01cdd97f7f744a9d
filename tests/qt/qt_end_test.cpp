// SPDX-License-Identifier: MIT
// Quitting the real window: once the program has ended, nothing reaches the game.
#include "QtGame.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST_F(QtGame, NothingReachesTheGameAfterQuitting)
{
    load();
    random.pushRepeated(keep, 500);
    key(Qt::Key_Right);
    harness.pushButton(Button::pause).show(); // so only the end can refuse a click
    key(Qt::Key_Q);
    const auto score = game.state.score;

    key(Qt::Key_Up);
    key(Qt::Key_P);
    QTest::mouseClick(&harness.pushButton(Button::pause), Qt::LeftButton);
    forms().window().resize(400, 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return forms().window().size() == QSize(400, 400); }, waitLimit()))
        << "the resize reached the window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !forms().resizePending(); }, waitLimit()));
    harness.runFor(4 * 75); // four ticks' time, in which nothing may run

    EXPECT_EQ(game.state.direction, Direction::right);
    EXPECT_EQ(game.state.score, score);
    EXPECT_EQ(forms().timerInterval(), 0);
    EXPECT_EQ(forms().cell(0).width, 4) << "the board was not laid out again";
}

} // namespace
