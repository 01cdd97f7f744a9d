// The in-memory window: the design description, widget arrays, a settable clock.
#include "MemoryForms.h"

#include "design.h"

#include <algorithm>
#include <stdexcept>

// Keeps the whole window in one optional value, which show() builds from the design and unload()
// throws away. Reads and writes reach it through window() and at(), which throw when the window or
// the cell is not there. Key presses, clicks, resizes and passing time go straight to the
// connected handlers, and these may call back into this object, or even unload it, before the call
// returns. State is therefore written before an event is sent, and the window's existence is
// tested again after a load or a tick.
MemoryForms::Widgets MemoryForms::designDescription()
{
    using namespace design;
    Widgets w;
    w.caption = design::caption;
    w.outerWidth = outerWidthFromClient(clientWidth);
    w.outerHeight = outerHeightFromClient(clientHeight);
    w.buttons[static_cast<int>(Button::pause)] = {false, pauseBox.left, pauseBox.top, pauseBox.width, pauseBox.height};
    w.buttons[static_cast<int>(Button::gameover)] = {false, gameoverBox.left, gameoverBox.top, gameoverBox.width,
                                                     gameoverBox.height};
    w.cells.resize(cellSlots);
    w.cells[0] = Cell{true, templateColour, templateColour, Shape::rectangle,
                      templateBox.left, templateBox.top, templateBox.width, templateBox.height};
    return w;
}

MemoryForms::Widgets& MemoryForms::window()
{
    if (!widgets)
        throw std::logic_error("the window is not loaded");
    return *widgets;
}

const MemoryForms::Widgets& MemoryForms::window() const
{
    // The cast lets both versions share one check; the other one changes nothing, it only hands
    // out a reference.
    return const_cast<MemoryForms*>(this)->window();
}

MemoryForms::Cell& MemoryForms::at(CellIndex k)
{
    auto& cells = window().cells;
    // The range is tested before the slot is read, since indexing the vector does no check of its
    // own.
    if (k < 0 || k >= cellSlots || !cells[k])
        throw std::out_of_range("Block(" + std::to_string(k) + ") is not loaded");
    return *cells[k];
}

const MemoryForms::Cell& MemoryForms::cell(CellIndex k) const
{
    return const_cast<MemoryForms*>(this)->at(k);
}

bool MemoryForms::isLoaded(CellIndex k) const
{
    // An index out of range is simply false, but one in range still throws when the window is not
    // loaded.
    return k >= 0 && k < cellSlots && window().cells[k].has_value();
}

int MemoryForms::loadedCells() const
{
    const auto& cells = window().cells;
    // The template in slot 0 counts too: 1 for a fresh window, 2501 with a full board.
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c.has_value(); }));
}

MemoryForms::ButtonState& MemoryForms::buttonAt(Button b)
{
    return window().buttons[static_cast<int>(b)];
}

const MemoryForms::ButtonState& MemoryForms::button(Button b) const
{
    return window().buttons[static_cast<int>(b)];
}

void MemoryForms::setCaption(const std::string& text)
{
    window().caption = text;
}

float MemoryForms::scaleWidth() const
{
    return design::clientFromOuterWidth(window().outerWidth);
}

float MemoryForms::scaleHeight() const
{
    return design::clientFromOuterHeight(window().outerHeight);
}

// A change of client size is reported at once, from inside the write, as a real
// window manager may do.
void MemoryForms::resizeTo(float outerWidth, float outerHeight)
{
    const float oldWidth = scaleWidth();
    const float oldHeight = scaleHeight();
    window().outerWidth = outerWidth;
    window().outerHeight = outerHeight;
    // Client sizes are compared, not outer ones, and both fields are already stored, so the
    // handler sees the new size. A handler that sets the size again comes back in here, and the
    // nesting stops at a write that leaves the client size as it was.
    if ((scaleWidth() != oldWidth || scaleHeight() != oldHeight) && events && !hasEnded) {
        ++resizes;
        events->Form_Resize();
    }
}

void MemoryForms::setWidth(float twips)
{
    resizeTo(twips, window().outerHeight);
}

void MemoryForms::setHeight(float twips)
{
    resizeTo(window().outerWidth, twips);
}

void MemoryForms::unload()
{
    widgets.reset();
}

void MemoryForms::show()
{
    if (!widgets) {
        // The widgets must exist before Form_Load runs, because the handler fills them in.
        widgets = designDescription();
        if (events)
            events->Form_Load();
    }
    // Tested again because Form_Load may have unloaded the window.
    if (widgets)
        widgets->displayed = true;
}

void MemoryForms::end()
{
    hasEnded = true;
    if (widgets)
        widgets->interval = 0;
}

void MemoryForms::loadBlock(CellIndex k)
{
    auto& cells = window().cells;
    if (k <= 0 || k >= cellSlots)
        throw std::out_of_range("Block(" + std::to_string(k) + ") cannot be loaded");
    if (cells[k])
        throw std::logic_error("Block(" + std::to_string(k) + ") is already loaded");
    // The copy takes the template's present size and colours, so layoutGrid sizes cell 0 before it
    // loads the others. It starts hidden, whatever the template is.
    Cell copy = at(0);
    copy.visible = false;
    cells[k] = copy;
}

void MemoryForms::setBlockWidth(CellIndex k, float width)
{
    at(k).width = design::cellPixels(width);
}

void MemoryForms::setBlockHeight(CellIndex k, float height)
{
    at(k).height = design::cellPixels(height);
}

// Writing the interval the timer already runs with leaves its countdown alone, so
// a key held down cannot keep postponing the next tick.
void MemoryForms::setTimerInterval(int milliseconds)
{
    auto& w = window();
    if (milliseconds == w.interval)
        return;
    // A negative interval becomes 0, which means off. Clearing the elapsed time also keeps it
    // below the new interval: 50 ms already run against an interval of 40 would give advance() a
    // step of -10.
    w.interval = std::max(0, milliseconds);
    w.sinceTick = 0;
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
    // With an interval of 75 and 50 ms already run, advance(200) takes steps of 25, 75, 75 and 25:
    // three ticks, and 25 ms towards the next. Time left over when the timer stops is dropped.
    while (milliseconds > 0 && widgets && widgets->interval > 0 && !hasEnded) {
        const int step = std::min(milliseconds, widgets->interval - widgets->sinceTick);
        widgets->sinceTick += step;
        milliseconds -= step;
        if (widgets->sinceTick == widgets->interval) {
            // Reset before the handler runs, since the handler may change the interval or unload
            // the window; the loop's condition then looks at everything afresh.
            widgets->sinceTick = 0;
            if (events)
                events->Timer1_Timer();
        }
    }
}
