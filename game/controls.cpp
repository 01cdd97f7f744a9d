// SPDX-License-Identifier: MIT
// The player's controls: the keyboard, the two buttons, and the move to a new board.
#include "snakegame.h"

#include "forms/keycodes.h"

// Compared with the heading already asked for, not the one the snake last moved in:
// two quick presses between ticks can turn it back onto its own neck.
void snakegame::Form_KeyDown(std::int16_t keycode, int)
{
    if (state.direction != Direction::down && keycode == keys::up)
        state.direction = Direction::up;
    if (state.direction != Direction::up && keycode == keys::down)
        state.direction = Direction::down;
    if (state.direction != Direction::right && keycode == keys::left)
        state.direction = Direction::left;
    if (state.direction != Direction::left && keycode == keys::right)
        state.direction = Direction::right;

    // Once there is a heading, any key starts or resumes play.
    if (state.direction != Direction::none)
        form.setTimerInterval(state.speed);

    if (keycode == keys::p) {
        form.setButtonVisible(Button::pause, true);
        form.setTimerInterval(0);
    } else if (keycode == keys::x || keycode == keys::q) {
        form.end();
    }
}

// Not checking the heading is deliberate: clicked before any arrow key, the snake
// stands on its own cell and the next tick ends the game.
void snakegame::pause_Click()
{
    form.setTimerInterval(state.speed);
    form.setButtonVisible(Button::pause, false);
}

void snakegame::gameover_Click()
{
    state.newgame = true;
    form.unload();
    form.show();
}

// Reloading the window builds a fresh board and keeps the score. Should the new
// board's own first tick earn another level, that change waits for the load to end.
void snakegame::nextlevel()
{
    do {
        levelWaiting = false;
        state.progress -= rules::levelThreshold;
        form.unload();
        form.show();
    } while (levelWaiting);
}
