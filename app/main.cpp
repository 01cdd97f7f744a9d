// Starts the game in its window.
#include "arguments.h"
#include "scaleenv.h"
#include "startup.h"

#include "desktop/windowicon.h"
#include "display/ClockRandom.h"
#include "display/qt/QtForms.h"
#include "game/snakegame.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const CommandLine line = readCommandLine(argc, argv);
    if (line.exitStatus)
        return *line.exitStatus;
    dropUnusableScales();
    catchStartupFailure();
    QApplication app(argc, argv);
    startupSucceeded();
    QGuiApplication::setDesktopFileName(QStringLiteral(SNAKE_APP_ID));
    QApplication::setWindowIcon(windowIcon());

    QtForms forms;
    ClockRandom random;
    if (line.seed)
        random.fixSeed(*line.seed);
    snakegame game(forms, random);
    forms.connect(game);
    forms.show();
    return app.exec();
}
