// SPDX-License-Identifier: MIT
// Where the game's random values come from.
#pragma once

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Starts a fresh sequence from the time of day.
    virtual void reseed() = 0;
    // A value uniformly distributed in [0, 1), never 1 itself.
    virtual float next() = 0;
};
