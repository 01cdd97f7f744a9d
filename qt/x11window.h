// SPDX-License-Identifier: MIT
// The window's size and size hints as the X server has them, in its own pixels.
#pragma once

class QSize;
class QWidget;

// Qt takes size hints in logical pixels and rounds each one on its way to the server,
// so at a scale of 1.25 it cannot describe a cell of 7 device pixels, and the size
// it asks for may be a pixel short. These are written over what Qt wrote, and must be
// written again after Qt next moves or resizes the window. Off X11, or before the
// window exists, they do nothing.
void setX11SizeHints(QWidget& window, QSize size, QSize base, QSize increment, QSize minimum);

// Qt reports the size in logical pixels, rounded: at a scale of 1.75 it cannot tell
// 349 device pixels from 350. Empty off X11 or before the window exists.
QSize x11WindowSize(QWidget& window);

// At some scales a window the window manager sized in device pixels is a pixel wider
// or taller than Qt's logical pixels can paint. What lies beyond the size Qt paints
// shows the window's background, black as the board's, once cleared.
void setX11BlackBackground(QWidget& window);
void clearX11Beyond(QWidget& window, QSize painted);
