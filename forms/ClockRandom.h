// SPDX-License-Identifier: MIT
// The player's random generator, seeded with the time of day in seconds, or with
// the player's own number.
#pragma once

#include "random.h"

#include <cstdint>
#include <optional>
#include <random>

class ClockRandom : public RandomSource {
public:
    explicit ClockRandom(std::uint32_t seed = 0) : engine(seed) {}

    void reseed() override;
    float next() override;
    // The value in [0, 1) that one output of the engine stands for.
    static float toUnit(std::uint32_t output);
    void seed(std::uint32_t value) { engine.seed(value); }
    // From now on every reseed starts again from this number instead of the clock,
    // so every board is laid out, and its food falls, as the first one was.
    void fixSeed(std::uint32_t value) { fixed = value; }

private:
    // The standard defines mt19937's every output for a given seed, and next() maps
    // them itself: the distributions of the standard library differ between its
    // versions, which would give a seed other boards on another release.
    std::mt19937 engine;
    std::optional<std::uint32_t> fixed;
};
