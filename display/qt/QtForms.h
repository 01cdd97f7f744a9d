// SPDX-License-Identifier: MIT
// The game's window on Qt Widgets: one top-level window that lives as long as this.
#pragma once

#include "display/FormHandlers.h"
#include "display/WidgetModel.h"

#include <QSize>
#include <QTimer>

#include <array>
#include <memory>

class BoardView;
class GameWindow;
class QPushButton;

class QtForms : public WidgetModel {
public:
    QtForms();
    ~QtForms() override;

    void connect(FormHandlers& handlers);
    QWidget& window() const;

    float scaleWidth() const override;
    float scaleHeight() const override;
    void setWidth(float twips) override;
    void setHeight(float twips) override;
    void unload() override;
    void show() override;
    void end() override;
    void setTimerInterval(int milliseconds) override;

    // Reported by the window.
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers);
    void windowResized(QSize size);
    void windowLeft();

    // For tests: what the timer is doing, whether a resize is waiting to settle, and
    // the client the game lays out for, in device pixels.
    int timerInterval() const { return timer.isActive() ? timer.interval() : 0; }
    int timeToNextTick() const { return timer.isActive() ? timer.remainingTime() : -1; }
    bool resizePending() const { return settle.isActive(); }
    QSize deviceClient() const { return client; }

private:
    float cellSize(float requested) const override;
    void cellPainted(CellIndex k) override;
    void cellMoved(CellIndex k) override;
    void buttonChanged(Button b) override;
    void captionChanged() override;

    qreal dpr() const;
    QSize designClient() const;
    int stripPixels() const;
    QSize windowSizeFor(QSize deviceClient) const;
    QSize deviceSizeOf(QSize windowSize) const;
    QSize realClient() const;
    bool fillsScreen() const;
    bool snapsToBoard() const;
    void resizeClient(QSize deviceSize);
    void setClient(QSize deviceSize);
    void fitWindow();
    void settleResize();
    void updateSizeHints();
    QPushButton& pushButton(Button b) const { return *buttons[static_cast<int>(b)]; }

    std::unique_ptr<GameWindow> win;
    BoardView* board;
    std::array<QPushButton*, 2> buttons;
    QTimer timer;
    QTimer settle;
    FormHandlers* events = nullptr;
    QSize client;               // the client the game lays out for, in device pixels
    int interval = 0;
    bool loading = false;       // inside a load: paint once when it is done
    bool answerPending = false; // asked the window manager for a size, no answer yet
    bool holdSize = false;      // it answered with another size: keep that one
    bool hasEnded = false;
};
