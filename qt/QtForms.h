// SPDX-License-Identifier: MIT
// The game's window on Qt Widgets: one top-level window that lives as long as this.
#pragma once

#include "GameWindow.h"
#include "WindowSizing.h"

#include "forms/FormHandlers.h"
#include "forms/WidgetModel.h"

#include <QTimer>

#include <array>
#include <memory>

class BoardView;
class QPushButton;
class StripView;

// The model's widgets on screen, the timer and the keys; the window's size is
// WindowSizing's.
class QtForms : public WidgetModel, private WindowEvents, private SizingEvents {
public:
    QtForms();
    ~QtForms() override;

    void connect(FormHandlers& handlers);
    QWidget& window() const;
    // Draws every role of the board in the high-contrast palette.
    void useHighContrast();

    float scaleWidth() const override;
    float scaleHeight() const override;
    void setWidth(float twips) override;
    void setHeight(float twips) override;
    void unload() override;
    void show() override;
    void end() override;
    void setTimerInterval(int milliseconds) override;

    // For tests: what the timer is doing, whether a resize is waiting to settle, and
    // the client the game lays out for, in device pixels.
    int timerInterval() const { return timer.isActive() ? timer.interval() : 0; }
    int timeToNextTick() const { return timer.isActive() ? timer.remainingTime() : -1; }
    bool resizePending() const { return sizing.resizePending(); }
    QSize deviceClient() const { return sizing.deviceClient(); }

private:
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers) override;
    void windowResized(QSize size) override;
    void windowLeft() override;
    void windowDestroyed() override { end(); }
    void scaleChanged() override;
    bool scaleIsNew() const;
    void screenChanged();

    void clientChanged(QSize deviceClient) override;
    void layOut() override;

    float cellSize(float requested) const override;
    void cellChanged(CellIndex k, const Cell& changed) override;
    void cellPlaced(CellIndex k) override;
    void buttonChanged(Button b, const ButtonState& state) override;
    void captionChanged(const std::string& text) override;

    QPushButton& pushButton(Button b) const { return *buttons[static_cast<int>(b)]; }
    QWidget& keysTarget() const;
    void placeFocus();

    std::unique_ptr<GameWindow> win;
    BoardView* board;
    StripView& strip;
    std::array<QPushButton*, 2> buttons;
    QTimer timer;
    WindowSizing sizing;
    FormHandlers* events = nullptr;
    int interval = 0;
    QWidget* keysTo; // the widget given the keyboard focus last
    bool loading = false; // inside a load: paint once when it is done
    bool newGameAsked = false; // inside the "Game Over" button's click
    bool hasEnded = false;
    qreal laidOutAt = 0; // the device pixel ratio the board was laid out for
};
