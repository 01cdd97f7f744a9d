// Small pieces every rule uses: addressing cells, painting them, drawing at random.
#include "snakegame.h"

std::string scoreCaption(std::int64_t score)
{
    return "Snake Game: " + std::to_string(score) + " pts.";
}

CellIndex snakegame::cellAt(int column, int row) const
{
    return static_cast<CellIndex>(column + state.gridsize * (row - 1));
}

// Computed in double: a value just below 1 must never round up to column 51.
int snakegame::randomCoordinate()
{
    return static_cast<int>(static_cast<double>(random.next()) * state.gridsize) + 1;
}

// Draws cells, column before row, until one is free. A full board never occurs in
// play: walls, obstacles and one bonus block per meal leave most cells free.
CellIndex snakegame::randomHiddenCell(Spare spare)
{
    for (;;) {
        const int column = randomCoordinate();
        const int row = randomCoordinate();
        const CellIndex k = cellAt(column, row);
        if (spare == Spare::head && column == state.headx && row == state.heady)
            continue;
        if (!form.blockVisible(k))
            return k;
    }
}

void snakegame::paint(CellIndex k, Colour colour)
{
    form.setBlockBackColor(k, colour);
    form.setBlockBorderColor(k, colour);
}

void snakegame::placeOn(CellIndex k, Colour colour)
{
    paint(k, colour);
    form.setBlockVisible(k, true);
}

void snakegame::writeScore()
{
    form.setCaption(scoreCaption(state.score));
}
