// SPDX-License-Identifier: MIT
// The strip's font, its size, and its painting.
#include "CaptionStrip.h"

#include "display/design.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cmath>

namespace {

// The widest caption the strip shows whole at the design width: the score of a very
// long game. Digits share one width in the desktop's fonts.
constexpr const char* widestCaption = "Snake Game: 9999999 pts.";
constexpr qreal margin = 3;
constexpr qreal largestPointSize = 10;
constexpr qreal smallestPointSize = 7;

const QColor background(40, 40, 40);
const QColor ink(235, 235, 235);

// The desktop's own font, at the largest size that fits the widest caption into the
// design width. Its size is in points, so it grows with the desktop's scale as the
// board does.
QFont captionFont()
{
    QFont font = QApplication::font();
    const QString widest = QString::fromUtf8(widestCaption);
    const qreal room = design::clientWidth - 2 * margin;
    for (qreal size = largestPointSize; size >= smallestPointSize; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetricsF(font).horizontalAdvance(widest) <= room)
            break;
    }
    return font;
}

} // namespace

CaptionStrip::CaptionStrip()
    : font(captionFont()), metrics(font), lineHeight(static_cast<int>(std::ceil(metrics.height() + 2 * margin))),
      inkPen(ink)
{
}

// Eliding lays the text out to measure it, which costs as much as drawing it. The
// characters' own advances cost nothing and differ from the laid-out width only by
// kerning, far less than a character's width, so a text well inside the room is
// drawn as it is; one near the edge is left to elidedText, which keeps it whole if it
// fits.
bool CaptionStrip::fitsClearly(const QString& text, qreal room) const
{
    qreal advances = 0;
    for (const QChar c : text)
        advances += metrics.horizontalAdvance(c);
    return advances + metrics.averageCharWidth() <= room;
}

// The painter's state is not saved and restored, which costs allocations: the strip
// is painted last and leaves the painter's transform as it found it.
void CaptionStrip::paint(QPainter& painter, const QRect& deviceBox, qreal dpr, const QString& text) const
{
    painter.fillRect(deviceBox, background);
    const QTransform device = painter.transform();
    painter.scale(dpr, dpr); // text in logical pixels, so it is hinted at the desktop's scale
    const QRectF box = QRectF(QPointF(deviceBox.topLeft()) / dpr, QSizeF(deviceBox.size()) / dpr).adjusted(margin, 0, -margin, 0);
    painter.setFont(font);
    painter.setPen(inkPen);
    // The baseline where drawText centres a line in a box.
    const QPointF baseline(box.left(), box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent());
    painter.drawText(baseline, fitsClearly(text, box.width()) ? text : metrics.elidedText(text, Qt::ElideRight, box.width()));
    painter.setTransform(device);
}
