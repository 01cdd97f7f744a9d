// SPDX-License-Identifier: MIT
// The player's random generator, seeded with the time of day in seconds.
#pragma once

#include "random.h"

#include <cstdint>
#include <random>

class ClockRandom : public RandomSource {
public:
    explicit ClockRandom(std::uint32_t seed = 0) : engine(seed) {}

    void reseed() override;
    float next() override;
    void seed(std::uint32_t value) { engine.seed(value); }

private:
    std::mt19937 engine;
};
