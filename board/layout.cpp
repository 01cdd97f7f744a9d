// SPDX-License-Identifier: MIT
// The layout pass over the window's operations.
#include "layout.h"

#include "forms/design.h"

void layoutGrid(Forms& form, std::int16_t gridsize, float& cellwidth, float& cellheight, LayoutMode mode)
{
    cellwidth = form.scaleWidth() / gridsize;
    cellheight = form.scaleHeight() / gridsize;
    if (cellwidth > cellheight)
        cellwidth = cellheight;
    else
        cellheight = cellwidth;

    form.setBlockWidth(0, cellwidth);
    form.setBlockHeight(0, cellheight);
    form.setBlockVisible(0, false);

    // The pitch is read back from the template, so the cell widget's own rounding
    // decides both the window size and the cell positions.
    form.setWidth(gridsize * form.blockWidth(0) * design::twipsPerPixel + design::frameWidthTwips);
    form.setHeight(design::frameHeightTwips + gridsize * form.blockHeight(0) * design::twipsPerPixel);

    form.setButtonLeft(Button::gameover, form.scaleWidth() / 2 - form.buttonWidth(Button::gameover) / 2);
    form.setButtonTop(Button::gameover, form.scaleHeight() / 2 - form.buttonHeight(Button::gameover) / 2);

    CellIndex k = 0;
    for (int i = 1; i <= gridsize; ++i) {
        for (int j = 1; j <= gridsize; ++j) {
            ++k;
            if (mode == LayoutMode::setup) {
                form.loadBlock(k);
            } else {
                form.setBlockWidth(k, form.blockWidth(0));
                form.setBlockHeight(k, form.blockHeight(0));
            }
            form.setBlockTop(k, (i - 1) * form.blockHeight(0));
            form.setBlockLeft(k, (j - 1) * form.blockWidth(0));
            if (i == 1 || j == 1 || i == gridsize || j == gridsize)
                form.setBlockVisible(k, true);
        }
    }
}
