// SPDX-License-Identifier: MIT
// Qt's scale variables, checked before Qt reads them.
#include "scaleenv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The variables Qt reads as numbers that scale the window or its fonts.
constexpr const char* scaleVariable = "QT_SCALE_FACTOR";
constexpr const char* screenListVariable = "QT_SCREEN_SCALE_FACTORS";
constexpr const char* fontDpiVariable = "QT_FONT_DPI";
constexpr std::array<const char*, 3> scaleVariables{scaleVariable, screenListVariable, fontDpiVariable};

// The scales a window can be played at, from the smallest board up to the screen.
// At a quarter, the first board's 200 pixels are 50 device pixels, one a cell, the
// smallest board there is: any less and no board can be drawn at all. The screens
// are unknown until Qt starts, so the top is set by the largest made, 8K ones of
// 4,320 pixels' height: at 16 the first board and its strip are about 3,600 pixels
// high, and a window much larger would fit no screen, while every buffer the size of
// the window grows with the square of the scale (at 10,000 the window would be
// 10,000 by 33,000 pixels, and freeing it alone took seconds).
constexpr double smallestScale = 0.25;
constexpr double largestScale = 16;
// Qt's fonts are laid out for 96 dots per inch at scale 1; the strip's text scales
// with the font resolution as the board does with the scale.
constexpr double unscaledFontDpi = 96;

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Also false for what is no number, for infinities and for NaN.
bool isNumberWithin(std::string_view text, double lowest, double highest)
{
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= lowest && number <= highest;
}

bool isUsableFactor(std::string_view text)
{
    return isNumberWithin(text, smallestScale, largestScale);
}

// A number the checks above let through.
double numberIn(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 1;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

double factorOf(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value || !*value)
        return 1;
    const double number = numberIn(value);
    // Qt scales no window down for a font resolution under its 96.
    return std::string_view(variable) == fontDpiVariable ? std::max(1.0, number / unscaledFontDpi) : number;
}

// The smallest and largest of a list's scales, or 1 for none.
std::pair<double, double> screenFactorRange()
{
    const char* value = std::getenv(screenListVariable);
    std::string_view list = value ? value : "";
    std::pair<double, double> range{1, 1};
    bool any = false;
    while (!list.empty()) {
        const auto separator = list.find(';');
        const std::string_view entry = list.substr(0, separator);
        list.remove_prefix(separator == std::string_view::npos ? list.size() : separator + 1);
        if (trimmed(entry).empty())
            continue;
        const double factor = numberIn(entry.substr(entry.rfind('=') + 1));
        range = any ? std::pair(std::min(range.first, factor), std::max(range.second, factor)) : std::pair(factor, factor);
        any = true;
    }
    return range;
}

// Empty entries, as a trailing ';' leaves, mean nothing to Qt and are let be.
bool isUsableScreenList(std::string_view list)
{
    for (;;) {
        const auto separator = list.find(';');
        const std::string_view entry = list.substr(0, separator);
        const auto equals = entry.rfind('=');
        const std::string_view factor = equals == std::string_view::npos ? entry : entry.substr(equals + 1);
        if (!trimmed(entry).empty() && !isUsableFactor(factor))
            return false;
        if (separator == std::string_view::npos)
            return true;
        list.remove_prefix(separator + 1);
    }
}

const char* whyUnusable(std::string_view variable)
{
    if (variable == screenListVariable)
        return "not a list of scales from 0.25 to 16";
    if (variable == fontDpiVariable)
        return "not a font resolution from 24 to 1536";
    return "not a scale from 0.25 to 16";
}

} // namespace

bool isUsableScale(std::string_view variable, std::string_view value)
{
    if (variable == screenListVariable)
        return isUsableScreenList(value);
    if (variable == fontDpiVariable)
        return isNumberWithin(value, unscaledFontDpi * smallestScale, unscaledFontDpi * largestScale);
    return isUsableFactor(value);
}

bool isPlayableScale(double scale)
{
    return scale >= smallestScale && scale <= largestScale;
}

// An empty variable is as good as unset, to Qt as here.
void dropUnusableScales()
{
    for (const char* variable : scaleVariables) {
        const char* value = std::getenv(variable);
        if (!value || !*value || isUsableScale(variable, value))
            continue;
        std::fprintf(stderr, "snakegame: ignoring %s=%s: %s\n", variable, value, whyUnusable(variable));
        unsetenv(variable);
    }
    // Qt multiplies them: the window's scale on each screen is the global one times
    // the screen's times the font resolution's. Each alone is playable, so setting
    // the global one and then the font resolution aside brings any product back.
    const auto [lowest, highest] = screenFactorRange();
    for (const char* variable : {scaleVariable, fontDpiVariable}) {
        const double product = factorOf(scaleVariable) * factorOf(fontDpiVariable);
        if (isPlayableScale(product * lowest) && isPlayableScale(product * highest))
            return;
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::fprintf(stderr, "snakegame: ignoring %s=%s: with the other scales, not a scale from 0.25 to 16\n",
                     variable, value);
        unsetenv(variable);
    }
}
