// SPDX-License-Identifier: MIT
// The window's sizing in device pixels, with size hints the window manager steps by.
#include "WindowSizing.h"

#include "devicePixels.h"
#include "x11window.h"

#include "forms/WidgetModel.h"
#include "forms/design.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Only a window manager or a compositor reads size hints; other platforms complain.
bool takesSizeHints()
{
    return onX11() || onWayland();
}

int rounded(qreal pixels)
{
    return static_cast<int>(std::lround(pixels));
}

} // namespace

WindowSizing::WindowSizing(QWidget& window, const WidgetModel& model, SizingEvents& events, int stripHeight)
    : window(window), model(model), events(events), stripHeight(stripHeight)
{
    // A user's drag reports many sizes; the board is laid out once they stop.
    settle.setSingleShot(true);
    settle.setInterval(200);
    QObject::connect(&settle, &QTimer::timeout, &window, [this] { settleResize(); });
    // Created now, so that the size hints written before it is first shown reach it.
    window.winId();
    setX11BlackBackground(window);
    setClient(designClient());
    window.resize(windowSizeFor(client));
}

qreal WindowSizing::dpr() const
{
    return window.devicePixelRatioF();
}

// At a scale of 1.25 the design client of 200 pixels is 250 device pixels.
float WindowSizing::logicalWidth() const
{
    return static_cast<float>(client.width() / dpr());
}

float WindowSizing::logicalHeight() const
{
    return static_cast<float>(client.height() / dpr());
}

// Every cell is a whole number of device pixels, the same all over the board at any
// scale; in the logical pixels the game counts in, that may be a fraction.
float WindowSizing::cellSize(float requested) const
{
    return static_cast<float>(devicePixels(requested, dpr()) / dpr());
}

QSize WindowSizing::designClient() const
{
    return {rounded(design::clientWidth * dpr()), rounded(design::clientHeight * dpr())};
}

int WindowSizing::stripPixels() const
{
    return rounded(stripHeight * dpr());
}

// A side of the window in logical pixels that holds a side of so many device pixels.
// A ratio Qt rounded down to nothing gives no number, or none an int holds.
int windowSide(int device, qreal ratio)
{
    const double size = std::ceil(device / ratio - 1e-6);
    return !(size > 0) ? 0 : size < QWIDGETSIZE_MAX ? static_cast<int>(size) : QWIDGETSIZE_MAX;
}

// A Wayland compositor shows a window's surface, the window and any frame Qt draws
// around it, at its scale from the surface's logical size: one that comes to no whole
// number of device pixels there is stretched to fit or cut, and the strip's text and
// the board's edges blur. Qt rounds each side of its frame to device pixels on its
// own and paints the window in what is left, which must hold the client: a frame of
// 3 pixels a side at 1.5 leaves 299 of 309 device pixels for a board of 300.
// The scale may arrive after the window's first size, and the compositor keeps that
// size, so the window is a multiple of 4 logical pixels, whole at 1.25, 1.5, 1.75
// and 2, as is its surface where there is no frame. Qt's frame, 3 pixels a side and
// a title bar of 30, is whole at none of them: the window keeps that size, the one it
// first had, before Qt had its frame, where its surface is whole at the scale it has
// and holds the client, as at 1 and 2; elsewhere the surface is the smallest that is,
// and the window is sized again when the scale changes.
int surfaceSide(int device, qreal ratio, int frameBefore, int frameAfter)
{
    const int frame = frameBefore + frameAfter;
    const auto deviceOf = [ratio](int logical) { return rounded(logical * ratio); };
    const auto holds = [&](int side) {
        return deviceOf(side + frame) - deviceOf(frameBefore) - deviceOf(frameAfter) >= device;
    };
    const auto whole = [&](int side) {
        const qreal surface = (side + frame) * ratio;
        return std::abs(surface - std::round(surface)) < 1e-6;
    };
    int side = windowSide(device, ratio);
    int quarter = (side + 3) / 4 * 4;
    if (frame % 4 == 0 || (holds(quarter) && whole(quarter))) {
        while (quarter < QWIDGETSIZE_MAX && !holds(quarter))
            quarter += 4;
        return quarter;
    }
    while (side < QWIDGETSIZE_MAX && !holds(side))
        ++side;
    // A scale whole only every so many pixels is left as Qt shows it.
    for (int more = 0; more < 4 && side + more < QWIDGETSIZE_MAX; ++more)
        if (whole(side + more))
            return side + more;
    return side;
}

