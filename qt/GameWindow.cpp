// SPDX-License-Identifier: MIT
// The top-level window's events.
#include "GameWindow.h"

#include "xlib.h"

#include <QKeyEvent>
#include <QPixmapCache>
#include <QResizeEvent>

#include <xcb/xproto.h>

// Qt's pixmap cache keeps what it is given, the window icon's renderings handed to
// the window system and the style's drawings of a button, and wakes every half minute
// to age them, in play and paused alike, until none is left. The board draws without
// it, and a button rarely shows: it keeps nothing, and the program sleeps while paused.
GameWindow::GameWindow(WindowEvents& events) : events(events)
{
    setFocusPolicy(Qt::StrongFocus);
    catchLostConnection();
    QPixmapCache::setCacheLimit(0);
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    events.keyPressed(event->key(), event->modifiers());
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    events.windowResized(event->size());
}

// A Wayland compositor's fractional scale may reach the window after its board is
// laid out, with no change of screen.
bool GameWindow::event(QEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange)
        events.scaleChanged();
#endif
    return QWidget::event(event);
}

void GameWindow::changeEvent(QEvent* event)
{
    if ((event->type() == QEvent::WindowStateChange && isMinimized()) ||
        (event->type() == QEvent::ActivationChange && !isActiveWindow()))
        events.windowLeft();
    if (event->type() == QEvent::WindowTitleChange)
        captionWritten();
    QWidget::changeEvent(event);
}

// Another program may destroy the X window outright (xdotool windowclose does).
// Qt then carries on as if it were still there, with no window, for good; so the
// game ends as it does on q.
bool GameWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (eventType == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) == XCB_DESTROY_NOTIFY &&
            static_cast<const xcb_destroy_notify_event_t*>(message)->window == internalWinId())
            events.windowDestroyed();
    }
    return QWidget::nativeEvent(eventType, message, result);
}
