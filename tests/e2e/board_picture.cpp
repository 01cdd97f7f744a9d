// SPDX-License-Identifier: MIT
// Finds the game's board in a picture of the screen and measures it: where the red
// walls are, how thick, and the caption's strip under them.
// Usage: board_picture FILE.png | --grab [--save FILE.png]
// Prints "board X Y WIDTH HEIGHT pitch P strip S ink N", or why there is no board
// and exits 1.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

const QRgb wall = qRgb(255, 0, 0);
const QRgb stripBackground = qRgb(40, 40, 40);

bool isWall(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && (image.pixel(x, y) & 0xffffff) == (wall & 0xffffff);
}

int fail(const char* why)
{
    std::printf("no board: %s\n", why);
    return 1;
}

// The thickness of the wall at one point of an edge, walking inwards.
int wallDepth(const QImage& image, QPoint from, QPoint step)
{
    int depth = 0;
    for (QPoint p = from; isWall(image, p.x(), p.y()); p += step)
        ++depth;
    return depth;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return fail("usage: board_picture FILE.png | --grab [--save FILE.png]");
    // The whole desktop, from the primary screen's corner: a monitor of its own may
    // lie beside it.
    const QRect desktop = app.primaryScreen()->virtualGeometry();
    QImage image = args[1] == QLatin1String("--grab")
                       ? app.primaryScreen()->grabWindow(0, 0, 0, desktop.right() + 1, desktop.bottom() + 1).toImage()
                       : QImage(args[1]);
    image = image.convertToFormat(QImage::Format_RGB32);
    const int save = args.indexOf(QLatin1String("--save"));
    if (save > 0 && save + 1 < args.size())
        image.save(args[save + 1]);

    // The top wall is the longest red line on the screen, so a red detail elsewhere,
    // such as in the window's icon, is passed over; the left wall runs down from it.
    QRect board;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            const int run = wallDepth(image, {x, y}, {1, 0});
            if (run > board.width())
                board = QRect(x, y, run, 1);
            x += std::max(1, run);
        }
    }
    if (board.isEmpty())
        return fail("nothing red");
    board.setHeight(wallDepth(image, board.topLeft(), {0, 1}));

    // Every point of every edge is wall, exactly one cell deep.
    const int pitch = wallDepth(image, {board.left(), board.center().y()}, {1, 0});
    for (int i = pitch; i < board.width() - pitch; ++i) {
        const int x = board.left() + i;
        if (wallDepth(image, {x, board.top()}, {0, 1}) != pitch ||
            wallDepth(image, {x, board.bottom()}, {0, -1}) != pitch)
            return fail("the top or bottom wall is not one cell deep everywhere");
    }
    for (int i = pitch; i < board.height() - pitch; ++i) {
        const int y = board.top() + i;
        if (wallDepth(image, {board.left(), y}, {1, 0}) != pitch ||
            wallDepth(image, {board.right(), y}, {-1, 0}) != pitch)
            return fail("the left or right wall is not one cell deep everywhere");
    }

    // The strip: rows of its background under the board, with the caption's ink on them.
    int strip = 0;
    while (board.bottom() + 1 + strip < image.height() &&
           image.pixel(board.left(), board.bottom() + 1 + strip) == stripBackground)
        ++strip;
    int ink = 0;
    for (int y = board.bottom() + 1; y <= board.bottom() + strip; ++y)
        for (int x = board.left(); x <= board.right(); ++x)
            if (image.pixel(x, y) != stripBackground)
                ++ink;

    std::printf("board %d %d %d %d pitch %d strip %d ink %d\n", board.x(), board.y(), board.width(), board.height(),
                pitch, strip, ink);
    return 0;
}