// The window holds the client and the strip under it. Qt sizes it in logical pixels
// and rounds them to device pixels; rounding up here makes sure both fit, and the size
// hints' base takes up a pixel left over. The design client is whole logical pixels
// at every scale, so the first board fills its window exactly.
QSize WindowSizing::windowSizeFor(QSize deviceClient) const
{
    const int width = deviceClient.width();
    const int height = deviceClient.height() + stripPixels();
    if (!onWayland())
        return {windowSide(width, dpr()), windowSide(height, dpr())};
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    return {surfaceSide(width, dpr(), frame.left(), frame.right()),
            surfaceSide(height, dpr(), frame.top(), frame.bottom())};
}

QSize WindowSizing::deviceSizeOf(QSize windowSize) const
{
    return {rounded(windowSize.width() * dpr()), rounded(windowSize.height() * dpr())};
}

// The window less the base: the strip, and the pixels Qt's rounding leaves over. A
// Wayland compositor sizes the window itself, with nothing left over, and the base
// may have been counted at a scale the window no longer has: there, the strip alone.
QSize WindowSizing::givenClient() const
{
    QSize device = x11WindowSize(window);
    if (device.isEmpty())
        device = deviceSizeOf(window.size());
    const QSize beside = onWayland() ? QSize(0, stripPixels()) : base;
    return (device - beside).expandedTo({0, 0});
}

// Qt sizes the window in logical pixels, and at some scales cannot paint all of a
// window the window manager sized in device pixels: at 1.75 one 650 device pixels
// wide is 371 logical pixels, painted as 649. The board is laid out in the columns Qt
// paints, the largest whole one centred there, and the column beyond is cleared to
// the window's black background, as a row left over at the bottom is, under the strip.
QSize WindowSizing::realClient() const
{
    const QSize given = givenClient();
    return {std::min(given.width(), deviceSizeOf(window.size()).width()), given.height()};
}

// Whole steps from the base, and no smaller than the design board: a size the window
// manager stepped by the size hints.
bool WindowSizing::allowedByHints(QSize deviceClient) const
{
    const QSize smallest = designClient();
    return deviceClient.width() % boardSide == 0 && deviceClient.height() % boardSide == 0 &&
           deviceClient.width() >= smallest.width() && deviceClient.height() >= smallest.height();
}

