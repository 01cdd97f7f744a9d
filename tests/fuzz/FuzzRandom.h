// SPDX-License-Identifier: MIT
// The fuzzer's random values: scripted ones first, then a generator that never runs out.
#pragma once

#include "forms/random.h"

#include <cstdint>
#include <deque>
#include <random>

class WatchedForms;

// How the draws that decide a game's fate fall. A draw made while food is on the
// board is the tick's expiry draw; the luck reads the game's state to spot it, and
// to spot the first food of a load, drawn once the head stands on the start cell.
enum class Luck {
    natural,
    keepFood,      // food never expires while it shows
    dodgeMeals,    // food expires just as the head reaches it, so a board lives long
    startCellFood, // food lasts, and every load puts its first food on the start cell
};

class FuzzRandom : public RandomSource {
public:
    FuzzRandom(const WatchedForms& forms, std::uint32_t seed) : forms(forms), engine(seed) {}

    // The game reseeds from the clock on every load; here one stream runs on.
    void reseed() override {}
    float next() override;

    void script(float value) { scripted.push_back(value); }
    void setLuck(Luck value) { luck = value; }

private:
    float uniform();

    const WatchedForms& forms;
    std::mt19937 engine;
    std::deque<float> scripted;
    Luck luck = Luck::natural;
    int loadSeen = -1;
    int startCellDraws = 0;
};
