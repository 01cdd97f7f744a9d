// Paints the cells the window keeps: fill, a one-pixel outline, circles for heads.
#pragma once

#include "display/WidgetModel.h"

#include <QWidget>

class BoardView : public QWidget {
public:
    BoardView(const WidgetModel& model, QWidget* parent);

    // Where a cell lands on screen, in logical pixels; for repainting just that cell.
    QRect logicalRect(const WidgetModel::Cell& cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int devicePitch(float logicalSize) const;
    QPoint deviceOrigin() const;
    QRect deviceRect(const WidgetModel::Cell& cell, QPoint origin) const;
    QRect logicalRect(QRect device) const;

    const WidgetModel& model;
};
