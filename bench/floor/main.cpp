// The floor program, run side by side with the game by bench/compare; with
// --no-strip, the floor without the caption's strip under the board.
#include "FloorWindow.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FloorWindow window(!(argc == 2 && std::strcmp(argv[1], "--no-strip") == 0));
    window.show();
    return app.exec();
}
