// SPDX-License-Identifier: MIT
// The game in a real Qt window: what it draws, where keys go, the timer, reloads.
#include "QtGame.h"

#include "board/colours.h"
#include "desktop/windowicon.h"
#include "display/keycodes.h"
#include "display/qt/colour.h"

#include <QApplication>
#include <QPixmapCache>
#include <QSignalSpy>

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST_F(QtGame, DrawsEveryRoleInItsColour)
{
    load();
    resizeTo(600, 600);
    ASSERT_EQ(forms().cell(0).width, 12);
    ASSERT_EQ(forms().deviceClient(), QSize(600, 600));
    game.state.direction = Direction::right;
    tick();

    EXPECT_EQ(colourAt({1, 1}), colours::wall);
    EXPECT_EQ(colourAt({50, 50}), colours::wall);
    EXPECT_EQ(colourAt({2, 3}), colours::obstacle);
    EXPECT_EQ(colourAt(farFood), colours::food);
    EXPECT_EQ(colourAt({26, 25}), colours::head);
    EXPECT_EQ(colourAt({26, 25}, 0, 0), rgb(0, 0, 0)) << "a head is a circle: its box corner shows the background";
    EXPECT_EQ(colourAt(start), colours::body);
    EXPECT_EQ(colourAt(start, 0, 0), colours::body);
    EXPECT_EQ(colourAt({30, 30}), rgb(0, 0, 0)) << "a free cell shows the background";
}

TEST_F(QtGame, KeysReachTheGameWhateverWasClickedLast)
{
    load();
    random.pushRepeated(keep, 500);
    QPushButton& pause = harness.pushButton(Button::pause);
    QPushButton& gameover = harness.pushButton(Button::gameover);
    QSignalSpy pauseClicks(&pause, &QPushButton::clicked);
    QSignalSpy gameoverClicks(&gameover, &QPushButton::clicked);

    key(Qt::Key_Right);
    EXPECT_EQ(game.state.direction, Direction::right);
    key(Qt::Key_P);
    EXPECT_FALSE(pause.isHidden());
    EXPECT_EQ(forms().timerInterval(), 0);

    QTest::mouseClick(&pause, Qt::LeftButton);
    EXPECT_EQ(pauseClicks.count(), 1);
    EXPECT_TRUE(pause.isHidden());
    EXPECT_EQ(forms().timerInterval(), 75);

    key(Qt::Key_P);
    key(Qt::Key_A); // resumes play, clicks nothing
    EXPECT_EQ(forms().timerInterval(), 75);
    key(Qt::Key_Tab);
    key(Qt::Key_Up);
    EXPECT_EQ(game.state.direction, Direction::up);
    EXPECT_EQ(pauseClicks.count(), 1);
    EXPECT_EQ(gameoverClicks.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &forms().window());
}

TEST_F(QtGame, HeldKeyDoesNotHoldBackTheTick)
{
    load();
    random.pushRepeated(keep, 500);
    key(Qt::Key_Up);
    const auto before = game.state.score;
    for (int i = 0; i < 20; ++i) { // faster than any tick, like a key's auto-repeat
        QTest::keyPress(forms().window().windowHandle(), Qt::Key_Up);
        QTest::qWait(20);
    }
    EXPECT_GT(game.state.score, before) << "the snake moved while the key was held";
}

// Switching to another window during play pauses exactly as P does; coming back
// leaves it paused, and any key resumes.
TEST_F(QtGame, LeavingTheWindowPausesPlay)
{
    load();
    random.pushRepeated(keep, 500);
    key(Qt::Key_Right);
    ASSERT_EQ(forms().timerInterval(), 75);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !forms().window().isActiveWindow(); }, 5000));
    EXPECT_EQ(forms().timerInterval(), 0);
    EXPECT_FALSE(harness.pushButton(Button::pause).isHidden());

    forms().window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forms().window()));
    EXPECT_EQ(forms().timerInterval(), 0);
    key(Qt::Key_Space);
    EXPECT_EQ(forms().timerInterval(), 75);
}

TEST_F(QtGame, MinimisingPausesPlay)
{
    load();
    random.pushRepeated(keep, 500);
    key(Qt::Key_Right);
    forms().window().showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return forms().timerInterval() == 0; }, 5000));
    EXPECT_FALSE(harness.pushButton(Button::pause).isHidden());
}

