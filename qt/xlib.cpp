// SPDX-License-Identifier: MIT
// The Xlib side of Qt's X11 connection: the round trip that lets Xlib drop its notes
// of finished requests, and one line when the connection breaks.
#include "xlib.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdlib>

// Last: Xlib's macros (None, KeyPress, Bool…) would clash with Qt's names.
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

// One round trip every few seconds of play keeps the list to a few kilobytes, and
// costs nothing a player could notice, even on a remote display.
constexpr int captionsPerRoundTrip = 64;

const QNativeInterface::QX11Application* x11()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

// The line Qt gives when XCB finds the connection broken. The program ends here, as
// Xlib's own handler would end it: a display that has failed faults on its next
// request, and Qt writes the window's title through Xlib on the way back to its loop.
int connectionBroke(Display*)
{
    qWarning("The X11 connection broke (error %d). Did the X11 server die?", xcb_connection_has_error(x11()->connection()));
    std::exit(1);
}

} // namespace

void captionWritten()
{
    static int sinceRoundTrip = 0;
    if (++sinceRoundTrip < captionsPerRoundTrip)
        return;
    sinceRoundTrip = 0;
    if (x11() && x11()->display())
        XSync(x11()->display(), False);
}

// A write to a server that has gone would otherwise end the program by SIGPIPE
// before either library can tell.
void catchLostConnection()
{
    if (!x11() || !x11()->display())
        return;
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(connectionBroke);
}
