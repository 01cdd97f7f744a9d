// SPDX-License-Identifier: MIT
// The one conversion each way between the game's packed colour and QColor. QRgb is
// 0xAARRGGBB, the reverse byte order of the packed value, so it is never used here.
#pragma once

#include "forms/forms.h"

#include <QColor>

inline QColor toQColor(Colour c)
{
    return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

inline Colour fromQColor(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}
