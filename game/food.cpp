// SPDX-License-Identifier: MIT
// What the head runs into: food, bonus blocks, walls, obstacles and the body.
#include "snakegame.h"

#include "forms/colours.h"

// Decided once, from the cell as it is now: a meal may replace every cell widget.
void snakegame::hit()
{
    if (!form.blockVisible(state.headcell))
        return;
    if (form.blockBackColor(state.headcell) == colours::food)
        gotfood();
    else
        collide();
}

void snakegame::collide()
{
    form.setButtonVisible(Button::gameover, true);
    form.setTimerInterval(0);
    paint(state.headcell, colours::collision);
}

// Any free cell will do, even the one the head has just entered: it is drawn later.
// On a full board there is no food until a cell comes free.
void snakegame::makefood()
{
    const auto cell = randomHiddenCell(Spare::nothing);
    if (!cell)
        return;
    state.havefood = true;
    state.foodcell = *cell;
    placeOn(state.foodcell, colours::food);
}

void snakegame::toolate()
{
    state.havefood = false;
    form.setBlockVisible(state.foodcell, false);
}

void snakegame::gotfood()
{
    state.havefood = false;
    state.score += rules::mealPoints;
    state.progress += rules::mealPoints;
    writeScore();
    // The eaten cell is still visible here, so the block never lands on it.
    randomblock();
    // Sending the tail back over slots it has already hidden holds it still for five
    // advances: that is how a meal lengthens the snake.
    if (state.tailpos > rules::mealRewind)
        state.tailpos -= rules::mealRewind;
    form.setBlockVisible(state.headcell, false);
    if (state.progress > rules::levelThreshold) {
        if (state.loaded)
            nextlevel();
        else
            levelWaiting = true;
    }
}

void snakegame::randomblock()
{
    if (const auto cell = randomHiddenCell(Spare::nothing))
        placeOn(*cell, colours::bonus);
}
