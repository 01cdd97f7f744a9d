// The floor's board: only the cells a tick changes are painted, each a plain fill,
// the head a circle drawn once; the strip's text drawn afresh on every tick.
#include "FloorWindow.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Each board cell stores one of these values, and paintEvent picks its drawing by comparing
// against them. qRgb sets the alpha byte, so none of them can equal the plain 0 that marks a free
// cell.
constexpr QRgb wall = qRgb(255, 0, 0);
constexpr QRgb obstacle = qRgb(50, 50, 0);
constexpr QRgb headColour = qRgb(0, 150, 100);
constexpr QRgb bodyColour = qRgb(0, 255, 0);
constexpr QRgb stripColour = qRgb(40, 40, 40);
constexpr QRgb inkColour = qRgb(235, 235, 235);
constexpr qreal margin = 3;

} // namespace

FloorWindow::FloorWindow(bool withStrip) : withStrip(withStrip)
{
    // Qt then leaves the old pixels in place before a paint, so paintEvent has to cover the whole
    // area asked for, which its first black fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (withStrip) {
        font.setPointSizeF(10);
        const QFontMetricsF metrics(font);
        // Rounded up so that the text and both margins fit: a text height of 15.5 needs 21.5 and
        // gets 22. The baseline then shares the spare 6.5 equally above and below the text.
        stripHeight = static_cast<int>(std::ceil(metrics.height() + 2 * margin));
        baseline = boardPixels + (stripHeight - metrics.height()) / 2 + metrics.ascent();
    }
    resize(boardPixels, boardPixels + stripHeight);
    for (int i = 0; i < side; ++i) {
        cells[i] = cells[(side - 1) * side + i] = wall;
        cells[i * side] = cells[i * side + side - 1] = wall;
    }
    // Fifty obstacles spread over the inner board, away from the snake's loop.
    for (int i = 0; i < 50; ++i)
        cells[(3 + i % 10) * side + 3 + (i * 7) % 44] = obstacle;
    // Every slot starts on the head's cell, so the first ticks just clear that cell again and the
    // snake grows to its full length with no special case.
    trail.fill(row * side + column);
    cells[trail[0]] = headColour;

    QImage image(cellPixels, cellPixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(headColour), 0));
    painter.setBrush(QColor::fromRgb(headColour));
    painter.drawEllipse(QRectF(0.5, 0.5, cellPixels - 1, cellPixels - 1));
    painter.end();
    head = QPixmap::fromImage(image);

    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(75);
    connect(&timer, &QTimer::timeout, this, [this] { tick(); });
    setWindowTitle(caption());
}

QRect FloorWindow::cellRect(int cell)
{
    // Cells are numbered row by row: 1275 is row 25, column 25, so its square starts at pixel
    // (100, 100).
    return {(cell % side) * cellPixels, (cell / side) * cellPixels, cellPixels, cellPixels};
}

QString FloorWindow::caption() const
{
    return QStringLiteral("Snake Game: ") + QString::number(ticks) + QStringLiteral(" pts.");
}

void FloorWindow::setCell(int cell, QRgb colour)
{
    cells[cell] = colour;
    update(cellRect(cell));
}

// The snake wraps round inside the walls and runs through anything: the floor has no
// rules, only the drawing a tick needs.
void FloorWindow::tick()
{
    const int inner = side - 2;
    // The result stays within 1 to 48, off the walls: a step right from 48 gives (47 + 1 + 48) %
    // 48 + 1 = 1. Adding inner keeps a step left from 1 out of negative remainders, and it lands
    // on 48.
    column = (column - 1 + stepX + inner) % inner + 1;
    row = (row - 1 + stepY + inner) % inner + 1;
    setCell(trail[headSlot], bodyColour);
    headSlot = (headSlot + 1) % length;
    // The slot after the head's is the oldest, the tail. It is cleared before the new head is set,
    // so a head entering the cell the tail leaves is not wiped out.
    setCell(trail[headSlot], 0);
    trail[headSlot] = row * side + column;
    setCell(trail[headSlot], headColour);
    ++ticks;
    setWindowTitle(caption());
    if (withStrip)
        update(0, boardPixels, boardPixels, stripHeight);
}

void FloorWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    for (const QRect& rect : event->region()) {
        const QRect board = rect & QRect(0, 0, boardPixels, boardPixels);
        if (board.isEmpty())
            continue;
        // bottom() and right() name the last pixel inside, so a cell covering 100 to 103 gives 25
        // at both ends and its neighbours are not drawn.
        for (int r = board.top() / cellPixels; r <= board.bottom() / cellPixels; ++r) {
            for (int c = board.left() / cellPixels; c <= board.right() / cellPixels; ++c) {
                const QRgb colour = cells[r * side + c];
                if (colour == headColour)
                    painter.drawPixmap(cellRect(r * side + c).topLeft(), head);
                else if (colour != 0)
                    painter.fillRect(cellRect(r * side + c), QColor::fromRgb(colour));
            }
        }
    }
    if (withStrip && event->rect().bottom() >= boardPixels) {
        painter.fillRect(0, boardPixels, boardPixels, stripHeight, QColor::fromRgb(stripColour));
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(inkColour));
        painter.drawText(QPointF(margin, baseline), windowTitle());
    }
}

// The game's keys: arrows steer, any key but P starts, P pauses, X and Q quit.
void FloorWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: stepX = -1; stepY = 0; break;
    case Qt::Key_Right: stepX = 1; stepY = 0; break;
    case Qt::Key_Up: stepX = 0; stepY = -1; break;
    case Qt::Key_Down: stepX = 0; stepY = 1; break;
    case Qt::Key_P: timer.stop(); return;
    case Qt::Key_Q:
    case Qt::Key_X: QCoreApplication::quit(); return;
    default: break;
    }
    // Starting a running timer would begin its 75 ms anew, so a held key's repeats would put off
    // the next tick.
    if (!timer.isActive())
        timer.start();
}
