// Paints the cells the window keeps: fill, a one-pixel outline, circles for heads.
#pragma once

#include "display/WidgetModel.h"

#include <QWidget>

class BoardView : public QWidget {
public:
    BoardView(const WidgetModel& model, QWidget* parent);

    // Schedules the repaint of just that cell. The game changes a cell's properties
    // one call at a time; the cell joins the dirty region once.
    void updateCell(const WidgetModel::Cell& cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The device pixel ratio is looked up once per paint or update and passed down:
    // asking the widget for it costs more than the arithmetic it feeds.
    static int devicePitch(float logicalSize, qreal dpr);
    static QRect deviceRect(const WidgetModel::Cell& cell, QPoint origin, qreal dpr);
    static QRect logicalRect(QRect device, qreal dpr);
    QPoint deviceOrigin(qreal dpr) const;

    const WidgetModel& model;
    QRect lastUpdated; // since the last paint
};
