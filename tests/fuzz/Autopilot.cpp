// SPDX-License-Identifier: MIT
// The fuzzer's player.
#include "Autopilot.h"

#include "Cells.h"

#include "forms/colours.h"
#include "forms/keycodes.h"

#include <array>

namespace {

struct Step {
    Direction direction;
    std::int16_t key;
    int dx, dy;
};

constexpr std::array<Step, 4> steps{{
    {Direction::left, keys::left, -1, 0},
    {Direction::up, keys::up, 0, -1},
    {Direction::right, keys::right, 1, 0},
    {Direction::down, keys::down, 0, 1},
}};

const Step& stepOf(Direction d)
{
    for (const Step& s : steps)
        if (s.direction == d)
            return s;
    return steps[0];
}

bool reverses(Direction a, Direction b)
{
    const Step& s = stepOf(a);
    const Step& t = stepOf(b);
    return a != Direction::none && b != Direction::none && s.dx == -t.dx && s.dy == -t.dy;
}

std::optional<std::int16_t> turnTo(const GameState& s, Direction d)
{
    if (d == s.direction || reverses(d, s.direction))
        return std::nullopt;
    return stepOf(d).key;
}


// The inner cells, columns and rows 2 to 49, in one closed path: along row 2 to the
// right, down through rows 3 to 49 in a zigzag over columns 3 to 49, and back up
// column 2. Off that area the way leads back into it.
Direction alongCycle(int x, int y)
{
    constexpr int first = 2, last = boardSide - 1;
    if (x < first) return Direction::right;
    if (x > last) return Direction::left;
    if (y < first) return Direction::down;
    if (y > last) return Direction::up;
    if (y == first)
        return x < last ? Direction::right : Direction::down;
    if (x == first)
        return Direction::up;
    const bool leftwards = (y - first - 1) % 2 == 0;
    if (leftwards) {
        if (x > first + 1) return Direction::left;
        return y < last ? Direction::down : Direction::left;
    }
    return x < last ? Direction::right : Direction::down;
}

Direction towards(const GameState& s, int x, int y)
{
    if (x != s.headx)
        return x < s.headx ? Direction::left : Direction::right;
    return y < s.heady ? Direction::up : Direction::down;
}

// Whether a step that way stays on the board, and whether it lands on a free cell or food.
bool onBoard(const GameState& s, Direction d)
{
    const Step& st = stepOf(d);
    const int x = s.headx + st.dx, y = s.heady + st.dy;
    return x >= 1 && x <= boardSide && y >= 1 && y <= boardSide;
}

bool freeAhead(const GameState& s, const WatchedForms& forms, Direction d)
{
    if (!onBoard(s, d))
        return false;
    const Step& st = stepOf(d);
    const auto& c = forms.cell(cellAt(s.headx + st.dx, s.heady + st.dy));
    return !c.visible || c.fill == colours::food;
}

// Across or down towards the food, else straight on, else any turn: the first that is
// free, or with none free the first that stays on the board.
std::optional<std::int16_t> carefully(const GameState& s, const WatchedForms& forms)
{
    const int x = columnOf(s.foodcell), y = rowOf(s.foodcell);
    const Direction across = !s.havefood || x == s.headx ? Direction::none : x < s.headx ? Direction::left : Direction::right;
    const Direction down = !s.havefood || y == s.heady ? Direction::none : y < s.heady ? Direction::up : Direction::down;
    const std::array<Direction, 7> choices{across, down, s.direction, Direction::left,
                                           Direction::up, Direction::right, Direction::down};
    for (const bool needFree : {true, false})
        for (Direction d : choices)
            if (d != Direction::none && !reverses(d, s.direction) && onBoard(s, d) &&
                (!needFree || freeAhead(s, forms, d)))
                return turnTo(s, d);
    return std::nullopt;
}

} // namespace

std::int16_t currentKey(const GameState& s)
{
    return stepOf(s.direction).key;
}

std::optional<std::int16_t> steer(Steering how, const GameState& s, const WatchedForms& forms, std::mt19937& player)
{
    switch (how) {
    case Steering::straight:
        return std::nullopt;
    case Steering::food: {
        if (!s.havefood)
            return std::nullopt;
        const Direction d = towards(s, columnOf(s.foodcell), rowOf(s.foodcell));
        if (!reverses(d, s.direction))
            return turnTo(s, d);
        // Food behind: turn aside first.
        return turnTo(s, s.direction == Direction::left || s.direction == Direction::right ? Direction::up
                                                                                         : Direction::left);
    }
    case Steering::wander:
        if (player() % 8 != 0)
            return std::nullopt;
        return turnTo(s, steps[player() % 4].direction);
    case Steering::cycle:
        return turnTo(s, alongCycle(s.headx, s.heady));
    case Steering::careful:
        return carefully(s, forms);
    }
    return std::nullopt;
}
