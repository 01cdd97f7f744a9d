// The round trip that lets Xlib drop its notes of finished requests.
#include "xlibqueue.h"

#include <QGuiApplication>

// Last: Xlib's macros (None, KeyPress, Bool…) would clash with Qt's names.
#include <X11/Xlib.h>

namespace {

// One round trip every few seconds of play keeps the list to a few kilobytes, and
// costs nothing a player could notice, even on a remote display.
constexpr int captionsPerRoundTrip = 64;

} // namespace

void captionWritten()
{
    static int sinceRoundTrip = 0;
    if (++sinceRoundTrip < captionsPerRoundTrip)
        return;
    sinceRoundTrip = 0;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->display())
        XSync(x11->display(), False);
}
