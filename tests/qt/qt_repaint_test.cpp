// What a tick repaints: only the cells it changed, seen in the board's paint events
// and in the pixels on screen, which grab() would repaint whole and so cannot show.
#include "QtGame.h"

#include "board/colours.h"

#include <QPaintEvent>
#include <QScreen>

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
        ASSERT_TRUE(QTest::qWaitFor([&] { return onScreen(start) == colours::head; }));
    }

    QWidget& window() { return forms().window(); }

    // A tick's changes, once the event loop has painted them.
    void tickAndPaint()
    {
        recorder.painted = QRegion();
        recorder.paints = 0;
        tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.paints > 0; }));
        QTest::qWait(20); // a second, late paint of anything else would show here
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

    // The colour the screen shows at a cell's centre, read without repainting.
    Colour onScreen(Place p)
    {
        const QImage image = window().screen()->grabWindow(window().winId()).toImage();
        const qreal dpr = window().devicePixelRatioF();
        const int pitch = static_cast<int>(std::floor(forms().cell(0).width * dpr));
        return fromQColor(image.pixelColor((p.first - 1) * pitch + pitch / 2, (p.second - 1) * pitch + pitch / 2));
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

} // namespace
