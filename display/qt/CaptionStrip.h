// SPDX-License-Identifier: MIT
// The caption's text on a one-line strip under the board.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

class QPainter;
class QRect;
class QString;

// A title bar at the board's width cuts the caption down to "Snake…", and some show
// no number at all, so the window's frame also carries the caption on a strip of its
// own, below the cells the game lays out.
class CaptionStrip {
public:
    CaptionStrip();

    // In logical pixels: one line of text and its margins.
    int height() const { return lineHeight; }
    const QFont& textFont() const { return font; }

    // The strip over its box in device pixels, on a painter that draws in them; the
    // painter keeps the strip's font and pen.
    void paint(QPainter& painter, const QRect& deviceBox, qreal dpr, const QString& text) const;

private:
    bool fitsClearly(const QString& text, qreal room) const;

    QFont font;
    QFontMetricsF metrics;
    int lineHeight;
    QPen inkPen; // made once: a pen made from a colour at each paint allocates
};
