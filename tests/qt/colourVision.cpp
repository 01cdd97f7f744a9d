// SPDX-License-Identifier: MIT
// The colour figures: sRGB to linear light, CIE Lab (D65), CIEDE2000, Machado 2009.
#include "colourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vision {

namespace {

using Matrix = std::array<Rgb, 3>;

// Computes how far apart two colours look, how they appear to a colour-blind viewer, and how
// strongly they stand out on black. All of it starts by undoing the sRGB encoding, because
// luminance, the matrices and the Lab conversion hold only for linear light. The simulation
// encodes its result again, so its output can be fed straight back into the contrast and
// difference functions.
constexpr Matrix protanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
// Each row of these matrices sums to 1 within rounding, so greys stay grey. The negative entries
// can push a result out of range, which seenWith clamps.
constexpr Matrix deuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix tritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

// Takes 0 to 255 and returns 0 to 1. Values up to 10 fall on the straight part of the curve, as 10
// / 255 is below 0.04045.
double linear(double value)
{
    const double c = value / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The inverse of linear, for input from 0 to 1. The result is not rounded to whole steps.
double encoded(double linear)
{
    return 255 * (linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The divisors are the D65 white point, so white comes out near L 100 with a and b near 0.
Rgb lab(const Rgb& colour)
{
    const double r = linear(colour[0]), g = linear(colour[1]), b = linear(colour[2]);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight line replaces the cube root near zero. Black gives 16 / 116, which makes L
    // exactly 116 * 16 / 116 - 16 = 0.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

} // namespace

const char* nameOf(Sight sight)
{
    switch (sight) {
    case Sight::normal: return "normal vision";
    case Sight::protanopia: return "protanopia";
    case Sight::deuteranopia: return "deuteranopia";
    case Sight::tritanopia: return "tritanopia";
    }
    return "";
}

double contrastOnBlack(const Rgb& colour)
{
    const double luminance = 0.2126 * linear(colour[0]) + 0.7152 * linear(colour[1]) + 0.0722 * linear(colour[2]);
    // Black has luminance 0, so only the 0.05 remains below the line: black itself gives 1 and
    // white 21.
    return (luminance + 0.05) / 0.05;
}

Rgb seenWith(Sight sight, const Rgb& colour)
{
    // Returned as it came, without rounding errors from decoding and encoding.
    if (sight == Sight::normal)
        return colour;
    const Matrix& m = sight == Sight::protanopia ? protanopia : sight == Sight::deuteranopia ? deuteranopia : tritanopia;
    const Rgb in{linear(colour[0]), linear(colour[1]), linear(colour[2])};
    Rgb out{};
    for (int i = 0; i < 3; ++i)
        out[i] = encoded(std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0));
    return out;
}

double ciede2000(const Rgb& first, const Rgb& second)
{
    const Rgb one = lab(first), two = lab(second);
    const double c1 = std::hypot(one[1], one[2]), c2 = std::hypot(two[1], two[2]);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for dull colours: the factor 1 + g is 1.5 at zero chroma and falls
    // towards 1 as chroma grows.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25, 7))));
    const double a1 = (1 + g) * one[1], a2 = (1 + g) * two[1];
    const double c1p = std::hypot(a1, one[2]), c2p = std::hypot(a2, two[2]);
    // atan2 gives -180 to 180 degrees. Adding 360 before the remainder brings hues into 0 to 360,
    // so -90 becomes 270.
    const double h1 = std::fmod(degrees(std::atan2(one[2], a1)) + 360, 360);
    const double h2 = std::fmod(degrees(std::atan2(two[2], a2)) + 360, 360);
    const double dL = two[0] - one[0], dC = c2p - c1p;
    double dh = h2 - h1;
    // A grey has no hue, so it adds no hue difference. Otherwise the shorter way round is taken:
    // from 350 to 10 is -340, which becomes 20.
    if (c1p * c2p == 0)
        dh = 0;
    else if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double lMean = (one[0] + two[0]) / 2, cMean = (c1p + c2p) / 2;
    // If either colour is grey, the sum stays as it is. Halving it would mix in a hue that means
    // nothing.
    double hMean = h1 + h2;
    // Averages across the 0 degree seam: 340 and 10 are more than 180 apart, so (350 + 360) / 2
    // gives 355 and not 175.
    if (c1p * c2p != 0)
        hMean = std::abs(h1 - h2) <= 180 ? hMean / 2 : (hMean < 360 ? hMean + 360 : hMean - 360) / 2;
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rC = 2 * std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cMean, sH = 1 + 0.015 * cMean * t;
    // Ties chroma and hue differences together. It matters only for strong colours with a mean hue
    // near 275, where dTheta peaks.
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

} // namespace vision
