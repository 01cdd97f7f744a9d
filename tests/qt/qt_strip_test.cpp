// SPDX-License-Identifier: MIT
// The caption's strip under the board, the key help it shows before play, and the
// size every new board starts at.
#include "QtGame.h"

#include "tests/LastMeal.h"

#include "forms/colours.h"
#include "qt/CaptionStrip.h"
#include "qt/StripView.h"
#include "qt/colour.h"
#include "forms/keycodes.h"
#include "game/snakegame.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

const QString keyHelp = QString::fromUtf8("Arrows steer · P pauses · Q quits");

// A strip of that size with the text drawn by plain drawText, centred in the room
// between the margins: what the strip's own layout must come to.
QImage drawnStrip(QSize size, const QFont& font, const QString& text)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 40, 40));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(235, 235, 235));
    painter.drawText(QRectF(3, 0, size.width() - 6, size.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// Counts the strip's paint events.
struct StripPaints : QObject {
    explicit StripPaints(StripView& view) : view(view) { view.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().intersects(view.rect()))
            ++count;
        return false;
    }
    StripView& view;
    int count = 0;
};

class QtStrip : public QtGame {
protected:
    // The strip as the window shows it, and as it would show the title bar's text.
    QImage shownStrip()
    {
        const QImage window = forms().window().grab().toImage();
        const QRect strip(QPoint(0, forms().deviceClient().height()), window.size() - QSize(0, forms().deviceClient().height()));
        return window.copy(strip);
    }
    QImage stripFor(const QString& text) { return drawnStrip(shownStrip().size(), CaptionStrip().textFont(), text); }
    QImage keyHelpStrip() { return drawnStrip(shownStrip().size(), CaptionStrip().keyHelpFont(), keyHelp); }

    // With food put right ahead of the head where a board starts it, the tick eats the
    // board's last meal and lays out the next level's board.
    void reachTheNextLevel()
    {
        game.state.direction = Direction::right;
        forms().setBlockBackColor(cellOf({26, 25}), colours::food);
        forms().setBlockVisible(cellOf({26, 25}), true);
        game.state.havefood = true;
        eatTheLastMeal(game, random);
    }
};

TEST_F(QtStrip, ShowsTheCaptionAtEveryTickAndRepaintsOnlyWhenItChanges)
{
    load();
    if (forms().window().devicePixelRatioF() != 1)
        GTEST_SKIP() << "the reference strip is painted at a scale of 1";
    steer();
    for (int i = 0; i < 5; ++i) {
        tick();
        QCoreApplication::processEvents();
        const QString title = forms().window().windowTitle();
        ASSERT_EQ(shownStrip(), stripFor(title)) << title.toStdString();
        EXPECT_NE(shownStrip(), stripFor(QStringLiteral("Snake Game: 0 pts.")));
    }

    StripPaints paints(stripView()); // counted from here on without grabs, which paint too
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
    steer();
    const QString widest = QStringLiteral("Snake Game: 9999999 pts.");
    forms().setCaption(widest.toStdString());
    QCoreApplication::processEvents();
    const QImage shown = shownStrip();
    QImage wide(2 * shown.width(), shown.height(), QImage::Format_RGB32);
    QPainter painter(&wide);
    CaptionStrip().paint(painter, wide.rect(), 1, widest, wide.rect());
    painter.end();
    EXPECT_EQ(shown, wide.copy(0, 0, shown.width(), shown.height()));
    const QImage beyond = wide.copy(shown.width() - 1, 0, shown.width() + 1, shown.height());
    QImage blank(beyond.size(), QImage::Format_RGB32);
    blank.fill(beyond.pixel(beyond.width() - 1, 0));
    EXPECT_EQ(beyond, blank) << "no text past the design width";
}

// Until the first arrow of a board the strip shows the key help, P included; from
// then on the caption. A new game and a new level bring the key help back, and the
// title bar shows the caption all along.
TEST_F(QtStrip, ShowsTheKeyHelpUntilTheFirstArrowOfEveryBoard)
{
    load();
    if (forms().window().devicePixelRatioF() != 1)
        GTEST_SKIP() << "the reference strip is painted at a scale of 1";
    const auto showsKeyHelp = [&](const char* when) {
        QCoreApplication::processEvents();
        const QString title = forms().window().windowTitle();
        EXPECT_TRUE(title.startsWith(QStringLiteral("Snake Game:"))) << when << ": " << title.toStdString();
        EXPECT_EQ(shownStrip(), keyHelpStrip()) << when;
        EXPECT_NE(shownStrip(), stripFor(title)) << when;
    };
    const auto showsCaption = [&](const char* when) {
        QCoreApplication::processEvents();
        const QString title = forms().window().windowTitle();
        EXPECT_EQ(shownStrip(), stripFor(title)) << when << ": " << title.toStdString();
        EXPECT_NE(shownStrip(), keyHelpStrip()) << when;
    };

    showsKeyHelp("a new window");
    key(Qt::Key_P);
    showsKeyHelp("after P");
    steer();
    showsCaption("from the first arrow");
    tick();
    showsCaption("a tick later");

    scriptLoad(random);
    game.gameover_Click();
    showsKeyHelp("a new game");
    steer();
    showsCaption("the new game's first arrow");

    reachTheNextLevel();
    ASSERT_EQ(game.state.progress, 52) << "the level changed";
    showsKeyHelp("a new level");
}

// The key help and the widest caption keep inside the strip's margin at the design
// width at every scale: drawn on a strip twice as wide, they leave everything from
// the margin on blank, and the strip of the design width shows them the same.
TEST_F(QtStrip, KeyHelpAndCaptionFitAtEveryScale)
{
    CaptionStrip strip;
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        const QSize design(static_cast<int>(200 * scale), static_cast<int>(std::ceil(strip.height() * scale)));
        const auto painted = [&](int width, bool keyHelpShown) {
            QImage image(width, design.height(), QImage::Format_RGB32);
            QPainter painter(&image);
            if (keyHelpShown)
                strip.paintKeyHelp(painter, image.rect(), scale);
            else
                strip.paint(painter, image.rect(), scale, QStringLiteral("Snake Game: 9999999 pts."), image.rect());
            return image;
        };
        for (const bool keyHelpShown : {true, false}) {
            const std::string what = (keyHelpShown ? "key help at " : "caption at ") + std::to_string(scale);
            const QImage wide = painted(2 * design.width(), keyHelpShown);
            const int margin = static_cast<int>(3 * scale);
            const QImage beyond = wide.copy(QRect(QPoint(design.width() - margin, 0), wide.rect().bottomRight()));
            QImage blank(beyond.size(), QImage::Format_RGB32);
            blank.fill(beyond.pixel(beyond.width() - 1, 0));
            EXPECT_EQ(beyond, blank) << what << ": ink in the margin or past it";
            EXPECT_EQ(painted(design.width(), keyHelpShown), wide.copy(QRect(QPoint(), design))) << what;
        }
    }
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
        strip.paint(painter, image.rect(), 1, text, image.rect());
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

// After a crash, until play runs again, the strip says what Return does now in the
// caption's place, while the title bar keeps the caption; an arrow brings it back.
TEST_F(QtStrip, ShowsWhatReturnDoesAfterACrashUntilPlayRuns)
{
    load();
    if (forms().window().devicePixelRatioF() != 1)
        GTEST_SKIP() << "the reference strip is painted at a scale of 1";
    crash();
    QCoreApplication::processEvents();
    const QString words = QString::fromUtf8("Game Over · Return: new game");
    EXPECT_EQ(shownStrip(), drawnStrip(shownStrip().size(), CaptionStrip().gameOverFont(), words));
    EXPECT_EQ(forms().window().windowTitle(), QStringLiteral("Snake Game: 2 pts."));
    key(Qt::Key_Down);
    forms().setTimerInterval(0);
    EXPECT_EQ(stripView().text(), words) << "stopped again";
    key(Qt::Key_Down);
    EXPECT_EQ(stripView().text(), forms().window().windowTitle()) << "in play";
}

// A strip narrower than the design width, on a window dragged smaller than its board,
// ends the key help in an ellipsis where plain drawText of it would be cut off.
TEST_F(QtStrip, KeyHelpTooWideForTheStripEndsInAnEllipsis)
{
    CaptionStrip strip;
    const QFontMetricsF metrics(strip.keyHelpFont());
    for (const int width : {200, 120, 60}) {
        const QSize size(width, strip.height());
        QImage shown(size, QImage::Format_RGB32);
        QPainter painter(&shown);
        strip.paintKeyHelp(painter, shown.rect(), 1);
        painter.end();
        const QString elided = metrics.elidedText(keyHelp, Qt::ElideRight, width - 2 * 3);
        EXPECT_EQ(elided.endsWith(QChar(0x2026)), width < 200) << width;
        EXPECT_EQ(shown, drawnStrip(size, strip.keyHelpFont(), elided)) << width;
    }
}

// From a bigger window, a new game and a new level both start at the design size.
TEST_F(QtStrip, EveryNewBoardStartsAtTheDesignSize)
{
    load();
    const QSize design = forms().window().size();
    const auto enlarge = [&] {
        resizeTo(550, 550);
        ASSERT_EQ(forms().cell(0).width, 11);
    };

    enlarge();
    scriptLoad(random);
    game.gameover_Click();
    EXPECT_EQ(forms().window().size(), design) << "after Game Over";
    EXPECT_EQ(forms().cell(0).width, 4);

    enlarge();
    reachTheNextLevel();
    EXPECT_EQ(game.state.progress, 52) << "the level changed";
    EXPECT_EQ(forms().window().size(), design) << "after a level change";
    EXPECT_EQ(forms().cell(0).width, 4);
}

} // namespace
