// SPDX-License-Identifier: MIT
// The colour of every role a cell can play; fill and outline always match.
#pragma once

#include "display/forms.h"

namespace colours {

inline constexpr Colour wall = rgb(255, 0, 0); // the template's own colour
inline constexpr Colour obstacle = rgb(50, 50, 0);
inline constexpr Colour bonus = rgb(0, 0, 255);
inline constexpr Colour food = rgb(255, 255, 255);
inline constexpr Colour head = rgb(0, 150, 100);
inline constexpr Colour body = rgb(0, 255, 0);
inline constexpr Colour collision = rgb(255, 0, 0);

} // namespace colours
