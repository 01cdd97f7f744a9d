// SPDX-License-Identifier: MIT
// Paints the cells the window keeps (fill, a one-pixel outline, circles for heads),
// and places the caption's strip under them.
#pragma once

#include "StripView.h"

#include "forms/WidgetModel.h"

#include <QPixmap>
#include <QWidget>

// Covers the whole window and paints in device pixels, so the board's last row and
// column fall on whole pixels at any scale.
class BoardView : public QWidget {
public:
    BoardView(const WidgetModel& model, QWidget* parent);

    // The client area the game lays out for, in device pixels, from the top left;
    // the strip lies under it.
    void setClient(QSize deviceClient);
    StripView& strip() { return stripView; }
    // Every role in the high-contrast palette from now on.
    void useHighContrast() { highContrast = true; }

    // Schedules the repaint of just that cell, which now looks as given. The game
    // changes a cell's properties one call at a time; the cell joins the dirty region
    // once.
    void updateCell(const WidgetModel::Cell& cell);
    // A cell moved or took another size: the whole board is repainted, and placed
    // again once the last cell tells where the board ends.
    void cellPlaced(CellIndex k);
    // A board was loaded or unloaded: placed from its cells and repainted whole.
    void placeBoard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The device pixel ratio is looked up once per paint or update and passed down:
    // asking the widget for it costs more than the arithmetic it feeds.
    static int devicePitch(float logicalSize, qreal dpr);
    static QRect deviceRect(const WidgetModel::Cell& cell, QPoint origin, qreal dpr);
    QSize boardSize(qreal dpr) const;
    void placeStrip();
    QColor shown(Colour game) const;
    void paintCellsMeeting(QPainter& painter, const QRect& deviceArea, qreal dpr);
    void paintCell(QPainter& painter, const WidgetModel::Cell& cell, const QRect& box);
    const QPixmap& circle(const WidgetModel::Cell& cell, QSize size);

    const WidgetModel& model;
    StripView stripView;
    QSize client;
    // Where the board stands and how far it reaches, in device pixels, as placed from
    // its cells when they last moved.
    QPoint origin;
    QSize extent;
    QRect stripBox; // in device pixels; empty while there is no board
    QRect lastUpdated; // since the last paint
    bool highContrast = false;
    // A head drawn once for its size and colours, as it looks on the black board.
    struct Circle {
        QPixmap pixmap;
        Colour fill = 0, outline = 0;
    } head;
};
