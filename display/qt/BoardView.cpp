// Board painting in whole device pixels.
#include "BoardView.h"

#include "colour.h"
#include "devicePixels.h"

#include <QPaintEvent>
#include <QPainter>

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
int BoardView::devicePitch(float logicalSize) const
{
    return devicePixels(logicalSize, devicePixelRatioF());
}

QRect BoardView::deviceRect(const WidgetModel::Cell& cell, QPoint origin) const
{
    const int column = static_cast<int>(std::lround(cell.left / cell.width));
    const int row = static_cast<int>(std::lround(cell.top / cell.height));
    const QSize pitch(devicePitch(cell.width), devicePitch(cell.height));
    return QRect(origin + QPoint(column * pitch.width(), row * pitch.height()), pitch);
}

// From the bottom right cell; while no board is laid out, the client's.
QSize BoardView::boardSize() const
{
    const int last = WidgetModel::cellSlots - 1;
    if (!model.exists() || !model.isLoaded(last))
        return client;
    const QRect corner = deviceRect(model.cell(last), {});
    return {corner.right() + 1, corner.bottom() + 1};
}

// A board smaller than the client (maximised, or before a resize settles) is centred.
QPoint BoardView::deviceOrigin() const
{
    const QSize board = boardSize();
    return {std::max(0, (client.width() - board.width()) / 2), std::max(0, (client.height() - board.height()) / 2)};
}

// Under the client, as wide as the board, down to the window's bottom edge.
QRect BoardView::deviceStrip() const
{
    const int bottom = static_cast<int>(std::lround(height() * devicePixelRatioF()));
    return QRect(deviceOrigin().x(), client.height(), boardSize().width(), std::max(1, bottom - client.height()));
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

QRect BoardView::stripArea() const
{
    return logicalRect(deviceStrip());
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
    const QRect stripBox = deviceStrip();
    if (dirty.intersects(logicalRect(stripBox)))
        strip.paint(painter, stripBox, dpr, QString::fromStdString(model.caption()));
}
