// SPDX-License-Identifier: MIT
// Paints the cells the window keeps (fill, a one-pixel outline, circles for heads)
// and the caption's strip under them, or the key help until play starts.
#pragma once

#include "CaptionStrip.h"

#include "forms/WidgetModel.h"

#include <QPixmap>
#include <QString>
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
    // Every role in the high-contrast palette from now on.
    void useHighContrast() { highContrast = true; }

    // Schedules the repaint of just that cell. The game changes a cell's properties
    // one call at a time; the cell joins the dirty region once.
    void updateCell(const WidgetModel::Cell& cell);
    // Where the strip lands on screen in logical pixels; for repainting just that.
    QRect stripArea() const;
    // What the strip shows: the caption, repainted from where it changes, or the key
    // help in its place.
    void setCaption(const QString& text);
    void showKeyHelp(bool shown);
    bool showsKeyHelp() const { return keyHelpShown; }
    // After a crash, until play runs again: what a key does now, in the caption's place.
    void showGameOverWords(bool shown);
    // The text the strip shows now, whole.
    QString stripText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The device pixel ratio is looked up once per paint or update and passed down:
    // asking the widget for it costs more than the arithmetic it feeds.
    static int devicePitch(float logicalSize, qreal dpr);
    static QRect deviceRect(const WidgetModel::Cell& cell, QPoint origin, qreal dpr);
    static QRect logicalRect(QRect device, qreal dpr);
    static QRect deviceArea(QRect logical, qreal dpr);
    QSize boardSize(qreal dpr) const;
    QPoint deviceOrigin(qreal dpr) const;
    QRect deviceStrip(qreal dpr) const;
    QColor shown(Colour game) const;
    void paintCellsMeeting(QPainter& painter, const QRect& deviceArea, QPoint origin, qreal dpr);
    void paintCell(QPainter& painter, const WidgetModel::Cell& cell, const QRect& box);
    const QPixmap& circle(const WidgetModel::Cell& cell, QSize size);

    const WidgetModel& model;
    CaptionStrip strip;
    QSize client;
    QRect lastUpdated; // since the last paint
    bool highContrast = false;
    QString caption;
    bool keyHelpShown = false;
    bool gameOverWordsShown = false;
    // A head drawn once for its size and colours, as it looks on the black board.
    struct Circle {
        QPixmap pixmap;
        Colour fill = 0, outline = 0;
    } head;
};
