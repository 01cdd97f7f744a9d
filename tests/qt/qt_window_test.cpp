// SPDX-License-Identifier: MIT
// The game in a real Qt window: what it draws, where keys go, the timer, reloads.
#include "QtGame.h"

#include "tests/LastMeal.h"

#include "desktop/windowicon.h"
#include "forms/colours.h"
#include "forms/keycodes.h"
#include "qt/WindowSizing.h"
#include "qt/colour.h"

#include <QApplication>
#include <QPixmapCache>
#include <QSignalSpy>

#include <algorithm>
#include <cstdlib>
#include <iterator>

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
    // The key again at every turn of the event loop, faster than any tick, like a
    // key's auto-repeat, until the snake has moved.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QTest::keyPress(forms().window().windowHandle(), Qt::Key_Up);
            return game.state.score > before;
        },
        waitLimit()))
        << "the snake moved while the key was held";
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !forms().window().isActiveWindow(); }, waitLimit()));
    EXPECT_EQ(forms().timerInterval(), 0);
    EXPECT_FALSE(harness.pushButton(Button::pause).isHidden());

    forms().window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forms().window(), waitLimit()));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return forms().timerInterval() == 0; }, waitLimit()));
    EXPECT_FALSE(harness.pushButton(Button::pause).isHidden());
}

TEST_F(QtGame, NewLevelReloadsTheBoardInPlace)
{
    load({26, 25});
    QWidget& window = forms().window();
    const QPoint position = window.pos();
    game.state.direction = Direction::right;
    eatTheLastMeal(game, random);
    QCoreApplication::processEvents(); // whatever the reload left queued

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

// The board's margins are read from the picture, where the walls begin and end on the
// middle row and column: equal each side, to the pixel, within the client above the strip.
TEST_F(QtGame, MaximisedWindowKeepsItsSizeAndCentresTheBoard)
{
    load();
    QWidget& window = forms().window();
    const QSize design = window.size();
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() != design && !forms().resizePending(); }, waitLimit()));
    ASSERT_TRUE(window.windowState() & Qt::WindowMaximized);
    const QSize screen = window.size();
    EXPECT_EQ(forms().scaleWidth(), screen.width());
    const QSize client = forms().deviceClient();
    const int cellSize = static_cast<int>(forms().cell(0).width);
    EXPECT_LE(50 * cellSize, std::min(client.width(), client.height())) << "the board fits";
    EXPECT_GT(50 * (cellSize + 1), std::min(client.width(), client.height())) << "the next board would not";

    const QImage image = window.grab().toImage();
    const auto wall = [&](int x, int y) { return fromQColor(image.pixelColor(x, y)) == colours::wall; };
    int left = 0, right = client.width() - 1, top = 0, bottom = client.height() - 1;
    while (left < right && !wall(left, client.height() / 2))
        ++left;
    while (right > left && !wall(right, client.height() / 2))
        --right;
    while (top < bottom && !wall(client.width() / 2, top))
        ++top;
    while (bottom > top && !wall(client.width() / 2, bottom))
        --bottom;
    EXPECT_EQ(right - left + 1, 50 * cellSize);
    EXPECT_EQ(bottom - top + 1, 50 * cellSize);
    EXPECT_LE(std::abs(left - (client.width() - 1 - right)), 1) << left << " px of black on the left";
    EXPECT_LE(std::abs(top - (client.height() - 1 - bottom)), 1) << top << " px of black at the top";
}

// A client between two boards, more than half a device pixel a cell over the smaller
// one, lays out the smaller: at a scale of 1 a client of 230 pixels makes cells of
// 4.6, which must come down to a board of 200, not up to 250 with its walls off the
// client. Run again at a scale of 1.5 as well.
TEST_F(QtGame, CellsRoundDownToTheBoardThatFits)
{
    // At 1, a client of 235 pixels, 4.7 a cell; at 1.5, 224 pixels, 336 device pixels,
    // 6.72 a cell: either way the board of 4-pixel cells.
    struct AtScale {
        qreal dpr;
        int client, board;
    };
    const AtScale scales[] = {{1, 235, 200}, {1.5, 224, 300}};
    load();
    const qreal dpr = forms().window().devicePixelRatioF();
    const auto at = std::find_if(std::begin(scales), std::end(scales), [&](const AtScale& s) { return s.dpr == dpr; });
    ASSERT_NE(at, std::end(scales)) << "no row for a scale of " << dpr;
    const int board = at->board;
    resizeTo(at->client, at->client);

    EXPECT_EQ(forms().cell(0).width, 4);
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

// A side of the surface a Wayland compositor shows, the window and the frame Qt
// draws around it, 3 pixels a side and a title bar of 30: whole screen pixels at the
// scale, with room inside Qt's frame, each side rounded on its own, for the client,
// and a multiple of 4 where that is whole. Without a frame, a multiple of 4, whole
// at every quarter scale.
TEST(WindowSide, MakesTheSurfaceWholeAroundTheClient)
{
    struct Side {
        int device;
        qreal dpr;
        int before, after, window;
    };
    const Side sides[] = {
        {200, 1, 3, 3, 200},      // 206: the board fills its window at scale 1
        {222, 1, 30, 3, 224},     // 257, as before Qt had its frame
        {250, 1.25, 3, 3, 202},   // 208 is 260, less 4 and 4; 206 would be 257.5
        {278, 1.25, 30, 3, 223},  // 256 is 320, less 38 and 4
        {300, 1.5, 3, 3, 202},    // 206 is 309, less 5 and 5: a column short of the board
        {333, 1.5, 30, 3, 223},   // 256 is 384
        {350, 1.75, 3, 3, 202},   // 208 is 364
        {389, 1.75, 30, 3, 223},  // 256 is 448, less 53 and 5
        {400, 2, 3, 3, 200},      // 206
        {444, 2, 30, 3, 224},     // 257
        {250, 1.25, 0, 0, 200},   // no frame
        {278, 1.25, 0, 0, 224},   // 222.4, up to a multiple of 4
        {222, 1, 0, 0, 224},
    };
    for (const Side& side : sides)
        EXPECT_EQ(surfaceSide(side.device, side.dpr, side.before, side.after), side.window)
            << side.device << " device pixels at " << side.dpr << " in a frame of " << side.before << " and "
            << side.after;
}

} // namespace
