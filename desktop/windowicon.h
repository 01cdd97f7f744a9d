// SPDX-License-Identifier: MIT
// The icon every window of the game carries.
#pragma once

#include <QIcon>

// The renderings built into the program, the same as those installed for the menu.
QIcon windowIcon();
