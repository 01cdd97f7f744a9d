// SPDX-License-Identifier: MIT
// The widgets' state: the design description, cell copies, exact read-back.
#include "WidgetModel.h"

#include "design.h"

#include <algorithm>
#include <stdexcept>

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
    w.cells.resize(cellSlots);
    w.cells[0] = Cell{true, templateColour, templateColour, Shape::rectangle,
                      templateBox.left, templateBox.top, templateBox.width, templateBox.height};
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

const WidgetModel::Cell* WidgetModel::loadedCell(CellIndex k) const
{
    const auto& cells = widgets().cells;
    return k >= 0 && k < cellSlots && cells[k] ? &*cells[k] : nullptr;
}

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
    kept.assign(text);
    captionChanged(kept);
}

void WidgetModel::loadBlock(CellIndex k)
{
    auto& cells = widgets().cells;
    if (k <= 0 || k >= cellSlots)
        throw std::out_of_range("Block(" + std::to_string(k) + ") cannot be loaded");
    if (cells[k])
        throw std::logic_error("Block(" + std::to_string(k) + ") is already loaded");
    Cell copy = at(0);
    copy.visible = false;
    cells[k] = copy;
}

void WidgetModel::setBlockVisible(CellIndex k, bool visible)
{
    Cell& changed = at(k);
    changed.visible = visible;
    cellChanged(k, changed);
}

void WidgetModel::setBlockBackColor(CellIndex k, Colour colour)
{
    Cell& changed = at(k);
    changed.fill = colour;
    cellChanged(k, changed);
}

void WidgetModel::setBlockBorderColor(CellIndex k, Colour colour)
{
    Cell& changed = at(k);
    changed.outline = colour;
    cellChanged(k, changed);
}

void WidgetModel::setBlockShape(CellIndex k, Shape shape)
{
    Cell& changed = at(k);
    changed.shape = shape;
    cellChanged(k, changed);
}

void WidgetModel::setBlockLeft(CellIndex k, float left)
{
    at(k).left = left;
    cellPlaced(k);
}

void WidgetModel::setBlockTop(CellIndex k, float top)
{
    at(k).top = top;
    cellPlaced(k);
}

float WidgetModel::cellSize(float requested) const
{
    return design::cellPixels(requested);
}

void WidgetModel::setBlockWidth(CellIndex k, float width)
{
    at(k).width = cellSize(width);
    cellPlaced(k);
}

void WidgetModel::setBlockHeight(CellIndex k, float height)
{
    at(k).height = cellSize(height);
    cellPlaced(k);
}

void WidgetModel::setButtonVisible(Button b, bool visible)
{
    ButtonState& changed = buttonAt(b);
    changed.visible = visible;
    buttonChanged(b, changed);
}

void WidgetModel::setButtonLeft(Button b, float left)
{
    ButtonState& changed = buttonAt(b);
    changed.left = left;
    buttonChanged(b, changed);
}

void WidgetModel::setButtonTop(Button b, float top)
{
    ButtonState& changed = buttonAt(b);
    changed.top = top;
    buttonChanged(b, changed);
}
