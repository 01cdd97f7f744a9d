// Paints the cells the window keeps (fill, a one-pixel outline, circles for heads)
// and the caption's strip under them.
#pragma once

#include "CaptionStrip.h"

#include "display/WidgetModel.h"

#include <QWidget>

// Covers the whole window and paints in device pixels, so the board's last row and
// column and the strip's edge fall on whole pixels at any scale.
class BoardView : public QWidget {
public:
    BoardView(const WidgetModel& model, QWidget* parent);

    // The client area the game lays out for, in device pixels, from the top left;
    // the strip lies under it.
    void setClient(QSize deviceClient);
    int stripHeight() const { return strip.height(); }

    // Where a cell, or the strip, lands on screen in logical pixels; for repainting
    // just that.
    QRect logicalRect(const WidgetModel::Cell& cell) const;
    QRect stripArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int devicePitch(float logicalSize) const;
    QPoint deviceOrigin() const;
    QSize boardSize() const;
    QRect deviceRect(const WidgetModel::Cell& cell, QPoint origin) const;
    QRect deviceStrip() const;
    QRect logicalRect(QRect device) const;

    const WidgetModel& model;
    CaptionStrip strip;
    QSize client;
};
