// SPDX-License-Identifier: MIT
// The floor the game is measured against: the least a Qt Widgets program does to
// show a 50 x 50 board of 4-pixel cells, move a snake on it every 75 ms and write the
// count in its title.
#pragma once

#include <QTimer>
#include <QWidget>

#include <array>

class FloorWindow : public QWidget {
public:
    FloorWindow();

    // One step: the head moves on, the tail leaves, the title changes.
    void tick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int side = 50;
    static constexpr int cellPixels = 4;
    static constexpr int length = 12;

    static QRect cellRect(int cell);
    void setCell(int cell, QRgb colour);

    std::array<QRgb, side * side> cells{}; // 0 is a free, black cell
    std::array<int, length> trail{}; // a ring of cells, the head at headSlot
    int headSlot = 0;
    int column = side / 2, row = side / 2;
    int stepX = 1, stepY = 0; // heading right until a key says otherwise
    qint64 ticks = 0;
    QTimer timer;
};
