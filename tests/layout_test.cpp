// SPDX-License-Identifier: MIT
// The layout pass: square cells from any client size, the window sized around the grid.
#include "GameFixture.h"

#include "board/layout.h"

namespace {

// Checks that the layout pass turns a client of any tested size into a square board of 50 by 50
// whole-pixel cells and then fits the window to that board. The first tests call the pass directly
// on an in-memory window that no game is connected to, so only the layout itself can change the
// cells. The later ones load a real board and resize the window, so the pass runs through the
// game's own resize handler. There it must keep what is drawn, settle after its own resizing, and
// do nothing while the window is minimised or not yet loaded.
struct ClientCase {
    float width, height;
    // Whole pixels: the smaller client side divided by 50 and rounded down, but at least 1.
    float cell;
    // Outer sizes use 15 units to a pixel, plus 100 across and 400 down for the frame. A 300-pixel
    // board gives 300 * 15 + 100 = 4600 and 300 * 15 + 400 = 4900.
    float outerWidth, outerHeight;
    float board; // the client the window comes to, a square
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is named by its client
// size and not by a dump of its bytes.
void PrintTo(const ClientCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class LayoutSizes : public ::testing::TestWithParam<ClientCase> {};

TEST_P(LayoutSizes, SquareCellsAndAWindowAroundThem)
{
    const ClientCase c = GetParam();
    MemoryForms forms;
    forms.show();
    forms.resizeClient(c.width, c.height);
    float cellwidth = 0, cellheight = 0;
    layoutGrid(forms, 50, cellwidth, cellheight, LayoutMode::setup);

    EXPECT_EQ(forms.cell(0).width, c.cell);
    EXPECT_EQ(forms.cell(0).height, c.cell);
    // Cell 0 takes the computed size like the others but is no square of the board, so it must
    // stay hidden.
    EXPECT_FALSE(forms.cell(0).visible);
    EXPECT_EQ(forms.outerWidth(), c.outerWidth);
    EXPECT_EQ(forms.outerHeight(), c.outerHeight);
    EXPECT_EQ(forms.scaleWidth(), c.board);
    EXPECT_EQ(forms.scaleHeight(), c.board);
}

INSTANTIATE_TEST_SUITE_P(Clients, LayoutSizes,
                         ::testing::Values(ClientCase{200, 200, 4, 3100, 3400, 200}, // the design size
                                           ClientCase{400, 300, 6, 4600, 4900, 300}, // the smaller side wins
                                           ClientCase{300, 400, 6, 4600, 4900, 300},
                                           ClientCase{230, 260, 4, 3100, 3400, 200}, // 4.6 px: whole pixels only
                                           ClientCase{10, 10, 1, 850, 1150, 50}));   // never below one pixel

TEST(Layout, CellsSitOnTheGridInRowMajorOrder)
{
    MemoryForms forms;
    forms.show();
    forms.resizeClient(400, 300);
    float cellwidth = 0, cellheight = 0;
    layoutGrid(forms, 50, cellwidth, cellheight, LayoutMode::setup);

    struct Expected {
        CellIndex k;
        float left, top;
    };
    // Cell k is (row - 1) * 50 + column. For 303, column 3 and row 7 put the corner at 2 * 6 = 12
    // and 6 * 6 = 36.
    for (Expected e : {Expected{1, 0, 0}, Expected{50, 294, 0}, Expected{51, 0, 6}, Expected{303, 12, 36},
                       Expected{2500, 294, 294}}) {
        EXPECT_EQ(forms.cell(e.k).left, e.left) << "cell " << e.k;
        EXPECT_EQ(forms.cell(e.k).top, e.top) << "cell " << e.k;
        EXPECT_EQ(forms.cell(e.k).width, 6);
    }
}

TEST(Layout, SetupShowsExactlyTheBorderAndCentresGameOver)
{
    MemoryForms forms;
    forms.show();
    float cellwidth = 0, cellheight = 0;
    layoutGrid(forms, 50, cellwidth, cellheight, LayoutMode::setup);

    // Cells 1 to 2500 for the board, and cell 0.
    EXPECT_EQ(forms.loadedCells(), 2501);
    for (CellIndex k = 1; k <= 2500; ++k) {
        // Subtracting 1 first keeps the last column on its own row: 50 gives column 50 of row 1,
        // and 51 gives column 1 of row 2.
        const int column = (k - 1) % 50 + 1;
        const int row = (k - 1) / 50 + 1;
        const bool border = column == 1 || column == 50 || row == 1 || row == 50;
        ASSERT_EQ(forms.cell(k).visible, border) << "cell " << k;
        ASSERT_EQ(forms.cell(k).fill, colours::wall);
        ASSERT_EQ(forms.cell(k).shape, Shape::rectangle);
    }
    // Half of the 200-pixel board less 36.5, half the button's width. The pause button has a fixed
    // place instead.
    EXPECT_EQ(forms.button(Button::gameover).left, 63.5f);
    EXPECT_EQ(forms.button(Button::gameover).top, 75.5f);
    EXPECT_EQ(forms.button(Button::pause).left, 24);
    EXPECT_EQ(forms.button(Button::pause).top, 40);
}

class ResizeFixture : public GameFixture {};

TEST_F(ResizeFixture, ResizeKeepsTheBoardAndRestoresTheWalls)
{
    load();
    const Place food = farFood;
    forms.setBlockVisible(cellOf({1, 10}), false); // a wall the tail had hidden
    forms.resizeClient(400, 300);

    EXPECT_EQ(forms.scaleWidth(), 300);
    EXPECT_EQ(forms.scaleHeight(), 300);
    EXPECT_TRUE(cell({1, 10}).visible);
    EXPECT_EQ(cell(food).fill, colours::food);
    EXPECT_EQ(cell(start).shape, Shape::circle);
    // An empty cell: restoring the walls must not show the rest of the grid.
    EXPECT_EQ(cell({26, 26}).visible, false);
    EXPECT_EQ(cell({3, 7}).left, 12);
    EXPECT_EQ(cell({3, 7}).top, 36);
    EXPECT_EQ(cell({3, 7}).width, 6);
    // 196 walls, 50 obstacles, the food and the head. The count is back to that of a fresh board
    // only if the hidden wall returned.
    EXPECT_EQ(visibleCells(), 248);
    EXPECT_EQ(forms.button(Button::gameover).left, 150 - 36.5f);
    EXPECT_EQ(forms.button(Button::pause).left, 24);
    EXPECT_EQ(forms.button(Button::pause).top, 40);
}

TEST_F(ResizeFixture, PassesSettleOnAWholeCellGrid)
{
    load();
    // The smaller side gives 260 / 50 = 5 whole pixels, so the board comes to 250 each way.
    forms.resizeClient(290, 260);
    EXPECT_EQ(forms.scaleWidth(), 250);
    EXPECT_EQ(forms.scaleHeight(), 250);

    const int events = forms.resizeEvents();
    game.Form_Resize();
    EXPECT_EQ(forms.resizeEvents(), events) << "a pass that computes the current size starts no other";
}

TEST_F(ResizeFixture, MinimisedWindowChangesNothing)
{
    load();
    forms.resizeClient(0, 0);
    // An empty client leaves only the frame's 100 units. Had the pass run, the one-pixel minimum
    // would have widened the window to 850.
    EXPECT_EQ(forms.outerWidth(), 100) << "the window keeps the size it was given";
    EXPECT_EQ(cell({2, 2}).width, 4);
    EXPECT_EQ(cell({50, 50}).left, 196);

    forms.resizeClient(200, 200);
    EXPECT_EQ(cell({50, 50}).left, 196);
    EXPECT_EQ(visibleCells(), 248);
}

TEST(Layout, NoResizePassUntilLoaded)
{
    MemoryForms forms;
    ScriptedRandom random;
    snakegame game(forms, random);
    forms.show(); // not connected, so no load ran: the window has no board cells
    // Cells 1 to 2500 do not exist yet, so the handler has to return before it touches them or
    // creates any.
    EXPECT_NO_THROW(game.Form_Resize());
    EXPECT_EQ(forms.loadedCells(), 1);
}

} // namespace
