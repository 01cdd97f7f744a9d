// SPDX-License-Identifier: MIT
// The screens' colours and scales, once Qt has opened the display.
#include "screens.h"

#include "scaleenv.h"
#include "startup.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

// Qt paints into 15 bits of colour and more; on fewer, every paint fails, with a
// warning each time, and the window stays black.
constexpr int leastDepth = 15;
constexpr const char* fontDpiVariable = "QT_FONT_DPI";

} // namespace

void checkScreens(char* const* arguments)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary && primary->depth() < leastDepth)
        startupFailed(QStringLiteral("the display has %1-bit colour, and the game draws in %2-bit colour or more")
                          .arg(primary->depth())
                          .arg(leastDepth));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal scale = screen->devicePixelRatio();
        if (isPlayableScale(scale))
            continue;
        // A font resolution of its own stands for the desktop's: what is left over is
        // the screen's own.
        if (std::getenv(fontDpiVariable))
            startupFailed(QStringLiteral("the screen %1 has a scale of %2, not from 0.25 to 16").arg(screen->name()).arg(scale));
        std::fprintf(stderr, "snakegame: ignoring the desktop's font resolution: a scale of %g, not from 0.25 to 16\n",
                     scale);
        setenv(fontDpiVariable, "96", 1);
        execv("/proc/self/exe", arguments);
        startupFailed(QStringLiteral("the game could not start again at scale 1"));
    }
}
