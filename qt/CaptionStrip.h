// SPDX-License-Identifier: MIT
// The caption's text on a one-line strip under the board, or the key help before play.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPen>
#include <QRawFont>
#include <QString>

#include <optional>
#include <vector>

class QPainter;
class QRect;

// A title bar at the board's width cuts the caption down to "Snake…", and some show
// no number at all, so the window's frame also carries the caption on a strip of its
// own, below the cells the game lays out.
class CaptionStrip {
public:
    CaptionStrip();

    // In logical pixels: one line of the caption's text and its margins.
    int height() const { return lineHeight; }
    const QFont& textFont() const { return caption.font; }
    const QFont& keyHelpFont() { return keyHelp().face.font; }
    const QFont& gameOverFont() { return gameOver().face.font; }
    static QString keyHelpText();
    static QString gameOverText();

    // The strip over its box in device pixels, on a painter that draws in them, where
    // it meets the area being repainted; the painter keeps the strip's pen.
    void paint(QPainter& painter, const QRect& deviceBox, qreal dpr, QStringView text, const QRect& deviceArea);
    // The part of the strip's box that changes when the text does, in device pixels.
    QRect changedArea(const QRect& deviceBox, qreal dpr, QStringView before, QStringView after);
    void paintKeyHelp(QPainter& painter, const QRect& deviceBox, qreal dpr) { paintFixed(painter, deviceBox, dpr, keyHelp()); }
    void paintGameOver(QPainter& painter, const QRect& deviceBox, qreal dpr) { paintFixed(painter, deviceBox, dpr, gameOver()); }

private:
    // A font at the largest size at which a text fits the design width, with the
    // metrics that place a line of it.
    struct Face {
        explicit Face(const QString& widest);
        QString text;
        QFont font;
        QFontMetricsF metrics;
    };
    // A text shaped once: its glyphs from the baseline's start, and how far it reaches.
    struct Shaped {
        Shaped(const QFont& font, const QString& text);
        QString text;
        QList<QGlyphRun> runs;
        qreal advance;
    };

    const Shaped& piece(QStringView text);
    qreal advance(QStringView text);
    void gather(QStringView text, qreal from);
    void drawGathered(QPainter& painter, QPointF baseline);
    QRectF textBox(QPainter& painter, const QRect& deviceBox, qreal dpr) const;
    static QPointF baselineIn(const QRectF& box, const QFontMetricsF& metrics);

    // A fixed text's own face and line (the key help, the words after a crash), made
    // when it is first drawn.
    struct Fixed {
        explicit Fixed(const QString& text);
        Face face;
        Shaped line;
    };
    const Fixed& keyHelp();
    const Fixed& gameOver();
    void paintFixed(QPainter& painter, const QRect& deviceBox, qreal dpr, const Fixed& fixed);

    Face caption;
    int lineHeight;
    std::optional<Fixed> keyHelpMade;
    std::optional<Fixed> gameOverMade;
    QPen inkPen; // made once: a pen made from a colour at each paint allocates

    // The caption's pieces met so far, and a line put together from them. The buffers
    // keep their room from tick to tick, so that drawing allocates nothing of its own.
    std::vector<Shaped> pieces;
    struct Batch {
        QRawFont font;
        std::size_t first;
    };
    std::vector<Batch> batches;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
    QGlyphRun run;
};
