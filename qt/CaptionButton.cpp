// SPDX-License-Identifier: MIT
// Fitting a button's caption, as a button on the desktop the game was designed for
// does, and pressing it from the keyboard.
#include "CaptionButton.h"

#include <QFontMetrics>
#include <QKeyEvent>

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(parent), caption(caption)
{
}

void CaptionButton::showEvent(QShowEvent* event)
{
    if (!fitted) {
        fitted = true;
        setText(QFontMetrics(font()).horizontalAdvance(caption) > width() - 4
                    ? QString(caption).replace(QLatin1Char(' '), QLatin1Char('\n'))
                    : caption);
    }
    QPushButton::showEvent(event);
}

// Pressed at once, as a click is: a push button of its own would wait for Space's
// release, and take Return only in a dialog.
void CaptionButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        click();
    else
        event->ignore();
}

void CaptionButton::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}
