// SPDX-License-Identifier: MIT
// Starts the game in its window.
#include "arguments.h"
#include "scaleenv.h"
#include "screens.h"
#include "sessionbus.h"
#include "shutdown.h"
#include "startup.h"
#include "utf8locale.h"

#include "desktop/windowicon.h"
#include "forms/ClockRandom.h"
#include "qt/QtForms.h"
#include "game/snakegame.h"
#include "translations/translation.h"

#include <QApplication>
#include <QTranslator>

#include <chrono>
#include <vector>

namespace {

// Far longer than the window and Qt take to close, even on a busy machine.
constexpr std::chrono::seconds teardownGrace{3};

} // namespace

int main(int argc, char* argv[])
{
    QTranslator translator;
    loadPlayerTranslation(translator);
    const CommandLine line = readCommandLine(argc, argv, translator);
    if (line.exitStatus)
        return *line.exitStatus;
    dropUnusableScales();
    setAsideSilentBus();
    useUtf8Characters();
    // Qt takes its own options out of argv; a start again takes them all.
    const std::vector<char*> arguments(argv, argv + argc + 1);
    catchStartupFailure();
    QApplication app(argc, argv);
    checkScreens(arguments.data());
    startupSucceeded();
    QApplication::installTranslator(&translator);
    QGuiApplication::setDesktopFileName(QStringLiteral(SNAKE_APP_ID));

    QtForms forms;
    if (line.highContrast)
        forms.useHighContrast();
    ClockRandom random;
    if (line.seed)
        random.fixSeed(*line.seed);
    snakegame game(forms, random);
    forms.connect(game);
    forms.show();
    // Decoding the icon's renderings takes a few milliseconds the first frame does
    // not need: the window is asked for on screen first, and the window manager
    // takes the icon whenever it comes.
    QApplication::setWindowIcon(windowIcon());
    const int status = app.exec();
    endWithin(teardownGrace, status);
    return status;
}
