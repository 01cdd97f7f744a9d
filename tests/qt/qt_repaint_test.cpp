// SPDX-License-Identifier: MIT
// What a tick repaints: only the cells it changed, seen in the board's paint events
// and in the pixels on screen, which grab() would repaint whole and so cannot show;
// and that what those repaints leave on screen is what a whole repaint shows.
#include "QtGame.h"

#include "forms/colours.h"

#include <QBackingStore>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Collects the region of every paint event the board receives.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

class QtRepaint : public QtGame {
protected:
    void SetUp() override
    {
        // The scaled run must really be scaled, or it would only repeat the run at 1.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
            ASSERT_EQ(window().devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        }
        load();
        board = window().childAt(1, 1); // a wall cell: the board, with no button over it
        ASSERT_NE(board, nullptr);
        board->installEventFilter(&recorder);
        ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(start) == colours::head; }, waitLimit()));
    }

    QWidget& window() { return forms().window(); }

    // A tick's changes, once the event loop has painted them, and anything painted
    // later than those. The clock is stopped and no resize waits to settle, so no
    // timer of the window's can bring a paint after that.
    void tickAndPaint()
    {
        recorder.painted = QRegion();
        recorder.paints = 0;
        tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.paints > 0; }, waitLimit()));
        paintWaiting();
        ASSERT_EQ(forms().timerInterval(), 0);
        ASSERT_FALSE(forms().resizePending()) << "the tick started a resize";
    }

    // Delivers what the window has queued, then repaints a mark at once: a repaint
    // paints everything waiting with it, so a second, late paint of anything else is
    // recorded here. The mark lies in the corner wall, which no tick changes, and is
    // left out of what was recorded.
    void paintWaiting()
    {
        QCoreApplication::processEvents();
        const QRect mark = logicalBox({1, 1});
        board->repaint(mark);
        recorder.painted -= mark;
    }

    // Everything under the client the game lays out for, where the strip lies.
    QRect stripArea()
    {
        const int top = static_cast<int>(std::floor(forms().scaleHeight()));
        return QRect(0, top, window().width(), window().height() - top);
    }

    // A cell's box in logical pixels, rounded outwards from its whole device pixels.
    QRect logicalBox(Place p)
    {
        const qreal dpr = window().devicePixelRatioF();
        const int pitch = static_cast<int>(std::floor(forms().cell(0).width * dpr));
        const QRectF device((p.first - 1) * pitch, (p.second - 1) * pitch, pitch, pitch);
        return QRectF(device.topLeft() / dpr, device.size() / dpr).toAlignedRect();
    }

    // What the window's paints have left for the screen, in device pixels, read from
    // its backing store without repainting. (The offscreen platform's grabWindow gives
    // a picture of the window's logical size at scales other than 1.)
    QImage shownImage()
    {
        const auto* store = dynamic_cast<const QImage*>(window().backingStore()->paintDevice());
        return store ? store->convertToFormat(QImage::Format_RGB32) : QImage();
    }

    // The colour the screen shows at a cell's centre, read without repainting.
    Colour onScreen(Place p)
    {
        const QImage image = shownImage();
        const qreal dpr = window().devicePixelRatioF();
        const int pitch = static_cast<int>(std::floor(forms().cell(0).width * dpr));
        return fromQColor(image.pixelColor((p.first - 1) * pitch + pitch / 2, (p.second - 1) * pitch + pitch / 2));
    }

    // After every tick the screen, read without repainting, shows what grab(), which
    // repaints the whole window, shows: every change reached the screen, the strip's
    // text included, and nothing else was touched. The scores change the caption in its
    // last digit, carry into the digits before it, and make it longer.
    void expectScreenIsAWholeRepaint()
    {
        // The first arrow, so that the strip turns from the key help to the score.
        steer();
        paintWaiting();
        expectShownIsWhole(forms().caption() + " in place of the key help, before a tick");
        for (const int score : {98, 1108}) {
            game.state.score = score;
            for (int i = 0; i < 3; ++i) {
                tickAndPaint();
                expectShownIsWhole(forms().caption());
            }
        }
    }

    void expectShownIsWhole(const std::string& caption)
    {
        const QImage shown = shownImage();
        const QImage whole = window().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), whole.size());
        int differing = 0;
        QPoint first;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != whole.pixel(x, y) && differing++ == 0)
                    first = {x, y};
        EXPECT_EQ(differing, 0) << "with \"" << caption << "\" the screen differs from a whole repaint in "
                                << differing << " device pixels, the first at " << first.x() << ", " << first.y();
    }

    PaintRecorder recorder;
    QWidget* board = nullptr;
};

TEST_F(QtRepaint, TickRepaintsOnlyTheCellsItChanged)
{
    game.state.direction = Direction::right;
    tickAndPaint();

    const Place head{26, 25};
    for (Place changed : {start, head})
        EXPECT_TRUE((QRegion(logicalBox(changed)) - recorder.painted).isEmpty())
            << "cell " << changed.first << ", " << changed.second << " was not repainted whole";
    // Nothing else but the caption's strip under the board, which shows the new score;
    // a pixel round each cell is room for rounding, never a third cell's width.
    const QRegion expected = QRegion(logicalBox(start).adjusted(-1, -1, 1, 1)) +
                             logicalBox(head).adjusted(-1, -1, 1, 1) + stripArea();
    const QRect stray = (recorder.painted - expected).boundingRect();
    EXPECT_TRUE(stray.isEmpty()) << "also repainted " << stray.width() << " x " << stray.height()
                                 << " logical pixels at " << stray.x() << ", " << stray.y();

    EXPECT_EQ(onScreen(head), colours::head);
    EXPECT_EQ(onScreen(start), colours::body);
}

TEST_F(QtRepaint, CellsLeftAloneAreNotRepainted)
{
    game.state.direction = Direction::right;
    tickAndPaint();
    tickAndPaint();

    // The neighbours' margins may reach a cell's edge, never its centre.
    EXPECT_FALSE(recorder.painted.contains(logicalBox(start).center())) << "the body cell did not change this tick";
    EXPECT_FALSE(recorder.painted.intersects(logicalBox(farFood)));
    EXPECT_EQ(onScreen({27, 25}), colours::head);
    EXPECT_EQ(onScreen({26, 25}), colours::body);
}

TEST_F(QtRepaint, ScreenShowsAWholeRepaintAtTheDesignSize)
{
    expectScreenIsAWholeRepaint();
}

// Maximised, the window keeps the screen's size and the board stands centred in it.
TEST_F(QtRepaint, ScreenShowsAWholeRepaintOfACentredBoard)
{
    const QSize designClient = forms().deviceClient();
    window().showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return forms().deviceClient() != designClient && !forms().resizePending(); },
                                waitLimit()));
    paintWaiting();
    const QSize client = forms().deviceClient();
    ASSERT_NE(client.width(), client.height()) << "the board is not centred in a client of " << client.width() << " x "
                                               << client.height();
    expectScreenIsAWholeRepaint();
}

} // namespace
