// SPDX-License-Identifier: MIT
// Qt's key numbers translated into the virtual-key codes the game understands.
#pragma once

#include <Qt>

#include <cstdint>

// Keys the table does not list come through as 0, a code the game ignores.
std::int16_t virtualKey(int qtKey);

// Shift 1, Control 2, Alt 4, as the game's key handler receives them.
int shiftState(Qt::KeyboardModifiers modifiers);
