// SPDX-License-Identifier: MIT
// Qt's scale variables, checked before Qt reads them.
#pragma once

#include <string_view>

// Whether the game can be played at this value of one of Qt's scale variables: a
// number from 0.25 to 16, or for QT_SCREEN_SCALE_FACTORS a list of them separated by
// ';', each perhaps after a screen's name and '=', or for QT_FONT_DPI a resolution
// from 24 to 1536. Qt itself crashes on a negative scale, and waits forever with no
// window on a scale of 0, a negative fraction, or one far too small or too large.
bool isUsableScale(std::string_view variable, std::string_view value);

// Whether a window can be played at this scale of device pixels to logical ones.
bool isPlayableScale(double scale);

// Sets aside each variable Qt could not use, with one line on standard error naming
// it, so that the game starts at scale 1; and then the global scale and the font
// resolution, in turn, while their product with a screen's scale is not playable.
void dropUnusableScales();
