// SPDX-License-Identifier: MIT
// Board painting in whole device pixels.
#include "BoardView.h"

#include "colour.h"
#include "devicePixels.h"

#include "forms/colours.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

BoardView::BoardView(const WidgetModel& model, QWidget* parent) : QWidget(parent), model(model), stripView(this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::setClient(QSize deviceClient)
{
    client = deviceClient;
    placeBoard();
}

// Cells stand on a grid of their own size. Rounding each cell's edges separately
// would make cells at a scale of 1.25 or 1.5 differ by a pixel, so each cell takes a
// whole number of device pixels and sits at its column times that pitch.
int BoardView::devicePitch(float logicalSize, qreal dpr)
{
    return devicePixels(logicalSize, dpr);
}

// Positions are never negative, so adding a half and truncating rounds them: a paint
// places every visible cell, and std::lround is a library call.
QRect BoardView::deviceRect(const WidgetModel::Cell& cell, QPoint origin, qreal dpr)
{
    const int column = static_cast<int>(cell.left / cell.width + 0.5f);
    const int row = static_cast<int>(cell.top / cell.height + 0.5f);
    const QSize pitch(devicePitch(cell.width, dpr), devicePitch(cell.height, dpr));
    return QRect(origin + QPoint(column * pitch.width(), row * pitch.height()), pitch);
}

// From the bottom right cell; while no board is laid out, the client's.
QSize BoardView::boardSize(qreal dpr) const
{
    const WidgetModel::Cell* last = model.exists() ? model.loadedCell(cellSlots - 1) : nullptr;
    if (!last)
        return client;
    const QRect corner = deviceRect(*last, {}, dpr);
    return {corner.right() + 1, corner.bottom() + 1};
}

// A board smaller than the client (maximised, or before a resize settles) is centred.
void BoardView::placeBoard()
{
    const qreal dpr = devicePixelRatioF();
    extent = boardSize(dpr);
    origin = {std::max(0, (client.width() - extent.width()) / 2), std::max(0, (client.height() - extent.height()) / 2)};
    placeStrip();
    update();
}

void BoardView::cellPlaced(CellIndex k)
{
    if (k == cellSlots - 1)
        placeBoard();
    else
        update();
}

// Under the client, as wide as the board, down to the window's bottom edge.
void BoardView::placeStrip()
{
    stripBox = QRect();
    if (model.exists()) {
        const int bottom = static_cast<int>(std::lround(height() * devicePixelRatioF()));
        stripBox = QRect(origin.x(), client.height(), extent.width(), std::max(1, bottom - client.height()));
    }
    stripView.place(stripBox);
}

void BoardView::resizeEvent(QResizeEvent*)
{
    placeStrip();
}

QColor BoardView::shown(Colour game) const
{
    return toQColor(highContrast ? colours::highContrast::shown(game) : game);
}

// Adding a rect again to a region of several rects makes Qt merge them once more, at
// the cost of allocations, so a repeat of the last update is dropped.
void BoardView::updateCell(const WidgetModel::Cell& cell)
{
    const qreal dpr = devicePixelRatioF();
    const QRect rect = logicalRect(deviceRect(cell, origin, dpr), dpr);
    if (rect == lastUpdated)
        return;
    lastUpdated = rect;
    update(rect);
}

void BoardView::paintEvent(QPaintEvent* event)
{
    lastUpdated = QRect();
    QPainter painter(this);
    // Qt 6.4's painter scales no scale below 1 down, and paints logical pixels one to
    // one on the device's there; later ones do.
    const qreal painterRatio = painter.deviceTransform().m11();
    // The strip paints the whole of its box over the board, so a dirty rect that lies
    // in the box is left to it: filling it black first costs a tick about a microsecond.
    for (const QRect& rect : event->region())
        if (!stripBox.contains(deviceArea(rect, painterRatio)))
            painter.fillRect(rect, Qt::black);
    if (!model.exists())
        return;

    const qreal dpr = devicePixelRatioF();
    // From here on, device pixels.
    painter.scale(1 / painterRatio, 1 / painterRatio);
    // Each of the region's rects is taken to the device pixels it covers, and only
    // the cells that meet it are looked at. A cell painted beyond the dirty area is
    // clipped away; the strip paints itself over the board.
    for (const QRect& rect : event->region())
        paintCellsMeeting(painter, deviceArea(rect, dpr), dpr);
}

// The game lays cell k out at row (k - 1) / boardSide and column (k - 1) % boardSide, on the
// template's pitch, so the cells an area meets follow from its edges; a tick's few
// cells are found without visiting the other 2,500. The template itself shows only
// before the first layout.
void BoardView::paintCellsMeeting(QPainter& painter, const QRect& area, qreal dpr)
{
    const auto paintIfMeeting = [&](CellIndex k) {
        const WidgetModel::Cell* cell = model.loadedCell(k);
        if (!cell || !cell->visible)
            return;
        const QRect box = deviceRect(*cell, origin, dpr);
        if (box.intersects(area))
            paintCell(painter, *cell, box);
    };
    paintIfMeeting(0);
    const WidgetModel::Cell& pattern = model.cell(0);
    const int pitchX = devicePitch(pattern.width, dpr);
    const int pitchY = devicePitch(pattern.height, dpr);
    const QRect onGrid = area.translated(-origin);
    if (onGrid.right() < 0 || onGrid.bottom() < 0)
        return;
    const int firstColumn = std::max(0, onGrid.left() / pitchX);
    const int lastColumn = std::min(boardSide - 1, onGrid.right() / pitchX);
    const int firstRow = std::max(0, onGrid.top() / pitchY);
    const int lastRow = std::min(boardSide - 1, onGrid.bottom() / pitchY);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            paintIfMeeting(static_cast<CellIndex>(1 + column + boardSide * row));
}
void BoardView::paintCell(QPainter& painter, const WidgetModel::Cell& cell, const QRect& box)
{
    if (cell.shape == Shape::circle) {
        painter.drawPixmap(box.topLeft(), circle(cell, box.size()));
        return;
    }
    painter.fillRect(box, shown(cell.fill));
    // The outline lies on the fill's own edge pixels, so one of the same colour,
    // the usual case, needs no pen: a pen costs two allocations per cell.
    if (cell.outline != cell.fill) {
        painter.setPen(QPen(shown(cell.outline), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

// An antialiased circle costs more to draw than a cell's fill; the head is one on
// every tick, so it is drawn once for its size and copied.
const QPixmap& BoardView::circle(const WidgetModel::Cell& cell, QSize size)
{
    if (head.pixmap.size() == size && head.fill == cell.fill && head.outline == cell.outline)
        return head.pixmap;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const qreal d = std::min(size.width(), size.height());
    QRectF round(0, 0, d - 1, d - 1);
    round.moveCenter(QRectF(QPointF(), QSizeF(size)).center());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(shown(cell.outline), 0)); // cosmetic: one device pixel
    painter.setBrush(shown(cell.fill));
    painter.drawEllipse(round);
    painter.end();
    head = {QPixmap::fromImage(image), cell.fill, cell.outline};
    return head.pixmap;
}
