// SPDX-License-Identifier: MIT
// The fuzzer's random values and its luck.
#include "FuzzRandom.h"

#include "Cells.h"
#include "WatchedForms.h"

#include <algorithm>

// The top 24 bits, as the player's generator makes them: never 1.
float FuzzRandom::uniform()
{
    return static_cast<float>(engine() >> 8) * 0x1p-24f;
}

float FuzzRandom::next()
{
    if (!scripted.empty()) {
        const float value = scripted.front();
        scripted.pop_front();
        return value;
    }
    const GameState& state = forms.watched();
    if (forms.loadsSoFar() != loadSeen) {
        loadSeen = forms.loadsSoFar();
        startCellDraws = 2;
    }
    if (luck == Luck::startCellFood && !state.loaded && state.headcell == startCell && startCellDraws > 0) {
        --startCellDraws;
        return (columnOf(startCell) - 0.5f) / boardSide;
    }
    const float u = uniform();
    if (!state.havefood || luck == Luck::natural)
        return u;
    // Food the tail has hidden would hold back every later meal: let it go.
    if (!forms.cell(state.foodcell).visible || (luck == Luck::dodgeMeals && state.headcell == state.foodcell))
        return 0;
    return std::max(u, rules::expiryChance);
}
