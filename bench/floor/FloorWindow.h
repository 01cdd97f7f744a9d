// The floor the game is measured against: the least a Qt Widgets program does to
// show the game's window as it plays, a 50 x 50 board of 4-pixel cells with a snake
// moving on it every 75 ms, the score in its title, and the same text on a strip
// under the board.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>

class FloorWindow : public QWidget {
public:
    // Without the strip, it shows what the strip costs.
    explicit FloorWindow(bool withStrip = true);

    // One step: the head moves on, the tail leaves, the title and the strip change.
    void tick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int side = 50;
    static constexpr int cellPixels = 4;
    static constexpr int boardPixels = side * cellPixels;
    static constexpr int length = 12;

    static QRect cellRect(int cell);
    void setCell(int cell, QRgb colour);
    QString caption() const;

    std::array<QRgb, side * side> cells{}; // 0 is a free, black cell
    std::array<int, length> trail{}; // a ring of cells, the head at headSlot
    int headSlot = 0;
    int column = side / 2, row = side / 2;
    int stepX = 1, stepY = 0; // heading right until a key says otherwise
    qint64 ticks = 0;
    QTimer timer;
    QPixmap head;
    bool withStrip;
    QFont font;
    int stripHeight = 0;
    qreal baseline = 0;
};
