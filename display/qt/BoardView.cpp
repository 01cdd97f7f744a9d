// SPDX-License-Identifier: MIT
// Board painting in whole device pixels.
#include "BoardView.h"

#include "colour.h"
#include "devicePixels.h"

#include "board/colours.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

BoardView::BoardView(const WidgetModel& model, QWidget* parent) : QWidget(parent), model(model)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::setClient(QSize deviceClient)
{
    client = deviceClient;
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
    const WidgetModel::Cell* last = model.exists() ? model.loadedCell(WidgetModel::cellSlots - 1) : nullptr;
    if (!last)
        return client;
    const QRect corner = deviceRect(*last, {}, dpr);
    return {corner.right() + 1, corner.bottom() + 1};
}

// A board smaller than the client (maximised, or before a resize settles) is centred.
QPoint BoardView::deviceOrigin(qreal dpr) const
{
    const QSize board = boardSize(dpr);
    return {std::max(0, (client.width() - board.width()) / 2), std::max(0, (client.height() - board.height()) / 2)};
}

// Under the client, as wide as the board, down to the window's bottom edge.
QRect BoardView::deviceStrip(qreal dpr) const
{
    const int bottom = static_cast<int>(std::lround(height() * dpr));
    return QRect(deviceOrigin(dpr).x(), client.height(), boardSize(dpr).width(), std::max(1, bottom - client.height()));
}

QRect BoardView::logicalRect(QRect device, qreal dpr)
{
    return QRectF(QRectF(device).topLeft() / dpr, QRectF(device).size() / dpr).toAlignedRect();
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
    const QRect rect = logicalRect(deviceRect(cell, deviceOrigin(dpr), dpr), dpr);
    if (rect == lastUpdated)
        return;
    lastUpdated = rect;
    update(rect);
}

QRect BoardView::stripArea() const
{
    const qreal dpr = devicePixelRatioF();
    return logicalRect(deviceStrip(dpr), dpr);
}

void BoardView::paintEvent(QPaintEvent* event)
{
    lastUpdated = QRect();
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    if (!model.exists())
        return;

    const qreal dpr = devicePixelRatioF();
    painter.scale(1 / dpr, 1 / dpr); // from here on, device pixels
    const QRegion dirty = event->region();
    const QPoint origin = deviceOrigin(dpr);
    // A tick dirties a few cells, so the region's few rects are taken to device pixels
    // once, a pixel wider all round, and every cell is tested against them in whole
    // pixels. A cell painted beyond the dirty area is clipped away.
    QVarLengthArray<QRect, 8> dirtyDevice;
    for (const QRect& rect : dirty)
        dirtyDevice.append(
            QRectF(QPointF(rect.topLeft()) * dpr, QSizeF(rect.size()) * dpr).toAlignedRect().adjusted(-1, -1, 1, 1));
    const auto isDirty = [&](const QRect& box) {
        return std::any_of(dirtyDevice.begin(), dirtyDevice.end(), [&](const QRect& r) { return r.intersects(box); });
    };
    for (const auto& slot : model.allCells()) {
        if (!slot || !slot->visible)
            continue;
        const WidgetModel::Cell& cell = *slot;
        const QRect box = deviceRect(cell, origin, dpr);
        if (!isDirty(box))
            continue;
        if (cell.shape == Shape::circle) {
            const qreal d = std::min(box.width(), box.height());
            QRectF circle(0, 0, d - 1, d - 1);
            circle.moveCenter(QRectF(box).center());
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(shown(cell.outline), 0)); // cosmetic: one device pixel
            painter.setBrush(shown(cell.fill));
            painter.drawEllipse(circle);
            painter.setRenderHint(QPainter::Antialiasing, false);
            continue;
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
    const QRect stripBox = deviceStrip(dpr);
    if (dirty.intersects(logicalRect(stripBox, dpr)))
        strip.paint(painter, stripBox, dpr, QString::fromStdString(model.caption()));
}
