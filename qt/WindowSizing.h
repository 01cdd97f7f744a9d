// SPDX-License-Identifier: MIT
// The window's size: the client the game lays out for, in device pixels, the size
// asked of the window manager around it, and the size hints that step a drag.
#pragma once

#include <QSize>
#include <QTimer>

class QWidget;
class WidgetModel;

// What the sizing tells the window it sizes.
class SizingEvents {
public:
    // The client the game lays out for, in device pixels, is another.
    virtual void clientChanged(QSize deviceClient) = 0;
    // A size the window was given has settled: the game lays its board out again.
    virtual void layOut() = 0;

protected:
    ~SizingEvents() = default;
};

// A side of the window, in logical pixels at a device pixel ratio, that holds so
// many device pixels; with a frame Qt draws around it, of so many logical pixels
// before and after, also a surface a compositor shows as it was drawn.
int windowSide(int device, qreal ratio);
int surfaceSide(int device, qreal ratio, int frameBefore, int frameAfter);

class WindowSizing {
public:
    // The window starts at the design size, with a strip of that many logical pixels
    // under the client.
    WindowSizing(QWidget& window, const WidgetModel& model, SizingEvents& events, int stripHeight);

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

    // A board is laid out in a call that comes back here:
    //     startBoard or settleResize -> the game's load or resize handler, through
    //     QtForms -> setOuterWidth, setOuterHeight -> resizeClient,
    // and fitWindow ends the pass. The phase says what resizeClient does with a size
    // the game writes: ask for it at once, keep it until the pass is done, when the
    // window is fitted once to both, or leave it, as the window manager's size stays.
    enum class Phase {
        idle,        // a size the game writes is asked for at once
        layingOut,   // the game lays a board out: what it writes is fitted when it is done
        keepingSize, // it lays one out in a size the window manager gave, which stays
        stopped,     // the program has ended: nothing more is laid out
    };
    void enter(Phase next);

    QWidget& window;
    const WidgetModel& model;
    SizingEvents& events;
    const int stripHeight;
    QTimer settle;
    Phase phase = Phase::idle;
    // Asked the window manager for a size, and no answer yet; a new board may start
    // before it comes.
    bool answerPending = false;
    QSize client; // the client the game lays out for, in device pixels
    QSize base;   // the window around it, in the size hints
    QSize asked;  // the window's size the game last asked for
    QSize left;   // the size the window had when the game asked for that one
};
