// SPDX-License-Identifier: MIT
// Qt's scale variables, checked before Qt reads them.
#pragma once

#include <string_view>

// Whether Qt can use this value of one of its scale variables: a positive, finite
// number, or for QT_SCREEN_SCALE_FACTORS a list of them separated by ';', each
// perhaps after a screen's name and '='. Qt itself crashes on a negative scale and
// waits forever, with no window, on a scale of 0 or a negative fraction.
bool isUsableScale(std::string_view variable, std::string_view value);

// Sets aside each variable Qt could not use, with one line on standard error naming
// it, so that the game starts at scale 1.
void dropUnusableScales();
