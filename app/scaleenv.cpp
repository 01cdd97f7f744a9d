// SPDX-License-Identifier: MIT
// Qt's scale variables, checked before Qt reads them.
#include "scaleenv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The variables Qt reads as numbers that scale the window or its fonts.
constexpr const char* screenListVariable = "QT_SCREEN_SCALE_FACTORS";
constexpr std::array<const char*, 3> scaleVariables{"QT_SCALE_FACTOR", screenListVariable, "QT_FONT_DPI"};

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isPositiveNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) && number > 0;
}

// Empty entries, as a trailing ';' leaves, mean nothing to Qt and are let be.
bool isUsableScreenList(std::string_view list)
{
    for (;;) {
        const auto separator = list.find(';');
        const std::string_view entry = list.substr(0, separator);
        const auto equals = entry.rfind('=');
        const std::string_view factor = equals == std::string_view::npos ? entry : entry.substr(equals + 1);
        if (!trimmed(entry).empty() && !isPositiveNumber(factor))
            return false;
        if (separator == std::string_view::npos)
            return true;
        list.remove_prefix(separator + 1);
    }
}

} // namespace

bool isUsableScale(std::string_view variable, std::string_view value)
{
    return variable == screenListVariable ? isUsableScreenList(value) : isPositiveNumber(value);
}

// An empty variable is as good as unset, to Qt as here.
void dropUnusableScales()
{
    for (const char* variable : scaleVariables) {
        const char* value = std::getenv(variable);
        if (!value || !*value || isUsableScale(variable, value))
            continue;
        const bool isList = std::string_view(variable) == screenListVariable;
        std::fprintf(stderr, "snakegame: ignoring %s=%s: %s\n", variable, value,
                     isList ? "not a list of positive numbers" : "not a positive number");
        unsetenv(variable);
    }
}
