// SPDX-License-Identifier: MIT
// The floor's board: cells filled and outlined, the head a circle, three cells
// repainted per tick.
#include "FloorWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr QRgb wall = qRgb(255, 0, 0);
constexpr QRgb obstacle = qRgb(50, 50, 0);
constexpr QRgb headColour = qRgb(0, 150, 100);
constexpr QRgb bodyColour = qRgb(0, 255, 0);

} // namespace

FloorWindow::FloorWindow()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(side * cellPixels, side * cellPixels);
    for (int i = 0; i < side; ++i) {
        cells[i] = cells[(side - 1) * side + i] = wall;
        cells[i * side] = cells[i * side + side - 1] = wall;
    }
    // Fifty obstacles spread over the inner board, away from the snake's loop.
    for (int i = 0; i < 50; ++i)
        cells[(3 + i % 10) * side + 3 + (i * 7) % 44] = obstacle;
    trail.fill(row * side + column);
    cells[trail[0]] = headColour;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(75);
    connect(&timer, &QTimer::timeout, this, [this] { tick(); });
    setWindowTitle(QStringLiteral("Floor: 0 ticks"));
}

QRect FloorWindow::cellRect(int cell)
{
    return {(cell % side) * cellPixels, (cell / side) * cellPixels, cellPixels, cellPixels};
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
    column = (column - 1 + stepX + inner) % inner + 1;
    row = (row - 1 + stepY + inner) % inner + 1;
    setCell(trail[headSlot], bodyColour);
    headSlot = (headSlot + 1) % length;
    setCell(trail[headSlot], 0);
    trail[headSlot] = row * side + column;
    setCell(trail[headSlot], headColour);
    ++ticks;
    setWindowTitle(QStringLiteral("Floor: ") + QString::number(ticks) + QStringLiteral(" ticks"));
}

void FloorWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    for (int cell = 0; cell < side * side; ++cell) {
        const QRect box = cellRect(cell);
        if (cells[cell] == 0 || !event->region().intersects(box))
            continue;
        const QColor colour = QColor::fromRgb(cells[cell]);
        const QPen outline(colour, 0);
        if (cells[cell] == headColour) {
            QRectF circle(0, 0, cellPixels - 1, cellPixels - 1);
            circle.moveCenter(QRectF(box).center());
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(outline);
            painter.setBrush(colour);
            painter.drawEllipse(circle);
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else {
            painter.fillRect(box, colour);
            painter.setPen(outline);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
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
    if (!timer.isActive())
        timer.start();
}
