// SPDX-License-Identifier: MIT
// The strip's fonts, its text laid out once per piece, and its painting.
#include "CaptionStrip.h"

#include "forms/design.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QRect>
#include <QTextLayout>

#include <cmath>
#include <string_view>

namespace {

// The widest caption the strip shows whole at the design width: the score of a very
// long game. Digits share one width in the desktop's fonts.
constexpr const char* widestCaption = "Snake Game: 9999999 pts.";
constexpr qreal margin = 3;
constexpr qreal largestPointSize = 10;
constexpr qreal smallestPointSize = 7;
// The pieces a score's captions are made of are few; a caption set from elsewhere
// may bring others, which are forgotten beyond this many.
constexpr std::size_t mostPieces = 32;

const QColor background(40, 40, 40);
const QColor ink(235, 235, 235);

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A caption's pieces are each digit and each run of other characters between them.
qsizetype pieceEnd(QStringView text, qsizetype start)
{
    qsizetype end = start + 1;
    if (!isDigit(text[start]))
        while (end < text.size() && !isDigit(text[end]))
            ++end;
    return end;
}

} // namespace

// The desktop's own font, at the largest size that fits the text into the design
// width. Its size is in points, so it grows with the desktop's scale as the board does.
CaptionStrip::Face::Face(const QString& widest) : text(widest), font(QApplication::font()), metrics(font)
{
    const qreal room = design::clientWidth - 2 * margin;
    for (qreal size = largestPointSize; size >= smallestPointSize; size -= 0.5) {
        font.setPointSizeF(size);
        metrics = QFontMetricsF(font);
        if (metrics.horizontalAdvance(widest) <= room)
            break;
    }
}

// Glyphs are placed from the start of the baseline, as drawText places them.
CaptionStrip::Shaped::Shaped(const QFont& font, const QString& text) : text(text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    runs = layout.glyphRuns();
    for (QGlyphRun& glyphRun : runs) {
        QList<QPointF> placed = glyphRun.positions();
        for (QPointF& p : placed)
            p.ry() -= line.ascent();
        glyphRun.setPositions(placed);
    }
    advance = line.horizontalAdvance();
}

QString CaptionStrip::keyHelpText()
{
    return QCoreApplication::translate("CaptionStrip", "Arrows steer · P pauses · Q quits");
}

QString CaptionStrip::gameOverText()
{
    return QCoreApplication::translate("CaptionStrip", "Game Over · Return: new game");
}

CaptionStrip::CaptionStrip()
    : caption(QString::fromUtf8(widestCaption)),
      lineHeight(static_cast<int>(std::ceil(caption.metrics.height() + 2 * margin))), inkPen(ink)
{
    // Shaped now rather than on the ticks that first show them: the fixed words and
    // every digit.
    advance(caption.text);
    for (const char16_t& digit : std::u16string_view(u"0123456789"))
        piece(QStringView(&digit, 1));
}

// A language's text too long for the smallest size ends in an ellipsis.
CaptionStrip::Fixed::Fixed(const QString& text)
    : face(text), line(face.font, face.metrics.elidedText(face.text, Qt::ElideRight, design::clientWidth - 2 * margin))
{
}

// Its fonts at the sizes tried take a millisecond the window's size does not need,
// so they are made once the window is on its way to the screen, at its first paint.
const CaptionStrip::Fixed& CaptionStrip::keyHelp()
{
    if (!keyHelpMade)
        keyHelpMade.emplace(keyHelpText());
    return *keyHelpMade;
}

const CaptionStrip::Fixed& CaptionStrip::gameOver()
{
    if (!gameOverMade)
        gameOverMade.emplace(gameOverText());
    return *gameOverMade;
}

// Shaping a text costs more than drawing it. A caption is a score between fixed
// words, and its pieces, the words and each digit, are shaped once and put side by
// side: the desktop's fonts have no kerning between digits and their neighbours.
const CaptionStrip::Shaped& CaptionStrip::piece(QStringView text)
{
    for (const Shaped& known : pieces)
        if (known.text == text)
            return known;
    if (pieces.size() == mostPieces)
        pieces.clear();
    return pieces.emplace_back(caption.font, text.toString());
}

qreal CaptionStrip::advance(QStringView text)
{
    qreal x = 0;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = pieceEnd(text, start);
        x += piece(text.sliced(start, end - start)).advance;
        start = end;
    }
    return x;
}

