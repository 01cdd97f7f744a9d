// SPDX-License-Identifier: MIT
// The window operations the game uses, and the value types they carry.
#pragma once

#include <cstdint>
#include <string_view>

// A board position: column + boardSide * (row - 1); 0 is the hidden template cell.
using CellIndex = std::int16_t;

// Every board, and every window's grid of cells, is this many cells a side.
inline constexpr CellIndex boardSide = 50;
inline constexpr int cellSlots = boardSide * boardSide + 1;

// Packed as red + 256 * green + 65536 * blue, unchanged all the way to the screen.
using Colour = std::int32_t;

constexpr Colour rgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

enum class Shape { rectangle = 0, circle = 3 };

enum class Button { pause, gameover };

// Everything the game may do to its window, its cells, its buttons and its timer.
// Positions and sizes are pixels; only the window's outer size is in twips.
class Forms {
public:
    virtual ~Forms() = default;

    // The window.
    virtual void setCaption(std::string_view text) = 0;
    virtual float scaleWidth() const = 0;
    virtual float scaleHeight() const = 0;
    virtual void setWidth(float twips) = 0;
    virtual void setHeight(float twips) = 0;
    virtual void unload() = 0;
    virtual void show() = 0;
    virtual void end() = 0;

    // The cells; element 0 is the template that loadBlock copies.
    virtual void loadBlock(CellIndex k) = 0;
    virtual bool blockVisible(CellIndex k) const = 0;
    virtual void setBlockVisible(CellIndex k, bool visible) = 0;
    virtual Colour blockBackColor(CellIndex k) const = 0;
    virtual void setBlockBackColor(CellIndex k, Colour colour) = 0;
    virtual void setBlockBorderColor(CellIndex k, Colour colour) = 0;
    virtual void setBlockShape(CellIndex k, Shape shape) = 0;
    virtual void setBlockLeft(CellIndex k, float left) = 0;
    virtual void setBlockTop(CellIndex k, float top) = 0;
    virtual float blockWidth(CellIndex k) const = 0;
    virtual float blockHeight(CellIndex k) const = 0;
    virtual void setBlockWidth(CellIndex k, float width) = 0;
    virtual void setBlockHeight(CellIndex k, float height) = 0;

    // The two push buttons.
    virtual void setButtonVisible(Button b, bool visible) = 0;
    virtual void setButtonLeft(Button b, float left) = 0;
    virtual void setButtonTop(Button b, float top) = 0;
    virtual float buttonWidth(Button b) const = 0;
    virtual float buttonHeight(Button b) const = 0;

    // Timer1: 0 stops it, a positive value ticks every that many milliseconds.
    virtual void setTimerInterval(int milliseconds) = 0;
};
