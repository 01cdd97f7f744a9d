// SPDX-License-Identifier: MIT
// The window as every load starts it, and the sizing rules both implementations share.
#pragma once

#include "forms.h"

#include <algorithm>
#include <cmath>

namespace design {

inline constexpr const char* caption = "Snake Game: 999999 pts.";
inline constexpr float clientWidth = 200;
inline constexpr float clientHeight = 200;

// The outer size is written in twips and includes a frame of this many twips, so
// an outer size of 3100 x 3400 twips holds a 200 x 200 pixel client area.
inline constexpr float twipsPerPixel = 15;
inline constexpr float frameWidthTwips = 100;
inline constexpr float frameHeightTwips = 400;

struct Box {
    float left, top, width, height;
};

inline constexpr const char* pauseCaption = "Pause";
inline constexpr const char* gameoverCaption = "Game Over";
inline constexpr Box pauseBox{24, 40, 73, 49};
inline constexpr Box gameoverBox{32, 32, 73, 49};
inline constexpr const char* buttonFont = "Arial";
inline constexpr double buttonPointSize = 14.25;

// The template cell: a visible red rectangle; setup hides it and sizes it.
inline constexpr Box templateBox{40, 16, 81, 33};
inline constexpr Colour templateColour = rgb(255, 0, 0);

inline float clientFromOuterWidth(float twips)
{
    return std::max(0.0f, (twips - frameWidthTwips) / twipsPerPixel);
}

inline float clientFromOuterHeight(float twips)
{
    return std::max(0.0f, (twips - frameHeightTwips) / twipsPerPixel);
}

inline float outerWidthFromClient(float pixels) { return pixels * twipsPerPixel + frameWidthTwips; }
inline float outerHeightFromClient(float pixels) { return pixels * twipsPerPixel + frameHeightTwips; }

// A cell widget keeps whole pixels, at least one, so every cell of the grid is the
// same size on screen, a board never outgrows the client it was laid out for, and a
// layout pass on its own result computes the same size.
inline float cellPixels(float requested)
{
    return std::max(1.0f, std::floor(requested));
}

} // namespace design
