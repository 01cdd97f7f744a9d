// SPDX-License-Identifier: MIT
// The in-memory window: an outer size with a fixed frame, and a clock tests advance.
#include "MemoryForms.h"

#include "forms/design.h"

#include <algorithm>
#include <stdexcept>

float MemoryForms::scaleWidth() const
{
    return design::clientFromOuterWidth(outerW);
}

float MemoryForms::scaleHeight() const
{
    return design::clientFromOuterHeight(outerH);
}

// A change of client size is reported at once, from inside the write, as a real
// window manager may do.
void MemoryForms::resizeTo(float outerWidth, float outerHeight)
{
    const float oldWidth = scaleWidth();
    const float oldHeight = scaleHeight();
    outerW = outerWidth;
    outerH = outerHeight;
    if ((scaleWidth() != oldWidth || scaleHeight() != oldHeight) && events && !hasEnded) {
        ++resizes;
        events->Form_Resize();
    }
}

void MemoryForms::setWidth(float twips)
{
    resizeTo(twips, outerH);
}

void MemoryForms::setHeight(float twips)
{
    resizeTo(outerW, twips);
}

void MemoryForms::unload()
{
    destroyWidgets();
    interval = 0;
    isDisplayed = false;
}

void MemoryForms::show()
{
    if (!exists()) {
        loadDesign();
        outerW = design::outerWidthFromClient(design::clientWidth);
        outerH = design::outerHeightFromClient(design::clientHeight);
        if (events)
            events->Form_Load();
    }
    isDisplayed = exists();
}

void MemoryForms::end()
{
    hasEnded = true;
    interval = 0;
}

// Writing the interval the timer already runs with leaves its countdown alone, so
// a key held down cannot keep postponing the next tick.
void MemoryForms::setTimerInterval(int milliseconds)
{
    if (!exists())
        throw std::logic_error("the window is not loaded");
    if (milliseconds == interval)
        return;
    interval = std::max(0, milliseconds);
    sinceTick = 0;
}

void MemoryForms::pressKey(std::int16_t keycode)
{
    if (events && !hasEnded)
        events->Form_KeyDown(keycode, 0);
}

bool MemoryForms::click(Button b)
{
    if (!events || hasEnded || !button(b).visible)
        return false;
    if (b == Button::pause)
        events->pause_Click();
    else
        events->gameover_Click();
    return true;
}

void MemoryForms::resizeClient(float width, float height)
{
    resizeTo(design::outerWidthFromClient(width), design::outerHeightFromClient(height));
}

void MemoryForms::advance(int milliseconds)
{
    while (milliseconds > 0 && interval > 0 && !hasEnded) {
        const int step = std::min(milliseconds, interval - sinceTick);
        sinceTick += step;
        milliseconds -= step;
        if (sinceTick == interval) {
            sinceTick = 0;
            if (events)
                events->Timer1_Timer();
        }
    }
}
