// SPDX-License-Identifier: MIT
// The one rounding from logical to whole device pixels, shared by the window's size
// and its painting so that both agree on every cell.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>

// A size made of whole device pixels and read back in logical pixels as a float can
// land a hair below its pixel; the tolerance keeps it there.
inline int devicePixels(float logical, qreal dpr)
{
    return std::max(1, static_cast<int>(std::floor(logical * dpr + 1.0 / 1024)));
}
