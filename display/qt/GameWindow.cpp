// The top-level window's events.
#include "GameWindow.h"

#include "QtForms.h"
#include "xlibqueue.h"

#include <QKeyEvent>
#include <QResizeEvent>

GameWindow::GameWindow(QtForms& forms) : forms(forms)
{
    // The buttons take no focus, so the window must accept it for keys to arrive here.
    setFocusPolicy(Qt::StrongFocus);
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    forms.keyPressed(event->key(), event->modifiers());
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    forms.windowResized(event->size());
}

void GameWindow::changeEvent(QEvent* event)
{
    // Both events also fire on restoring or regaining focus; the state tests let only leaving
    // through.
    if ((event->type() == QEvent::WindowStateChange && isMinimized()) ||
        (event->type() == QEvent::ActivationChange && !isActiveWindow()))
        forms.windowLeft();
    // Counts towards the round trip made at every 64th title change.
    if (event->type() == QEvent::WindowTitleChange)
        captionWritten();
    QWidget::changeEvent(event);
}
