// SPDX-License-Identifier: MIT
// Random values a test lays out in advance, so every draw lands where the test says.
#pragma once

#include "forms/forms.h"
#include "forms/random.h"

#include <deque>
#include <initializer_list>

class ScriptedRandom : public RandomSource {
public:
    void reseed() override { ++reseeds; }
    float next() override;

    void push(std::initializer_list<float> values) { script.insert(script.end(), values); }
    // The value that puts a draw on this column (or row) of the board.
    static float on(int coordinate) { return (static_cast<float>(coordinate) - 0.5f) / boardSide; }
    void pushCell(int column, int row) { push({on(column), on(row)}); }
    void pushRepeated(float value, int count) { script.insert(script.end(), count, value); }
    bool exhausted() const { return script.empty(); }
    int reseedCount() const { return reseeds; }

private:
    std::deque<float> script;
    int reseeds = 0;
};
