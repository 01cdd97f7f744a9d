// SPDX-License-Identifier: MIT
// The player's random generator.
#include "ClockRandom.h"

#include <ctime>

void ClockRandom::reseed()
{
    if (fixed) {
        seed(*fixed);
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    seed(static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
}

// Built from the top 24 bits, which a float holds exactly: the result is a multiple
// of 2^-24 below 1. The standard float distributions can round up to 1.0, which
// would put a drawn column or row one past the board.
float ClockRandom::toUnit(std::uint32_t output)
{
    return static_cast<float>(output >> 8) * 0x1p-24f;
}

float ClockRandom::next()
{
    return toUnit(engine());
}