// Puts the text's glyphs together into the buffers, those whose ink may reach the
// given distance from the text's start or beyond: a glyph placed more than a line's
// height before it is left out, as no glyph's ink reaches that far.
void CaptionStrip::gather(QStringView text, qreal from)
{
    batches.clear();
    glyphs.clear();
    positions.clear();
    const qreal reach = caption.metrics.height();
    qreal x = 0;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = pieceEnd(text, start);
        const Shaped& shaped = piece(text.sliced(start, end - start));
        start = end;
        const qreal at = x;
        x += shaped.advance;
        if (x + reach < from)
            continue;
        for (const QGlyphRun& glyphRun : shaped.runs) {
            const QList<quint32> indexes = glyphRun.glyphIndexes();
            const QList<QPointF> placed = glyphRun.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                const QPointF position = placed[i] + QPointF(at, 0);
                if (position.x() + reach < from)
                    continue;
                if (batches.empty() || batches.back().font != glyphRun.rawFont())
                    batches.push_back({glyphRun.rawFont(), glyphs.size()});
                glyphs.push_back(indexes[i]);
                positions.push_back(position);
            }
        }
    }
}

// A score that goes up by one changes its last digit: the pieces two captions share
// from the start stay where they were, and only the rest of the strip is repainted.
// It starts a piece early, so that a changed glyph's ink reaching left of its place
// is repainted too. A text too wide to show whole is elided, and repainted whole.
QRect CaptionStrip::changedArea(const QRect& deviceBox, qreal dpr, QStringView before, QStringView after)
{
    const qreal room = deviceBox.width() / dpr - 2 * margin;
    qreal same = 0;
    qreal previous = 0;
    for (qsizetype start = 0; start < after.size() && start < before.size();) {
        const qsizetype end = pieceEnd(after, start);
        if (end > before.size() || pieceEnd(before, start) != end ||
            before.sliced(start, end - start) != after.sliced(start, end - start))
            break;
        previous = piece(after.sliced(start, end - start)).advance;
        same += previous;
        start = end;
    }
    if (advance(before) > room || advance(after) > room)
        return deviceBox;
    const int left = static_cast<int>(std::floor((margin + same - previous) * dpr));
    return deviceBox.adjusted(left, 0, 0, 0);
}

void CaptionStrip::drawGathered(QPainter& painter, QPointF baseline)
{
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const std::size_t end = i + 1 < batches.size() ? batches[i + 1].first : glyphs.size();
        run.setRawFont(batches[i].font);
        run.setRawData(glyphs.data() + batches[i].first, positions.data() + batches[i].first,
                       static_cast<int>(end - batches[i].first));
        painter.drawGlyphRun(baseline, run);
    }
}

// The strip's background, then the room for its text in logical pixels, on a painter
// scaled to them, so that the text is hinted at the desktop's scale. The painter's
// state is not saved and restored, which costs allocations: the caller puts the
// transform back.
QRectF CaptionStrip::textBox(QPainter& painter, const QRect& deviceBox, qreal dpr) const
{
    painter.fillRect(deviceBox, background);
    painter.scale(dpr, dpr);
    painter.setPen(inkPen);
    return QRectF(QPointF(deviceBox.topLeft()) / dpr, QSizeF(deviceBox.size()) / dpr).adjusted(margin, 0, -margin, 0);
}

// Where drawText centres a line in a box.
QPointF CaptionStrip::baselineIn(const QRectF& box, const QFontMetricsF& metrics)
{
    return {box.left(), box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent()};
}

// A text too wide for the room is left to elidedText, which lays it out again.
void CaptionStrip::paint(QPainter& painter, const QRect& deviceBox, qreal dpr, QStringView text, const QRect& deviceArea)
{
    const QTransform device = painter.transform();
    const QRectF box = textBox(painter, deviceBox, dpr);
    const QPointF baseline = baselineIn(box, caption.metrics);
    if (advance(text) <= box.width()) {
        gather(text, deviceArea.left() / dpr - box.left());
        drawGathered(painter, baseline);
    } else {
        painter.setFont(caption.font);
        painter.drawText(baseline, caption.metrics.elidedText(text.toString(), Qt::ElideRight, box.width()));
    }
    painter.setTransform(device);
}

// A strip narrower than the design width, on a window made smaller than the board
// it was laid out for, shortens the text with an ellipsis rather than cut it.
void CaptionStrip::paintFixed(QPainter& painter, const QRect& deviceBox, qreal dpr, const Fixed& fixed)
{
    const QTransform device = painter.transform();
    const QRectF box = textBox(painter, deviceBox, dpr);
    const QPointF baseline = baselineIn(box, fixed.face.metrics);
    if (fixed.line.advance <= box.width()) {
        for (const QGlyphRun& glyphRun : fixed.line.runs)
            painter.drawGlyphRun(baseline, glyphRun);
    } else {
        painter.setFont(fixed.face.font);
        painter.drawText(baseline, fixed.face.metrics.elidedText(fixed.face.text, Qt::ElideRight, box.width()));
    }
    painter.setTransform(device);
}
