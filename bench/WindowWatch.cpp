// SPDX-License-Identifier: MIT
// Starts a program and reports, in microseconds on the monotonic clock, when it
// started, when its top-level window was mapped and every change of its title, as the
// X server delivers them. bench/compare reads these lines:
//   TIME start PID
//   TIME map WINDOW
//   TIME title
// Usage: snake_windowwatch PROGRAM [ARGS...]
//
// With --cells WINDOW it prints instead the board at the window's top left, a 50 x 50
// grid of 4-pixel cells, one row a line: '.' a black cell, 'o' the head, '#' any other.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <ctime>

namespace {

long long microsecondsNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

// A window may be gone by the time it is asked about; that is no error here.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

bool ownedBy(Display* display, Window window, pid_t pid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    const bool found = XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                                          &count, &left, &data) == Success &&
                       data && count == 1 && format == 32 &&
                       static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data)
        XFree(data);
    return found;
}

// The head is the one cell in the game's head colour, rgb(0, 150, 100).
int printCells(Display* display, Window window)
{
    constexpr int side = 50, pixels = 4;
    XImage* image = XGetImage(display, window, 0, 0, side * pixels, side * pixels, AllPlanes, ZPixmap);
    if (!image)
        return 1;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const unsigned long pixel = XGetPixel(image, column * pixels + pixels / 2, row * pixels + pixels / 2);
            std::putchar(pixel == 0 ? '.' : pixel == 0x009664 ? 'o' : '#');
        }
        std::putchar('\n');
    }
    XDestroyImage(image);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...] | --cells WINDOW\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 1;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--cells")
        return printCells(display, std::strtoul(argv[2], nullptr, 0));
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const long long start = microsecondsNow();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    std::printf("%lld start %d\n", start, static_cast<int>(pid));
    std::fflush(stdout);

    Window shown = None;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        if (XPending(display) == 0) {
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const long long at = microsecondsNow();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root)
            XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask | PropertyChangeMask);
        else if (event.type == MapNotify && shown == None && event.xmap.event == event.xmap.window &&
                 ownedBy(display, event.xmap.window, pid)) {
            shown = event.xmap.window;
            std::printf("%lld map %lu\n", at, shown);
        } else if (event.type == PropertyNotify && event.xproperty.window == shown &&
                   event.xproperty.atom == netWmName)
            std::printf("%lld title\n", at);
        else
            continue;
        std::fflush(stdout);
    }
}
