// SPDX-License-Identifier: MIT
// Every game field that the cell widgets do not hold, and the game's fixed numbers.
#pragma once

#include "forms/forms.h"

#include <array>
#include <cstdint>

namespace rules {

inline constexpr int tickMilliseconds = 75;
inline constexpr int cellsPerObstacle = 50; // a board of 2500 cells has 50 obstacles
inline constexpr float expiryChance = 0.001f;
inline constexpr int growthCycle = 250;
inline constexpr int growthTicks = 10; // the tail holds for the first ticks of each cycle
inline constexpr int trailSlots = 5000;
inline constexpr int mealPoints = 100;
inline constexpr int mealRewind = 5;
inline constexpr std::int32_t levelThreshold = 5000;

} // namespace rules

enum class Direction { none, up, down, left, right };

struct GameState {
    Direction direction = Direction::none;
    int headx = 0;
    int heady = 0;
    int speed = 0;
    CellIndex headcell = 0;
    std::int16_t gridsize = 0;
    float cellwidth = 0;
    float cellheight = 0;
    CellIndex foodcell = 0;
    int growcount = 0;
    int tailpos = 0;
    int headpos = 0;
    std::array<CellIndex, rules::trailSlots + 1> trail{}; // slot 0 is never written
    bool havefood = false;
    bool newgame = false;
    bool loaded = false;
    std::int64_t score = 0;
    std::int32_t progress = 0;
};
