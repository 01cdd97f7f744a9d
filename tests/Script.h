// SPDX-License-Identifier: MIT
// Scripted random values for a load, and the places on the board tests refer to.
#pragma once

#include "tests/support/ScriptedRandom.h"
#include "forms/forms.h"

#include <utility>
#include <vector>

using Place = std::pair<int, int>; // column, row

inline CellIndex cellOf(Place p)
{
    return static_cast<CellIndex>(p.first + 50 * (p.second - 1));
}

// Fifty obstacles: the inner cells of one row, and the first two of the row below.
inline std::vector<Place> obstacleRow(int row)
{
    std::vector<Place> places;
    for (int column = 2; column <= 49; ++column)
        places.push_back({column, row});
    places.push_back({2, row + 1});
    places.push_back({3, row + 1});
    return places;
}

// Rows 3 and 4, far from the start cell at (25, 25).
inline std::vector<Place> farObstacles()
{
    return obstacleRow(3);
}

inline constexpr Place start{25, 25};
inline constexpr Place farFood{10, 40};
inline constexpr float keep = 0.5f;     // an expiry draw that keeps the food
inline constexpr float expire = 0.0005f; // one that lets it expire

// What a load draws: the obstacles, the first food and the expiry draw of its tick.
inline void scriptLoad(ScriptedRandom& random, const std::vector<Place>& obstacles = farObstacles(),
                       Place food = farFood, float expiry = keep)
{
    for (Place p : obstacles)
        random.pushCell(p.first, p.second);
    random.pushCell(food.first, food.second);
    random.push({expiry});
}

// What a tick whose head eats draws: the food's expiry, then the meal's bonus block.
inline void scriptMeal(ScriptedRandom& random, Place block)
{
    random.push({keep});
    random.pushCell(block.first, block.second);
}
