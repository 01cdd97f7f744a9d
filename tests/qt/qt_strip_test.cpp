// SPDX-License-Identifier: MIT
// The caption's strip under the board, and the size every new board starts at.
#include "QtHarness.h"

#include "tests/Script.h"

#include "board/colours.h"
#include "display/qt/BoardView.h"
#include "display/qt/CaptionStrip.h"
#include "display/qt/colour.h"
#include "game/snakegame.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Counts the board's paint events that reach the strip.
struct StripPaints : QObject {
    explicit StripPaints(BoardView& view) : view(view) { view.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().intersects(view.stripArea()))
            ++count;
        return false;
    }
    BoardView& view;
    int count = 0;
};

class QtStrip : public ::testing::Test {
protected:
    QtStrip() { harness.connect(game); }

    void load()
    {
        scriptLoad(random);
        forms().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forms().window()));
    }

    void tick()
    {
        random.push({keep});
        game.Timer1_Timer();
    }

    BoardView& view() { return *forms().window().findChild<BoardView*>(); }

    // The strip as the window shows it, and as it would show the title bar's text.
    QImage shownStrip()
    {
        const QImage window = forms().window().grab().toImage();
        const QRect strip(QPoint(0, forms().deviceClient().height()), window.size() - QSize(0, forms().deviceClient().height()));
        return window.copy(strip);
    }
    QImage stripFor(const QString& text)
    {
        QImage image(shownStrip().size(), QImage::Format_RGB32);
        QPainter painter(&image);
        CaptionStrip().paint(painter, image.rect(), 1, text);
        return image;
    }

    QtForms& forms() { return harness.window; }

    QtHarness harness;
    ScriptedRandom random;
    snakegame game{harness.window, random};
};

TEST_F(QtStrip, ShowsTheCaptionAtEveryTickAndRepaintsOnlyWhenItChanges)
{
    load();
    if (forms().window().devicePixelRatioF() != 1)
        GTEST_SKIP() << "the reference strip is painted at a scale of 1";
    game.state.direction = Direction::right;
    for (int i = 0; i < 5; ++i) {
        tick();
        QCoreApplication::processEvents();
        const QString title = forms().window().windowTitle();
        ASSERT_EQ(shownStrip(), stripFor(title)) << title.toStdString();
        EXPECT_NE(shownStrip(), stripFor(QStringLiteral("Snake Game: 0 pts.")));
    }

    StripPaints paints(view()); // counted from here on without grabs, which paint too
    for (int i = 0; i < 5; ++i) {
        tick();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(paints.count, 5);
    forms().setBlockBackColor(cellOf({30, 30}), colours::food);
    forms().setBlockVisible(cellOf({30, 30}), true);
    forms().setCaption(forms().caption());
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 5) << "a cell and an unchanged caption leave the strip alone";

    const QImage window = forms().window().grab().toImage();
    EXPECT_EQ(fromQColor(window.pixelColor(100, 199)), colours::wall) << "the strip leaves the bottom wall uncovered";
}

// The widest caption fits whole into the strip at the design width: the strip shows
// what a strip twice as wide shows of it, and that has no text past the design width.
TEST_F(QtStrip, ShowsALongGamesScoreWhole)
{
    load();
    if (forms().window().devicePixelRatioF() != 1)
        GTEST_SKIP() << "the reference strip is painted at a scale of 1";
    const QString widest = QStringLiteral("Snake Game: 9999999 pts.");
    forms().setCaption(widest.toStdString());
    QCoreApplication::processEvents();
    const QImage shown = shownStrip();
    QImage wide(2 * shown.width(), shown.height(), QImage::Format_RGB32);
    QPainter painter(&wide);
    CaptionStrip().paint(painter, wide.rect(), 1, widest);
    painter.end();
    EXPECT_EQ(shown, wide.copy(0, 0, shown.width(), shown.height()));
    const QImage beyond = wide.copy(shown.width() - 1, 0, shown.width() + 1, shown.height());
    QImage blank(beyond.size(), QImage::Format_RGB32);
    blank.fill(beyond.pixel(beyond.width() - 1, 0));
    EXPECT_EQ(beyond, blank) << "no text past the design width";
}

// A text too wide for the strip ends in an ellipsis within the strip's margin, where
// one that fits is drawn whole: each is compared with the same text on a strip twice
// as wide.
TEST_F(QtStrip, ElidesOnlyATextTooWideForTheStrip)
{
    CaptionStrip strip;
    const auto painted = [&](int width, const QString& text) {
        QImage image(width, strip.height(), QImage::Format_RGB32);
        QPainter painter(&image);
        strip.paint(painter, image.rect(), 1, text);
        return image;
    };
    // The longest text that fits the room between the margins, and one a dot longer:
    // the nearest either side of the edge.
    const QFontMetricsF metrics(strip.textFont());
    QString fitting = QStringLiteral("Snake Game: 9999999 pts.");
    while (metrics.horizontalAdvance(fitting + QLatin1Char('.')) <= 200 - 2 * 3)
        fitting += QLatin1Char('.');
    const QString tooWide = fitting + QLatin1Char('.');
    const std::pair<QString, bool> cases[] = {{QStringLiteral("Snake Game: 1 pts."), false}, {fitting, false}, {tooWide, true}};
    for (const auto& [text, elided] : cases) {
        const QImage shown = painted(200, text);
        EXPECT_EQ(shown != painted(400, text).copy(shown.rect()), elided) << text.toStdString();
        const QImage margin = shown.copy(shown.width() - 3, 0, 3, shown.height());
        QImage blank(margin.size(), QImage::Format_RGB32);
        blank.fill(shown.pixel(shown.width() - 1, 0));
        EXPECT_EQ(margin, blank) << text.toStdString() << ": nothing is drawn into the strip's margin";
    }
}

// From a bigger window, a new game and a new level both start at the design size.
TEST_F(QtStrip, EveryNewBoardStartsAtTheDesignSize)
{
    load();
    const QSize design = forms().window().size();
    const auto enlarge = [&] {
        const int strip = design.height() - design.width();
        forms().window().resize(550, 550 + strip);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !forms().resizePending(); }, 5000));
        ASSERT_EQ(forms().cell(0).width, 11);
    };

    enlarge();
    scriptLoad(random);
    game.gameover_Click();
    EXPECT_EQ(forms().window().size(), design) << "after Game Over";
    EXPECT_EQ(forms().cell(0).width, 4);

    enlarge();
    game.state.direction = Direction::right;
    game.state.progress = 4950;
    forms().setBlockBackColor(cellOf({26, 25}), colours::food);
    forms().setBlockVisible(cellOf({26, 25}), true);
    game.state.havefood = true;
    random.push({keep});
    random.pushCell(30, 30);
    scriptLoad(random);
    game.Timer1_Timer();
    EXPECT_EQ(game.state.progress, 52) << "the level changed";
    EXPECT_EQ(forms().window().size(), design) << "after a level change";
    EXPECT_EQ(forms().cell(0).width, 4);
}

} // namespace
