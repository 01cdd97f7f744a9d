// SPDX-License-Identifier: MIT
// The window caption for a score, formatted into a buffer of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Written on every tick, so it is built without the heap.
class ScoreCaption {
public:
    explicit ScoreCaption(std::int64_t score);
    std::string_view text() const { return {buffer.data(), length}; }

private:
    std::array<char, 40> buffer; // "Snake Game:", a sign or space, 19 digits, " pts."
    std::size_t length;
};
