// An in-memory window: keeps every widget's state so tests can play and inspect the game.
#pragma once

#include "FormHandlers.h"
#include "forms.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Plays the window's part without a display: the game writes and reads widgets through the Forms
// overrides, while a test or benchmark acts as the player and reads the results back. connect()
// comes before show(), or the first Form_Load is missed and the window stays as designed. Time
// passes only inside advance(), and events arrive within the call that causes them, so a run is
// repeatable. unload() drops the widgets but keeps the handlers, the resize count and the ended
// flag.
class MemoryForms : public Forms {
public:
    // designDescription() fills this by position, so the order of the fields matters.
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

    // Slot 0 is the template and the board counts from 1, so a grid of 50 x 50 needs 2500 + 1.
    static constexpr int cellSlots = 2501;

    void connect(FormHandlers& handlers) { events = &handlers; }

    void setCaption(const std::string& text) override;
    float scaleWidth() const override;
    float scaleHeight() const override;
    void setWidth(float twips) override;
    void setHeight(float twips) override;
    void unload() override;
    void show() override;
    void end() override;

    void loadBlock(CellIndex k) override;
    bool blockVisible(CellIndex k) const override { return cell(k).visible; }
    // Like the other cell setters, this throws for a slot not yet loaded.
    void setBlockVisible(CellIndex k, bool visible) override { at(k).visible = visible; }
    Colour blockBackColor(CellIndex k) const override { return cell(k).fill; }
    void setBlockBackColor(CellIndex k, Colour colour) override { at(k).fill = colour; }
    void setBlockBorderColor(CellIndex k, Colour colour) override { at(k).outline = colour; }
    void setBlockShape(CellIndex k, Shape shape) override { at(k).shape = shape; }
    void setBlockLeft(CellIndex k, float left) override { at(k).left = left; }
    void setBlockTop(CellIndex k, float top) override { at(k).top = top; }
    float blockWidth(CellIndex k) const override { return cell(k).width; }
    float blockHeight(CellIndex k) const override { return cell(k).height; }
    void setBlockWidth(CellIndex k, float width) override;
    void setBlockHeight(CellIndex k, float height) override;

    void setButtonVisible(Button b, bool visible) override { buttonAt(b).visible = visible; }
    void setButtonLeft(Button b, float left) override { buttonAt(b).left = left; }
    void setButtonTop(Button b, float top) override { buttonAt(b).top = top; }
    float buttonWidth(Button b) const override { return button(b).width; }
    float buttonHeight(Button b) const override { return button(b).height; }

    void setTimerInterval(int milliseconds) override;

    // What a player does. Nothing reaches the game once the program has ended.
    void pressKey(std::int16_t keycode);
    bool click(Button b); // false, and no event, when the button is hidden
    // Takes the client size and changes both sides in one step, where setWidth() and setHeight()
    // take outer sizes one at a time.
    void resizeClient(float width, float height);
    void advance(int milliseconds); // lets the timer run for this long

    // What a test reads back. Reading a widget that does not exist throws.
    const std::string& caption() const { return window().caption; }
    // The reference lasts until unload(); loading further cells does not move it, as the slots are
    // all made at the start.
    const Cell& cell(CellIndex k) const;
    bool isLoaded(CellIndex k) const;
    int loadedCells() const;
    const ButtonState& button(Button b) const;
    int timerInterval() const { return window().interval; }
    float outerWidth() const { return window().outerWidth; }
    float outerHeight() const { return window().outerHeight; }
    bool exists() const { return widgets.has_value(); }
    // Asks exists() first, so it answers false for an unloaded window instead of throwing.
    bool displayed() const { return exists() && widgets->displayed; }
    bool ended() const { return hasEnded; }
    int resizeEvents() const { return resizes; }

private:
    struct Widgets {
        std::string caption;
        float outerWidth, outerHeight;
        std::array<ButtonState, 2> buttons;
        // In milliseconds; 0 means the timer is off.
        int interval = 0;
        // Stays below interval while the timer runs, which advance() relies on to move forward.
        int sinceTick = 0;
        bool displayed = false;
        std::vector<std::optional<Cell>> cells;
    };

    static Widgets designDescription();
    Widgets& window();
    const Widgets& window() const;
    Cell& at(CellIndex k);
    ButtonState& buttonAt(Button b);
    void resizeTo(float outerWidth, float outerHeight);

    // Not owned: the handlers must outlive their use here. While it is null, events are dropped.
    FormHandlers* events = nullptr;
    std::optional<Widgets> widgets;
    // Once set it stays set, even if the window is loaded again.
    bool hasEnded = false;
    // Counts only the resizes passed on to the handlers.
    int resizes = 0;
};
