// SPDX-License-Identifier: MIT
// The state of the window's widgets, kept the same way by every window implementation.
#pragma once

#include "forms.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Keeps the caption, the cells and the buttons exactly as the game wrote them; the
// window itself (its size, timer, loading and ending) is the implementation's.
class WidgetModel : public Forms {
public:
    struct Cell {
        bool visible;
        Colour fill;
        Colour outline;
        Shape shape;
        float left, top, width, height;
    };

    struct ButtonState {
        bool visible;
        float left, top, width, height;
    };

    static constexpr std::size_t captionCapacity = 64;

    void setCaption(std::string_view text) override;

    void loadBlock(CellIndex k) override;
    bool blockVisible(CellIndex k) const override { return cell(k).visible; }
    void setBlockVisible(CellIndex k, bool visible) override;
    Colour blockBackColor(CellIndex k) const override { return cell(k).fill; }
    void setBlockBackColor(CellIndex k, Colour colour) override;
    void setBlockBorderColor(CellIndex k, Colour colour) override;
    void setBlockShape(CellIndex k, Shape shape) override;
    void setBlockLeft(CellIndex k, float left) override;
    void setBlockTop(CellIndex k, float top) override;
    float blockWidth(CellIndex k) const override { return cell(k).width; }
    float blockHeight(CellIndex k) const override { return cell(k).height; }
    void setBlockWidth(CellIndex k, float width) override;
    void setBlockHeight(CellIndex k, float height) override;

    void setButtonVisible(Button b, bool visible) override;
    void setButtonLeft(Button b, float left) override;
    void setButtonTop(Button b, float top) override;
    float buttonWidth(Button b) const override { return button(b).width; }
    float buttonHeight(Button b) const override { return button(b).height; }

    // Read back. A widget that does not exist throws: the window is unloaded, or the
    // cell was never loaded or lies outside 0..2500.
    const std::string& caption() const { return widgets().caption; }
    const Cell& cell(CellIndex k) const;
    bool isLoaded(CellIndex k) const;
    const Cell* loadedCell(CellIndex k) const; // null when it is not loaded
    std::span<const std::optional<Cell>> allCells() const { return widgets().cells; } // for a full scan
    int loadedCells() const;
    const ButtonState& button(Button b) const;
    bool exists() const { return state.has_value(); }

protected:
    // Creates every widget as the design describes it.
    void loadDesign();
    void destroyWidgets() { state.reset(); }

    // A cell keeps whole pixels, so every cell of the grid is the same size; a window
    // that draws at a fractional scale counts them in its own pixels.
    virtual float cellSize(float requested) const;

    // Told after a change, with what it is now, for an implementation that draws: how a
    // cell looks (shown, colours, shape); where a cell lies or its size; a button; the
    // caption.
    virtual void cellChanged(CellIndex, const Cell&) {}
    virtual void cellPlaced(CellIndex) {}
    virtual void buttonChanged(Button, const ButtonState&) {}
    virtual void captionChanged(const std::string&) {}

private:
    struct Widgets {
        std::string caption;
        std::array<ButtonState, 2> buttons;
        std::vector<std::optional<Cell>> cells;
    };

    Widgets& widgets();
    const Widgets& widgets() const;
    Cell& at(CellIndex k);
    ButtonState& buttonAt(Button b);
    template <typename T> void restyle(CellIndex k, T Cell::*property, T value);
    template <typename T> void place(CellIndex k, T Cell::*property, T value);
    template <typename T> void changeButton(Button b, T ButtonState::*property, T value);

    std::optional<Widgets> state;
};
