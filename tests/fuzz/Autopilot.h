// SPDX-License-Identifier: MIT
// The fuzzer's player: which arrow key to press before a tick, if any.
#pragma once

#include "WatchedForms.h"
#include "game/GameState.h"

#include <cstdint>
#include <optional>
#include <random>

enum class Steering {
    straight, // no turns: into the next wall
    food,     // the shortest way to the food
    wander,   // now and then a turn at random
    cycle,    // one round trip over every inner cell, so the snake can grow to fill the board
    careful,  // towards the food over free cells where there is a choice
};

std::optional<std::int16_t> steer(Steering how, const GameState& s, const WatchedForms& forms, std::mt19937& player);

// The arrow key of the heading the snake already has, or Left with none.
std::int16_t currentKey(const GameState& s);
