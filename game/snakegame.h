// SPDX-License-Identifier: MIT
// The game window: its event handlers and the procedures they share.
#pragma once

#include "GameState.h"
#include "ScoreCaption.h"
#include "forms/FormHandlers.h"
#include "forms/forms.h"
#include "forms/random.h"

#include <cstdint>
#include <optional>

class snakegame : public FormHandlers {
public:
    snakegame(Forms& form, RandomSource& random) : form(form), random(random) {}

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(std::int16_t keycode, int shift) override;
    void Timer1_Timer() override;
    void pause_Click() override;
    void gameover_Click() override;

    GameState state;

private:
    // Setting up a board.
    void init();
    void obstacles();

    // The tick and the body.
    bool movehead();
    void grow();

    // What the head runs into.
    void hit();
    void collide();
    void makefood();
    void toolate();
    void gotfood();
    void randomblock();
    void nextlevel();

    // Shared by the procedures above.
    enum class Spare { nothing, head };
    CellIndex cellAt(int column, int row) const;
    int randomCoordinate();
    std::optional<CellIndex> randomHiddenCell(Spare spare);
    bool anyHiddenCell(Spare spare) const;
    void paint(CellIndex k, Colour colour);
    void placeOn(CellIndex k, Colour colour);
    void writeScore();

    Forms& form;
    RandomSource& random;
    bool levelWaiting = false; // a level change asked for while a board is still loading
};
