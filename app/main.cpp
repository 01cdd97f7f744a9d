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
    if (const auto status = answerInformationRequest(argc, argv))
        return *status;
    dropUnusableScales();
    catchStartupFailure();
    QApplication app(argc, argv);
    startupSucceeded();
    QGuiApplication::setDesktopFileName(QStringLiteral(SNAKE_APP_ID));
    QApplication::setWindowIcon(windowIcon());

    QtForms forms;
    if (asksForHighContrast(argc, argv))
        forms.useHighContrast();
    ClockRandom random;
    snakegame game(forms, random);
    forms.connect(game);
    forms.show();
    return app.exec();
}