TEST_F(QtGame, NewLevelReloadsTheBoardInPlace)
{
    load({26, 25});
    QWidget& window = forms().window();
    const QPoint position = window.pos();
    game.state.direction = Direction::right;
    game.state.progress = 4950;
    random.push({keep});
    random.pushCell(30, 30);
    scriptLoad(random);
    game.Timer1_Timer();
    QTest::qWait(50);

    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(game.state.progress, 52);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), position);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Snake Game: 103 pts."));
    EXPECT_EQ(QApplication::focusWidget(), &window);
    EXPECT_EQ(forms().timerInterval(), 0);
    EXPECT_EQ(colourAt(start), colours::body);
    EXPECT_EQ(colourAt({30, 30}), rgb(0, 0, 0)) << "the old board's bonus block is gone";
}

TEST_F(QtGame, MaximisedWindowKeepsItsSizeAndCentresTheBoard)
{
    load();
    QWidget& window = forms().window();
    window.showMaximized();
    QTest::qWait(300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !forms().resizePending(); }, 5000));
    ASSERT_TRUE(window.windowState() & Qt::WindowMaximized);
    const QSize screen = window.size();
    EXPECT_EQ(forms().scaleWidth(), screen.width());
    const int cellSize = static_cast<int>(forms().cell(0).width);
    EXPECT_EQ(cellSize, std::min(screen.width(), screen.height()) / 50);
    const QImage image = window.grab().toImage();
    const int left = (screen.width() - 50 * cellSize) / 2;
    const int top = (screen.height() - 50 * cellSize) / 2;
    EXPECT_EQ(fromQColor(image.pixelColor(left + 1, top + 1)), colours::wall);
}

// A client between two boards, more than half a device pixel a cell over the smaller
// one, lays out the smaller: at a scale of 1 a client of 230 pixels makes cells of
// 4.6, which must come down to a board of 200, not up to 250 with its walls off the
// client. Run again at a scale of 1.5 as well.
TEST_F(QtGame, CellsRoundDownToTheBoardThatFits)
{
    load();
    const qreal dpr = forms().window().devicePixelRatioF();
    const int pitch = static_cast<int>(4 * dpr);
    const int board = 50 * pitch;
    const int client = board + 35;
    resizeTo(static_cast<int>(std::ceil(client / dpr)), static_cast<int>(std::ceil(client / dpr)));

    EXPECT_EQ(forms().cell(0).width * dpr, pitch);
    ASSERT_EQ(forms().deviceClient(), QSize(board, board));
    const QImage image = forms().window().grab().toImage();
    ASSERT_EQ(image.width(), board);
    for (const QPoint corner : {QPoint(0, 0), QPoint(board - 1, 0), QPoint(0, board - 1), QPoint(board - 1, board - 1)})
        EXPECT_EQ(fromQColor(image.pixelColor(corner)), colours::wall) << corner.x() << "," << corner.y();
}

// Each cell keeps a whole number of device pixels, so at a scale of 1.5 a 4-pixel
// cell is 6 device pixels wide everywhere rather than alternately 6 and 7, and the
// client is exactly the board.
TEST_F(QtGame, CellsAreUniformAtAFractionalScale)
{
    load();
    if (forms().window().devicePixelRatioF() != 1.5)
        GTEST_SKIP() << "run with QT_SCALE_FACTOR=1.5";
    for (int column = 2; column <= 49; ++column) {
        const CellIndex k = cellOf({column, 10});
        const Colour colour = column % 2 ? rgb(255, 255, 0) : rgb(0, 0, 255);
        forms().setBlockBackColor(k, colour);
        forms().setBlockBorderColor(k, colour);
        forms().setBlockVisible(k, true);
    }
    const QImage image = forms().window().grab().toImage();
    ASSERT_EQ(image.width(), 300);
    ASSERT_EQ(forms().deviceClient(), QSize(300, 300));
    const int y = 9 * 6 + 3;
    std::vector<int> runs{1};
    for (int x = 1; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == image.pixelColor(x - 1, y))
            ++runs.back();
        else
            runs.push_back(1);
    }
    ASSERT_EQ(runs.size(), 50u) << "wall, 48 cells, wall";
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(runs[i], 6) << "run " << i;
}

// Qt's pixmap cache wakes every half minute to age what it holds: the window icon's
// renderings, handed to the window system once, and the style's drawings of a button.
// The window keeps nothing there, so that nothing wakes it while paused.
TEST_F(QtGame, KeepsNothingInThePixmapCache)
{
    load();
    key(Qt::Key_Right);
    key(Qt::Key_P);
    ASSERT_FALSE(harness.pushButton(Button::pause).isHidden());
    forms().window().setWindowIcon(windowIcon());
    forms().window().grab();

    QPixmap rendering(16, 16);
    rendering.fill(Qt::green);
    EXPECT_FALSE(QPixmapCache::insert(QStringLiteral("a rendering"), rendering));
}

} // namespace
