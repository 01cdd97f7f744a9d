// SPDX-License-Identifier: MIT
// The widgets' state: the design description, cell copies, exact read-back.
#include "WidgetModel.h"

#include "design.h"

#include <algorithm>
#include <stdexcept>

// Holds the window's caption, buttons and cells in one optional state that loadDesign fills and
// destroyWidgets empties; every access passes through widgets(), which throws while it is empty.
// Slot 0 is the template, present from the start, and loadBlock copies it into the other slots.
// Setters store the value first and then call a virtual hook, so a drawing implementation that
// reads back sees the new state. Loading a design or a block calls no hook.
void WidgetModel::loadDesign()
{
    using namespace design;
    Widgets w;
    // Room for any score, so that writing the caption on a tick never reallocates.
    w.caption.reserve(captionCapacity);
    w.caption = design::caption;
    w.buttons[static_cast<int>(Button::pause)] = {false, pauseBox.left, pauseBox.top, pauseBox.width, pauseBox.height};
    w.buttons[static_cast<int>(Button::gameover)] = {false, gameoverBox.left, gameoverBox.top, gameoverBox.width,
                                                     gameoverBox.height};
    // Slots 0 to 2500 start empty and the vector is never resized again, so loading a block leaves
    // references to other cells valid.
    w.cells.resize(cellSlots);
    w.cells[0] = Cell{true, templateColour, templateColour, Shape::rectangle,
                      templateBox.left, templateBox.top, templateBox.width, templateBox.height};
    // Everything is built in a local first, so an exception on the way leaves the previous state
    // as it was.
    state = std::move(w);
}

WidgetModel::Widgets& WidgetModel::widgets()
{
    if (!state)
        throw std::logic_error("the window is not loaded");
    return *state;
}

const WidgetModel::Widgets& WidgetModel::widgets() const
{
    // The cast only shares the loaded check; the other overload changes nothing.
    return const_cast<WidgetModel*>(this)->widgets();
}

WidgetModel::Cell& WidgetModel::at(CellIndex k)
{
    auto& cells = widgets().cells;
    if (k < 0 || k >= cellSlots || !cells[k])
        throw std::out_of_range("Block(" + std::to_string(k) + ") is not loaded");
    return *cells[k];
}

const WidgetModel::Cell& WidgetModel::cell(CellIndex k) const
{
    return const_cast<WidgetModel*>(this)->at(k);
}

bool WidgetModel::isLoaded(CellIndex k) const
{
    return loadedCell(k) != nullptr;
}

// Null covers an empty slot or an index out of range, but an unloaded window still throws, and so
// does isLoaded.
const WidgetModel::Cell* WidgetModel::loadedCell(CellIndex k) const
{
    const auto& cells = widgets().cells;
    return k >= 0 && k < cellSlots && cells[k] ? &*cells[k] : nullptr;
}

// Counts the template too: 1 straight after loadDesign, 2501 with a full board.
int WidgetModel::loadedCells() const
{
    const auto& cells = widgets().cells;
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c.has_value(); }));
}

WidgetModel::ButtonState& WidgetModel::buttonAt(Button b)
{
    return widgets().buttons[static_cast<int>(b)];
}

const WidgetModel::ButtonState& WidgetModel::button(Button b) const
{
    return widgets().buttons[static_cast<int>(b)];
}

void WidgetModel::setCaption(std::string_view text)
{
    std::string& kept = widgets().caption;
    // Copied because the view may point into a temporary, as the game's ScoreCaption does.
    kept.assign(text);
    captionChanged(kept);
}

void WidgetModel::loadBlock(CellIndex k)
{
    auto& cells = widgets().cells;
    // Slot 0 is refused as well, since loadDesign has already filled it.
    if (k <= 0 || k >= cellSlots)
        throw std::out_of_range("Block(" + std::to_string(k) + ") cannot be loaded");
    if (cells[k])
        throw std::logic_error("Block(" + std::to_string(k) + ") is already loaded");
    // Takes the template as it is now, including any size set since loading; later changes to the
    // template don't reach this cell.
    Cell copy = at(0);
    copy.visible = false;
    cells[k] = copy;
}

// Each write to a cell or a button tells the implementation what it is now: how a
// cell looks, where it lies, or the button.
template <typename T> void WidgetModel::restyle(CellIndex k, T Cell::*property, T value)
{
    Cell& changed = at(k);
    changed.*property = value;
    cellChanged(k, changed);
}

// Passes on only the index, so the implementation reads the new geometry back through cell().
template <typename T> void WidgetModel::place(CellIndex k, T Cell::*property, T value)
{
    at(k).*property = value;
    cellPlaced(k);
}

template <typename T> void WidgetModel::changeButton(Button b, T ButtonState::*property, T value)
{
    ButtonState& changed = buttonAt(b);
    changed.*property = value;
    buttonChanged(b, changed);
}

void WidgetModel::setBlockVisible(CellIndex k, bool visible)
{
    restyle(k, &Cell::visible, visible);
}

void WidgetModel::setBlockBackColor(CellIndex k, Colour colour)
{
    restyle(k, &Cell::fill, colour);
}

void WidgetModel::setBlockBorderColor(CellIndex k, Colour colour)
{
    restyle(k, &Cell::outline, colour);
}

void WidgetModel::setBlockShape(CellIndex k, Shape shape)
{
    restyle(k, &Cell::shape, shape);
}

void WidgetModel::setBlockLeft(CellIndex k, float left)
{
    place(k, &Cell::left, left);
}

void WidgetModel::setBlockTop(CellIndex k, float top)
{
    place(k, &Cell::top, top);
}

float WidgetModel::cellSize(float requested) const
{
    return design::cellPixels(requested);
}

void WidgetModel::setBlockWidth(CellIndex k, float width)
{
    // The rounded size is what gets stored: with the default cellSize, 4.9 reads back as 4 and 0.3
    // as 1.
    place(k, &Cell::width, cellSize(width));
}

void WidgetModel::setBlockHeight(CellIndex k, float height)
{
    place(k, &Cell::height, cellSize(height));
}

void WidgetModel::setButtonVisible(Button b, bool visible)
{
    changeButton(b, &ButtonState::visible, visible);
}

void WidgetModel::setButtonLeft(Button b, float left)
{
    changeButton(b, &ButtonState::left, left);
}

void WidgetModel::setButtonTop(Button b, float top)
{
    changeButton(b, &ButtonState::top, top);
}
