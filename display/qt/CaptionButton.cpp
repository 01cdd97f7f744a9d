// SPDX-License-Identifier: MIT
// Fitting a button's caption, as a button on the desktop the game was designed for does.
#include "CaptionButton.h"

#include <QFontMetrics>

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
