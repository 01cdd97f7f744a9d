// SPDX-License-Identifier: MIT
// An in-memory window: plays the game without a screen, for tests and tools.
#pragma once

#include "forms/FormHandlers.h"
#include "forms/WidgetModel.h"

#include <cstdint>

class MemoryForms : public WidgetModel {
public:
    void connect(FormHandlers& handlers) { events = &handlers; }

    float scaleWidth() const override;
    float scaleHeight() const override;
    void setWidth(float twips) override;
    void setHeight(float twips) override;
    void unload() override;
    void show() override;
    void end() override;
    void setTimerInterval(int milliseconds) override;

    // What a player does. Nothing reaches the game once the program has ended.
    void pressKey(std::int16_t keycode);
    bool click(Button b); // false, and no event, when the button is hidden
    void resizeClient(float width, float height);
    void advance(int milliseconds); // lets the timer run for this long

    int timerInterval() const { return interval; }
    int timeToNextTick() const { return interval > 0 ? interval - sinceTick : -1; }
    float outerWidth() const { return outerW; }
    float outerHeight() const { return outerH; }
    bool displayed() const { return exists() && isDisplayed; }
    bool ended() const { return hasEnded; }
    int resizeEvents() const { return resizes; }

private:
    void resizeTo(float outerWidth, float outerHeight);

    FormHandlers* events = nullptr;
    float outerW = 0, outerH = 0;
    int interval = 0;
    int sinceTick = 0;
    bool isDisplayed = false;
    bool hasEnded = false;
    int resizes = 0;
};
