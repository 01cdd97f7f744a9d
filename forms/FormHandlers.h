// SPDX-License-Identifier: MIT
// The window's events, which every Forms implementation delivers to the game.
#pragma once

#include <cstdint>

class FormHandlers {
public:
    virtual ~FormHandlers() = default;

    virtual void Form_Load() = 0;
    virtual void Form_Resize() = 0;
    virtual void Form_KeyDown(std::int16_t keycode, int shift) = 0;
    virtual void Timer1_Timer() = 0;
    virtual void pause_Click() = 0;
    virtual void gameover_Click() = 0;
};
