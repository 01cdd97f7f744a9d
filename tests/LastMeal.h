// SPDX-License-Identifier: MIT
// A board's last meal: eaten one meal short of the next level, it brings the next board.
#pragma once

#include "Script.h"

#include "game/snakegame.h"

#include <vector>

// One meal short of the next level, the head heading for food on the next cell: the
// tick eats it, places the meal's bonus block, and lays the next board out from inside
// itself, with these obstacles and its first food far off.
inline void eatTheLastMeal(snakegame& game, ScriptedRandom& random, Place block = {30, 30},
                           const std::vector<Place>& nextObstacles = farObstacles())
{
    game.state.progress = 4950; // the meal's 100 take it past 5000
    scriptMeal(random, block);
    scriptLoad(random, nextObstacles, farFood, keep);
    game.Timer1_Timer();
}
