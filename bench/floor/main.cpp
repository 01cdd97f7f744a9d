// SPDX-License-Identifier: MIT
// The floor program, run side by side with the game by bench/compare.
#include "FloorWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    return app.exec();
}