bool WindowSizing::fillsScreen() const
{
    return window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// A maximised or full-screen window keeps its size and shows the board centred.
bool WindowSizing::snapsToBoard() const
{
    return phase != Phase::keepingSize && !fillsScreen();
}

void WindowSizing::setOuterWidth(float twips)
{
    resizeClient({rounded(design::clientFromOuterWidth(twips) * dpr()), client.height()});
}

void WindowSizing::setOuterHeight(float twips)
{
    resizeClient({client.width(), rounded(design::clientFromOuterHeight(twips) * dpr())});
}

// The pass starts here; the game's load or resize handler follows, and fitWindow
// ends it.
void WindowSizing::startBoard()
{
    setClient(snapsToBoard() ? designClient() : realClient());
    enter(Phase::layingOut);
}

// The game writes the width and then the height; while it lays a board out, the
// window is fitted once, to both, when it is done.
void WindowSizing::resizeClient(QSize deviceSize)
{
    if (!snapsToBoard() || deviceSize == client)
        return;
    setClient(deviceSize);
    if (phase != Phase::layingOut)
        fitWindow();
}

void WindowSizing::setClient(QSize deviceSize)
{
    client = deviceSize;
    events.clientChanged(client);
}

// Once stopped, it stays so.
void WindowSizing::enter(Phase next)
{
    if (phase != Phase::stopped)
        phase = next;
}

// A window that the window manager has already stepped to the board and the hints'
// base is left as it is: asked for again in logical pixels, it could move by a pixel
// or two.
void WindowSizing::fitWindow()
{
    enter(Phase::idle);
    if (snapsToBoard()) {
        const QSize real = x11WindowSize(window);
        if (answerPending || real.isEmpty() || real != client + base)
            askFor(windowSizeFor(client));
    }
    updateSizeHints();
}

void WindowSizing::askFor(QSize wanted)
{
    // Qt writes its own size hints just before it asks for a size, with an increment
    // of a rounded logical pixel: 2 device pixels at a scale of 1.75, from which the
    // size asked for may be unreachable. A base of that very size is not.
    if (onX11())
        window.setBaseSize(wanted);
    base = (deviceSizeOf(wanted) - client).expandedTo({0, 0});
    asked = wanted;
    // Set first: the answer may come from inside resize(). A window already that size
    // gets no answer at all.
    // The minimum size of another scale may be larger, and Qt would hold the window
    // to it: 224 high at 2 where 223 is asked for at 1.25, in Qt's frame.
    if (wanted.expandedTo(window.minimumSize()) != wanted)
        window.setMinimumSize(window.minimumSize().boundedTo(wanted));
    answerPending = window.size() != wanted;
    left = answerPending ? window.size() : QSize();
    if (answerPending)
        window.resize(wanted);
}

// A drag of the frame steps one device pixel a cell, 50 device pixels, from a base of
// the strip and the pixels Qt's rounding leaves over, down to the design board: each
// side of every size it stops at holds a whole board, and the window manager shows
// the cell's size in pixels. Qt writes its own hints on every resize, so these follow
// each one.
// A window filling the screen keeps the hints of the board it had before: the window
// manager restores it through them.
void WindowSizing::updateSizeHints()
{
    if (!takesSizeHints() || fillsScreen())
        return;
    const QSize step(boardSide, boardSide);
    window.setMinimumSize(windowSizeFor(designClient()));
    setX11SizeHints(window, client + base, base, step, base + designClient());
}

void WindowSizing::windowResized(QSize size)
{
    clearX11Beyond(window, deviceSizeOf(size));
    if (size == windowSizeFor(client)) {
        answerPending = false;
        return;
    }
    settle.start();
}

bool WindowSizing::takesNewScaleAsNewBoard()
{
    if (window.size() == asked)
        return true;
    settle.start();
    return false;
}

// A size the window manager stepped by the hints is kept, square or not, with the
// largest whole board centred in it: asking for another would move the window after
// the player let go of its frame. So is a size it answered a request with, rather
// than asking again and again, and any size on Wayland, where only the compositor
// sizes a window: a tiling one gives the window its tile. Any other size, from a
// program where nothing steps it, below the design board or off the steps, is fitted
// to the board once. The pass starts here, as at startBoard, and the game's resize
// handler lays the board out; a kept size ignores what it writes.
void WindowSizing::settleResize()
{
    if (phase == Phase::stopped || !model.exists() || window.isMinimized())
        return;
    const QSize real = window.size();
    if (real == windowSizeFor(client) || real.isEmpty())
        return;
    // A Wayland compositor may send the size the window had before the game asked for
    // another after the answer, made before it saw that: mutter does when it first
    // activates the window. The size asked for is asked again, once.
    const bool stale = onWayland() && real == left && !fillsScreen();
    left = QSize();
    if (stale) {
        askFor(asked);
        left = QSize();
        return;
    }
    const bool keep = answerPending || onWayland() || allowedByHints(givenClient());
    const QSize painted = realClient();
    setClient(keep ? painted : painted.expandedTo(designClient()));
    answerPending = false;
    const QSize laidOutFor = client;
    enter(keep ? Phase::keepingSize : Phase::layingOut);
    events.layOut();
    enter(Phase::idle);
    if (client != laidOutFor)
        fitWindow();
    else
        updateSizeHints();
}

void WindowSizing::stop()
{
    phase = Phase::stopped;
    settle.stop();
}
