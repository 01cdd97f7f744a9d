// A game on the in-memory window with scripted random values, and helpers to play it.
#pragma once

#include "board/colours.h"
#include "display/MemoryForms.h"
#include "display/ScriptedRandom.h"
#include "display/keycodes.h"
#include "game/snakegame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

using Place = std::pair<int, int>; // column, row

inline CellIndex cellOf(Place p)
{
    return static_cast<CellIndex>(p.first + 50 * (p.second - 1));
}

// Fifty obstacles along rows 3 and 4, far from the start cell at (25, 25).
inline std::vector<Place> farObstacles()
{
    std::vector<Place> places;
    for (int column = 2; column <= 49; ++column)
        places.push_back({column, 3});
    places.push_back({2, 4});
    places.push_back({3, 4});
    return places;
}

inline constexpr Place start{25, 25};
inline constexpr Place farFood{10, 40};
inline constexpr float keep = 0.5f;     // an expiry draw that keeps the food
inline constexpr float expire = 0.0005f; // one that lets it expire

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
        for (Place p : obstacles)
            random.pushCell(p.first, p.second);
        random.pushCell(food.first, food.second);
        random.push({expiry});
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
