// SPDX-License-Identifier: MIT
// Figures for telling colours apart: WCAG's contrast ratio, CIEDE2000 differences, and
// Machado's (2009) simulations of colour blindness at full severity, in linear RGB.
#pragma once

#include <array>

namespace vision {

using Rgb = std::array<double, 3>; // sRGB, 0 to 255

enum class Sight { normal, protanopia, deuteranopia, tritanopia };
inline constexpr std::array<Sight, 4> allSights{Sight::normal, Sight::protanopia, Sight::deuteranopia,
                                                Sight::tritanopia};
const char* nameOf(Sight sight);

// Against black, as WCAG 2 defines it.
double contrastOnBlack(const Rgb& colour);

// How the colour looks with that sight, in sRGB.
Rgb seenWith(Sight sight, const Rgb& colour);

double ciede2000(const Rgb& a, const Rgb& b);

} // namespace vision
