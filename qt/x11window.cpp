// SPDX-License-Identifier: MIT
// Reads the window's geometry and writes WM_NORMAL_HINTS, through Qt's own
// connection to the X server.
#include "x11window.h"

#include <QGuiApplication>
#include <QSize>
#include <QWidget>

// Last: Xlib's macros (None, KeyPress, Bool…) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

Display* displayOf(const QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && window.windowHandle() ? x11->display() : nullptr;
}

} // namespace

void setX11SizeHints(QWidget& window, QSize size, QSize base, QSize increment, QSize minimum)
{
    Display* display = displayOf(window);
    if (!display)
        return;
    const auto id = static_cast<::Window>(window.winId());
    // Qt's position and gravity stay as it wrote them.
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(display, id, &hints, &supplied);
    // No aspect: window managers read it two ways, some taking the base off first and
    // some, as mutter does, applying it to the whole window, strip and all, which
    // drives the window down step by step. The game keeps a size that is not square
    // and centres the board in it.
    hints.flags &= ~PAspect;
    hints.flags |= PMinSize | PResizeInc | PBaseSize;
    hints.width = size.width();
    hints.height = size.height();
    hints.base_width = base.width();
    hints.base_height = base.height();
    hints.width_inc = increment.width();
    hints.height_inc = increment.height();
    hints.min_width = minimum.width();
    hints.min_height = minimum.height();
    XSetWMNormalHints(display, id, &hints);
    XFlush(display);
}

QSize x11WindowSize(QWidget& window)
{
    Display* display = displayOf(window);
    if (!display)
        return {};
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, static_cast<::Window>(window.winId()), &root, &x, &y, &width, &height, &border, &depth))
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

// The screen's own black pixel: asking the server for a colour would wait for its
// answer while the game starts.
void setX11BlackBackground(QWidget& window)
{
    Display* display = displayOf(window);
    if (!display)
        return;
    XSetWindowBackground(display, static_cast<::Window>(window.winId()), BlackPixel(display, DefaultScreen(display)));
    XFlush(display);
}

// A width or height of 0 reaches to the window's edge; an area past it is empty.
void clearX11Beyond(QWidget& window, QSize painted)
{
    Display* display = displayOf(window);
    if (!display)
        return;
    const auto id = static_cast<::Window>(window.winId());
    XClearArea(display, id, painted.width(), 0, 0, 0, False);
    XClearArea(display, id, 0, painted.height(), 0, 0, False);
    XFlush(display);
}
