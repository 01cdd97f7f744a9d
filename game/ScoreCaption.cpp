// SPDX-License-Identifier: MIT
// The caption's one format: "Snake Game:", the score as number-to-text gives it, " pts."
#include "ScoreCaption.h"

#include <algorithm>
#include <charconv>

// The number-to-text conversion puts a space where a negative number has its sign.
ScoreCaption::ScoreCaption(std::int64_t score)
{
    constexpr std::string_view before = "Snake Game:";
    constexpr std::string_view after = " pts.";
    char* end = std::copy(before.begin(), before.end(), buffer.begin());
    if (score >= 0)
        *end++ = ' ';
    end = std::to_chars(end, buffer.end(), score).ptr;
    end = std::copy(after.begin(), after.end(), end);
    length = static_cast<std::size_t>(end - buffer.data());
}
