// SPDX-License-Identifier: MIT
// A game on the in-memory window with scripted random values, and helpers to play it.
#pragma once

#include "Script.h"

#include "forms/colours.h"
#include "tests/support/MemoryForms.h"
#include "forms/keycodes.h"
#include "game/snakegame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

// Steers round the square with corners (15, 15) and (35, 35): from the start cell it
// goes up to row 15 first. The loop is 80 cells, room for a long snake.
inline std::int16_t squareCourse(Place head, Direction heading)
{
    if (heading == Direction::none)
        return keys::up;
    if (heading == Direction::up && head.second == 15)
        return keys::right;
    if (heading == Direction::right && head.first == 35)
        return keys::down;
    if (heading == Direction::down && head.second == 35)
        return keys::left;
    if (heading == Direction::left && head.first == 15)
        return keys::up;
    return 0;
}

class GameFixture : public ::testing::Test {
public:
    GameFixture() { forms.connect(game); }

    // Scripts what a load draws (obstacles, first food, expiry) and loads the window.
    void load(const std::vector<Place>& obstacles = farObstacles(), Place food = farFood, float expiry = keep)
    {
        scriptLoad(obstacles, food, expiry);
        forms.show();
    }

    void scriptLoad(const std::vector<Place>& obstacles = farObstacles(), Place food = farFood, float expiry = keep)
    {
        ::scriptLoad(random, obstacles, food, expiry);
    }

    // One tick, scripted in the order the tick draws: new food when there is none,
    // the expiry draw, then the bonus block attempts when the head eats.
    void step(std::optional<Place> food, float expiry, std::initializer_list<Place> bonusDraws = {})
    {
        if (food)
            random.pushCell(food->first, food->second);
        random.push({expiry});
        for (Place p : bonusDraws)
            random.pushCell(p.first, p.second);
        game.Timer1_Timer();
    }

    void tick(float expiry = keep) { step(std::nullopt, expiry); }
    void tickPlacingFood(Place food, float expiry = keep) { step(food, expiry); }
    void tickEating(std::initializer_list<Place> bonusDraws) { step(std::nullopt, keep, bonusDraws); }

    void press(std::int16_t key) { forms.pressKey(key); }

    // One tick along the square course; new food, when due, goes to farFood.
    void tickAlongSquare(std::initializer_list<Place> bonusDraws = {})
    {
        if (const std::int16_t key = squareCourse(head(), game.state.direction))
            press(key);
        step(game.state.havefood ? std::nullopt : std::optional<Place>(farFood), keep, bonusDraws);
    }

    const MemoryForms::Cell& cell(Place p) const { return forms.cell(cellOf(p)); }
    Place head() const { return {game.state.headx, game.state.heady}; }

    int visibleCells() const
    {
        int count = 0;
        for (CellIndex k = 1; k <= 2500; ++k)
            count += forms.cell(k).visible ? 1 : 0;
        return count;
    }

    int visibleCellsOf(Colour colour) const
    {
        int count = 0;
        for (CellIndex k = 1; k <= 2500; ++k)
            count += forms.cell(k).visible && forms.cell(k).fill == colour ? 1 : 0;
        return count;
    }

    // The snake on screen: body cells plus the head.
    int snakeLength() const { return visibleCellsOf(colours::body) + visibleCellsOf(colours::head); }

    MemoryForms forms;
    ScriptedRandom random;
    snakegame game{forms, random};
};
