// SPDX-License-Identifier: MIT
// The layout pass: square cells from the client size, the window sized around them.
#pragma once

#include "forms/forms.h"

#include <cstdint>

enum class LayoutMode {
    setup,  // creates the board cells
    resize, // the cells exist and keep their contents
};

// cellwidth and cellheight are the game's scratch fields; both end as the square size.
void layoutGrid(Forms& form, std::int16_t gridsize, float& cellwidth, float& cellheight, LayoutMode mode);
