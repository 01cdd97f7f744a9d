// SPDX-License-Identifier: MIT
// The tick: one step of the snake, the food supply, the score and the trail.
#include "snakegame.h"

#include "forms/colours.h"

void snakegame::Timer1_Timer()
{
    const bool onBoard = movehead();
    state.headcell = cellAt(state.headx, state.heady);

    if (!state.havefood)
        makefood();
    // Drawn on every tick, with or without food, so later draws keep their place.
    const float expiry = random.next();
    if (state.havefood && expiry < rules::expiryChance)
        toolate();

    // A meal may replace the whole board from in here; what follows reads the new one.
    if (onBoard)
        hit();
    else
        collide();
    grow();

    // A cell still visible here is the one the head ran into, or, after a level change,
    // the start cell the new board's own tick has drawn: either stays as it is.
    if (!form.blockVisible(state.headcell)) {
        form.setBlockVisible(state.headcell, true);
        form.setBlockShape(state.headcell, Shape::circle);
        paint(state.headcell, colours::head);
    }
    // On a board's first tick slot 0 names the hidden template, which takes the colour.
    const CellIndex previous = state.trail[state.headpos];
    form.setBlockShape(previous, Shape::rectangle);
    paint(previous, colours::body);

    state.score += 1;
    state.progress += 1;
    writeScore();

    state.headpos += 1;
    if (state.headpos > rules::trailSlots)
        state.headpos = 1;
    state.trail[state.headpos] = state.headcell;
}

// Play resumed after a crash on the border can aim the head off the board. The head
// then stays where it is, and the tick counts the move as a collision.
bool snakegame::movehead()
{
    int column = state.headx;
    int row = state.heady;
    switch (state.direction) {
    case Direction::up: --row; break;
    case Direction::down: ++row; break;
    case Direction::left: --column; break;
    case Direction::right: ++column; break;
    case Direction::none: break;
    }
    if (column < 1 || column > state.gridsize || row < 1 || row > state.gridsize)
        return false;
    state.headx = column;
    state.heady = row;
    return true;
}
