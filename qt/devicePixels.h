// SPDX-License-Identifier: MIT
// The one rounding from logical to whole device pixels, shared by the window's size
// and its painting so that both agree on every cell, and the areas between the two.
#pragma once

#include <QRect>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

// A size made of whole device pixels and read back in logical pixels as a float can
// land a hair below its pixel; the tolerance keeps it there.
inline int devicePixels(float logical, qreal dpr)
{
    return std::max(1, static_cast<int>(std::floor(logical * dpr + 1.0 / 1024)));
}

// The logical pixels that cover an area of whole device pixels, to repaint just that.
inline QRect logicalRect(QRect device, qreal dpr)
{
    return QRectF(QRectF(device).topLeft() / dpr, QRectF(device).size() / dpr).toAlignedRect();
}

// The device pixels a logical area covers.
inline QRect deviceArea(QRect logical, qreal dpr)
{
    return QRectF(QPointF(logical.topLeft()) * dpr, QSizeF(logical.size()) * dpr).toAlignedRect();
}
