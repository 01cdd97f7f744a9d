// Board painting in whole device pixels.
#include "BoardView.h"

#include "colour.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

BoardView::BoardView(const WidgetModel& model, QWidget* parent) : QWidget(parent), model(model)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Cells stand on a grid of their own size. Rounding each cell's edges separately
// would make cells at a scale of 1.25 or 1.5 differ by a pixel, so each cell takes a
// whole number of device pixels and sits at its column times that pitch.
int BoardView::devicePitch(float logicalSize) const
{
    return std::max(1, static_cast<int>(std::floor(logicalSize * devicePixelRatioF())));
}

QRect BoardView::deviceRect(const WidgetModel::Cell& cell, QPoint origin) const
{
    const int column = static_cast<int>(std::lround(cell.left / cell.width));
    const int row = static_cast<int>(std::lround(cell.top / cell.height));
    const QSize pitch(devicePitch(cell.width), devicePitch(cell.height));
    return QRect(origin + QPoint(column * pitch.width(), row * pitch.height()), pitch);
}

// A board smaller than the window (maximised, or before a resize settles) is centred.
QPoint BoardView::deviceOrigin() const
{
    const int last = WidgetModel::cellSlots - 1;
    if (!model.exists() || !model.isLoaded(last))
        return {};
    const QRect corner = deviceRect(model.cell(last), {});
    const qreal dpr = devicePixelRatioF();
    return {std::max(0, (static_cast<int>(width() * dpr) - corner.right() - 1) / 2),
            std::max(0, (static_cast<int>(height() * dpr) - corner.bottom() - 1) / 2)};
}

QRect BoardView::logicalRect(QRect device) const
{
    const qreal dpr = devicePixelRatioF();
    return QRectF(QRectF(device).topLeft() / dpr, QRectF(device).size() / dpr).toAlignedRect();
}

QRect BoardView::logicalRect(const WidgetModel::Cell& cell) const
{
    return logicalRect(deviceRect(cell, deviceOrigin())).adjusted(-1, -1, 1, 1);
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    if (!model.exists())
        return;

    const qreal dpr = devicePixelRatioF();
    painter.scale(1 / dpr, 1 / dpr); // from here on, device pixels
    const QRegion dirty = event->region();
    const QPoint origin = deviceOrigin();
    for (CellIndex k = 0; k < WidgetModel::cellSlots; ++k) {
        if (!model.isLoaded(k))
            continue;
        const WidgetModel::Cell& cell = model.cell(k);
        if (!cell.visible)
            continue;
        const QRect box = deviceRect(cell, origin);
        if (!dirty.intersects(logicalRect(box)))
            continue;
        const QPen outline(toQColor(cell.outline), 0); // cosmetic: one device pixel
        if (cell.shape == Shape::circle) {
            const qreal d = std::min(box.width(), box.height());
            QRectF circle(0, 0, d - 1, d - 1);
            circle.moveCenter(QRectF(box).center());
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(outline);
            painter.setBrush(toQColor(cell.fill));
            painter.drawEllipse(circle);
            painter.setRenderHint(QPainter::Antialiasing, false);
        } else {
            painter.fillRect(box, toQColor(cell.fill));
            painter.setPen(outline);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }
}
