// SPDX-License-Identifier: MIT
// The key table: Qt's key numbers to the codes the game acts on.
#include "qt/keymap.h"

#include <gtest/gtest.h>

namespace {

// Checks the translation from Qt's key numbers and modifier flags to the numeric codes the game's
// key handler receives. Each row runs as a test of its own, so one wrong mapping does not hide the
// others. Keys without a code must give 0, as the last two rows show, and both Return and Enter
// must give 13.
struct KeyRow {
    int qtKey;
    std::int16_t code;
};

// Names a failing row by its Qt key number in GoogleTest's output.
void PrintTo(const KeyRow& row, std::ostream* os) { *os << "Qt key " << row.qtKey; }

class KeyTable : public ::testing::TestWithParam<KeyRow> {};

TEST_P(KeyTable, MapsToTheVirtualKeyCode)
{
    EXPECT_EQ(virtualKey(GetParam().qtKey), GetParam().code);
}

// Letters arrive as upper case whatever Shift does, so x and X are both 88.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTable,
                         ::testing::Values(KeyRow{Qt::Key_Left, 37}, KeyRow{Qt::Key_Up, 38},
                                           KeyRow{Qt::Key_Right, 39}, KeyRow{Qt::Key_Down, 40},
                                           KeyRow{Qt::Key_P, 80}, KeyRow{Qt::Key_X, 88}, KeyRow{Qt::Key_Q, 81},
                                           KeyRow{Qt::Key_A, 65}, KeyRow{Qt::Key_Z, 90}, KeyRow{Qt::Key_0, 48},
                                           KeyRow{Qt::Key_9, 57}, KeyRow{Qt::Key_Space, 32},
                                           KeyRow{Qt::Key_Return, 13}, KeyRow{Qt::Key_Enter, 13},
                                           KeyRow{Qt::Key_Escape, 27}, KeyRow{Qt::Key_Shift, 16},
                                           KeyRow{Qt::Key_Control, 17}, KeyRow{Qt::Key_Tab, 9},
                                           KeyRow{Qt::Key_F1, 112}, KeyRow{Qt::Key_F12, 123},
                                           KeyRow{Qt::Key_Eacute, 0}, KeyRow{Qt::Key_VolumeUp, 0}));

TEST(ShiftState, CombinesShiftControlAndAlt)
{
    EXPECT_EQ(shiftState(Qt::NoModifier), 0);
    EXPECT_EQ(shiftState(Qt::ShiftModifier), 1);
    // The flags add up as bits: Shift is 1, and Control and Alt together make 2 + 4 = 6.
    EXPECT_EQ(shiftState(Qt::ControlModifier | Qt::AltModifier), 6);
}

} // namespace
