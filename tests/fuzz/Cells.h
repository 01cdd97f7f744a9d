// SPDX-License-Identifier: MIT
// Where cells are on the 50 x 50 board, for the fuzzer's player and model.
#pragma once

#include "game/GameState.h"

inline constexpr CellIndex cellAt(int column, int row)
{
    return static_cast<CellIndex>(column + boardSide * (row - 1));
}

inline constexpr int columnOf(CellIndex k) { return (k - 1) % boardSide + 1; }
inline constexpr int rowOf(CellIndex k) { return (k - 1) / boardSide + 1; }

inline constexpr CellIndex startCell = cellAt(boardSide / 2, boardSide / 2);
