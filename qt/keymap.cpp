// SPDX-License-Identifier: MIT
// The key table: letters, digits and Space have the same numbers in both systems.
#include "keymap.h"

#include <array>
#include <utility>

namespace {

// Qt numbers these keys from 0x01000000 up, too large for the 16-bit result, so each needs its own
// pair. Shift+Tab arrives as Key_Backtab and the keypad's Enter as Key_Enter, hence the repeated 9
// and 13. The array's size must grow with the rows.
constexpr std::array<std::pair<int, std::int16_t>, 25> namedKeys{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},   {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},      {Qt::Key_Home, 36},     {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},    {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},   {Qt::Key_Meta, 91},     {Qt::Key_Menu, 93},     {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
}};

} // namespace

std::int16_t virtualKey(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
        qtKey == Qt::Key_Space)
        return static_cast<std::int16_t>(qtKey);
    // Qt numbers F1 to F24 consecutively, so the offset carries over: F5 gives 112 + 4 = 116, F24
    // gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::int16_t>(112 + (qtKey - Qt::Key_F1));
    for (auto [qt, code] : namedKeys)
        if (qt == qtKey)
            return code;
    return 0;
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // Each modifier has its own bit, so Shift with Alt gives 1 | 4 = 5; others, such as Meta, are
    // dropped.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}
