// SPDX-License-Identifier: MIT
// Small pieces every rule uses: addressing cells, painting them, drawing at random.
#include "snakegame.h"

CellIndex snakegame::cellAt(int column, int row) const
{
    return static_cast<CellIndex>(column + state.gridsize * (row - 1));
}

// Computed in double: a value just below 1 must never round up to column 51.
int snakegame::randomCoordinate()
{
    return static_cast<int>(static_cast<double>(random.next()) * state.gridsize) + 1;
}

// Draws cells, column before row, until one is free. A player who resumes after
// every crash keeps one snake growing for as long as they like, until it covers the
// board; with no free cell left there is nothing to draw, and nothing is placed.
std::optional<CellIndex> snakegame::randomHiddenCell(Spare spare)
{
    if (!anyHiddenCell(spare))
        return std::nullopt;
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

bool snakegame::anyHiddenCell(Spare spare) const
{
    const CellIndex spared = spare == Spare::head ? cellAt(state.headx, state.heady) : 0;
    for (CellIndex k = 1; k <= state.gridsize * state.gridsize; ++k)
        if (k != spared && !form.blockVisible(k))
            return true;
    return false;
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
    form.setCaption(ScoreCaption(state.score).text());
}
