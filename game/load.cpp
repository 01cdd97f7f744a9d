// SPDX-License-Identifier: MIT
// Loading a board: state reset, walled grid, obstacles; and laying it out on resize.
#include "snakegame.h"

#include "forms/colours.h"
#include "board/layout.h"

void snakegame::Form_Load()
{
    state.loaded = false;
    init();
    obstacles();
    // One tick with no heading draws the head and the first food before the window shows.
    Timer1_Timer();
    state.loaded = true;
}

void snakegame::init()
{
    random.reseed();
    if (state.newgame) {
        state.score = 0;
        state.progress = 0;
        form.setCaption(ScoreCaption(0).text());
    }
    state.havefood = false;
    state.newgame = false;
    state.gridsize = boardSide;
    state.speed = rules::tickMilliseconds;
    state.headpos = 0;
    state.growcount = 0;
    state.tailpos = 0;
    state.direction = Direction::none;
    state.headx = state.gridsize / 2;
    state.heady = state.gridsize / 2;
    layoutGrid(form, state.gridsize, state.cellwidth, state.cellheight, LayoutMode::setup);
}

// The start cell is spared so the head always begins on a free cell.
void snakegame::obstacles()
{
    const int count = state.gridsize * state.gridsize / rules::cellsPerObstacle;
    for (int i = 0; i < count; ++i)
        if (const auto cell = randomHiddenCell(Spare::head))
            placeOn(*cell, colours::obstacle);
}

void snakegame::Form_Resize()
{
    // While loading, the setup pass resizes the window before any board cell exists.
    if (!state.loaded)
        return;
    // A minimised window has no client area to fit cells into; keep the board as it is.
    if (form.scaleWidth() <= 0 || form.scaleHeight() <= 0)
        return;
    layoutGrid(form, state.gridsize, state.cellwidth, state.cellheight, LayoutMode::resize);
}
