// SPDX-License-Identifier: MIT
// The window's size: the client the game lays out for, in device pixels, the size
// asked of the window manager around it, and the size hints that step a drag.
#pragma once

#include <QSize>
#include <QTimer>

#include <functional>

class BoardView;
class QWidget;
class WidgetModel;

class WindowSizing {
public:
    // The window starts at the design size. layOut is called once a size the window
    // was given has settled, for the game to lay its board out again.
    WindowSizing(QWidget& window, BoardView& board, const WidgetModel& model, std::function<void()> layOut);

    qreal dpr() const;
    // The game counts in logical pixels, the window in device pixels.
    float logicalWidth() const;
    float logicalHeight() const;
    // A cell's size in logical pixels, to a whole number of device pixels.
    float cellSize(float requested) const;
    QSize deviceClient() const { return client; }

    // The outer size the game writes, in twips.
    void setOuterWidth(float twips);
    void setOuterHeight(float twips);

    // A new board starts at the design size, or in a window that keeps its size, at
    // that size.
    void startBoard();
    // Asks for the window that holds the client the game laid out, and writes the
    // size hints for it.
    void fitWindow();
    void updateSizeHints();

    void windowResized(QSize size);
    // A new scale on the same screen: true for a window at the size the game asked
    // for, to be laid out as a new board is; one sized by the compositor is laid out
    // again once it settles.
    bool takesNewScaleAsNewBoard();
    bool resizePending() const { return settle.isActive(); }
    // Nothing more is laid out.
    void stop();

private:
    QSize designClient() const;
    int stripPixels() const;
    QSize windowSizeFor(QSize deviceClient) const;
    QSize wholeAtQuarterScales(QSize logical) const;
    QSize deviceSizeOf(QSize windowSize) const;
    QSize givenClient() const;
    QSize realClient() const;
    bool allowedByHints(QSize deviceClient) const;
    bool fillsScreen() const;
    bool snapsToBoard() const;
    void resizeClient(QSize deviceSize);
    void askFor(QSize wanted);
    void setClient(QSize deviceSize);
    void settleResize();

    QWidget& window;
    BoardView& board;
    const WidgetModel& model;
    std::function<void()> layOut;
    QTimer settle;
    QSize client;               // the client the game lays out for, in device pixels
    QSize base;                 // the window around it, in the size hints
    QSize asked;                // the window's size the game last asked for
    bool answerPending = false; // asked the window manager for a size, no answer yet
    bool holdSize = false;      // it answered with another size: keep that one
    bool layingOut = false;     // the game is laying a board out
    bool clientMoved = false;   // and gave the client another size
    bool stopped = false;
};
