// SPDX-License-Identifier: MIT
// The key codes the game receives: the desktop's usual virtual-key numbers.
#pragma once

#include <cstdint>

namespace keys {

inline constexpr std::int16_t left = 37;
inline constexpr std::int16_t up = 38;
inline constexpr std::int16_t right = 39;
inline constexpr std::int16_t down = 40;
inline constexpr std::int16_t space = 32;
inline constexpr std::int16_t p = 80; // letters by their upper-case code
inline constexpr std::int16_t q = 81;
inline constexpr std::int16_t x = 88;

} // namespace keys
