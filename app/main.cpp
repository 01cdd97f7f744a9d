// Starts the game in its window.
#include "scaleenv.h"
#include "startup.h"

#include "display/ClockRandom.h"
#include "display/qt/QtForms.h"
#include "game/snakegame.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    dropUnusableScales();
    catchStartupFailure();
    QApplication app(argc, argv);
    startupSucceeded();
    QGuiApplication::setDesktopFileName(QStringLiteral("snake"));

    QtForms forms;
    ClockRandom random;
    snakegame game(forms, random);
    forms.connect(game);
    forms.show();
    return app.exec();
}
