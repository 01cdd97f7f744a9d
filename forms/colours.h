// SPDX-License-Identifier: MIT
// The colour of every role a cell can play; fill and outline always match.
#pragma once

#include "forms/forms.h"

#include <array>

namespace colours {

inline constexpr Colour wall = rgb(255, 0, 0); // the template's own colour
inline constexpr Colour obstacle = rgb(50, 50, 0);
inline constexpr Colour bonus = rgb(0, 0, 255);
inline constexpr Colour food = rgb(255, 255, 255);
inline constexpr Colour head = rgb(0, 150, 100);
inline constexpr Colour body = rgb(0, 255, 0);
inline constexpr Colour collision = rgb(255, 0, 0);

// The same roles drawn for players who need them told apart more clearly, the snake
// first: for normal vision and for each kind of colour blindness, its body and head at
// least 7:1 against the black board and every other role at least 3:1, every two far
// apart in colour, and the food farthest from the blocks that end the game. Only the
// colours shown change: the game writes and reads back its own colours, and the window
// maps them as it draws.
namespace highContrast {

inline constexpr Colour wall = rgb(210, 72, 0);
inline constexpr Colour obstacle = rgb(128, 118, 120);
inline constexpr Colour bonus = rgb(68, 84, 214);
inline constexpr Colour food = rgb(255, 255, 255);
inline constexpr Colour head = rgb(229, 160, 255);
inline constexpr Colour body = rgb(90, 255, 16);

struct Role {
    Colour game, shown;
};

// The collision's colour is the wall's, so it shows as the wall does.
inline constexpr std::array<Role, 6> roles{{{colours::wall, wall},
                                            {colours::obstacle, obstacle},
                                            {colours::bonus, bonus},
                                            {colours::food, food},
                                            {colours::head, head},
                                            {colours::body, body}}};

// What a cell of the game's colour shows; a colour that is no role's, as it is.
constexpr Colour shown(Colour game)
{
    for (const Role& role : roles)
        if (role.game == game)
            return role.shown;
    return game;
}

} // namespace highContrast

} // namespace colours
