// SPDX-License-Identifier: MIT
// The body: the tail follows the head through the trail ring, holding still to grow.
#include "snakegame.h"

void snakegame::grow()
{
    state.growcount += 1;
    if (state.growcount == rules::growthCycle)
        state.growcount = 0;
    if (state.growcount > rules::growthTicks) {
        state.tailpos += 1;
        if (state.tailpos > rules::trailSlots)
            state.tailpos = 1;
        form.setBlockVisible(state.trail[state.tailpos], false);
    }
}
