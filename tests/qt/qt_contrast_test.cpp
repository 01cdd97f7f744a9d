// SPDX-License-Identifier: MIT
// The high-contrast board, read from the pixels the window paints: every role in its
// colour; for every kind of sight the snake at least 7:1 against the black board and
// every other role 3:1, every two at least 20 apart in CIEDE2000, and the food 30 from
// every block that ends the game; the game's own colours stay in its cells.
#include "QtGame.h"
#include "colourVision.h"

#include "forms/colours.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The snake must stand out first, and the food from what ends the game.
enum class Kind { snake, food, block };

struct Role {
    std::string name;
    Place place;
    Colour game, shown;
    Kind kind;
};

class QtHighContrast : public QtGame {
protected:
    // A board with every role on it, in cells of 12 pixels: the walls, an obstacle of
    // the script, the far food, the head moved one cell right of the body, and a bonus
    // block as a meal leaves one.
    void SetUp() override
    {
        forms().useHighContrast();
        load();
        resizeTo(600, 600);
        ASSERT_EQ(forms().cell(0).width, 12);
        game.state.direction = Direction::right;
        tick();
        const CellIndex bonus = cellOf(bonusPlace);
        forms().setBlockBackColor(bonus, colours::bonus);
        forms().setBlockBorderColor(bonus, colours::bonus);
        forms().setBlockVisible(bonus, true);
    }

    static constexpr Place bonusPlace{30, 30};
    const std::vector<Role> roles{
        {"wall", {1, 1}, colours::wall, colours::highContrast::wall, Kind::block},
        {"obstacle", {2, 3}, colours::obstacle, colours::highContrast::obstacle, Kind::block},
        {"bonus block", bonusPlace, colours::bonus, colours::highContrast::bonus, Kind::block},
        {"food", farFood, colours::food, colours::highContrast::food, Kind::food},
        {"body", start, colours::body, colours::highContrast::body, Kind::snake},
        {"head", {26, 25}, colours::head, colours::highContrast::head, Kind::snake},
    };
};

vision::Rgb rgbOf(Colour c)
{
    return {static_cast<double>(c & 0xff), static_cast<double>((c >> 8) & 0xff), static_cast<double>((c >> 16) & 0xff)};
}

struct Shade {
    std::string name;
    Kind kind;
    vision::Rgb rgb;
};

std::string figure(double value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Every way the shades fall short, each named with its figure.
std::vector<std::string> shortfalls(const std::vector<Shade>& shades)
{
    std::vector<std::string> found;
    for (vision::Sight sight : vision::allSights) {
        for (const Shade& shade : shades) {
            const double least = shade.kind == Kind::snake ? 7.0 : 3.0;
            const double contrast = vision::contrastOnBlack(vision::seenWith(sight, shade.rgb));
            if (contrast < least)
                found.push_back(shade.name + " with " + vision::nameOf(sight) + " on black " + figure(contrast));
        }
        for (std::size_t i = 0; i < shades.size(); ++i) {
            for (std::size_t j = i + 1; j < shades.size(); ++j) {
                const Kind one = shades[i].kind, other = shades[j].kind;
                const bool foodAndBlock =
                    (one == Kind::food && other == Kind::block) || (one == Kind::block && other == Kind::food);
                const double difference = vision::ciede2000(vision::seenWith(sight, shades[i].rgb),
                                                            vision::seenWith(sight, shades[j].rgb));
                if (difference < (foodAndBlock ? 30.0 : 20.0))
                    found.push_back(shades[i].name + " and " + shades[j].name + " with " + vision::nameOf(sight) +
                                    " " + figure(difference));
            }
        }
    }
    return found;
}

std::vector<Shade> shadesOf(const std::vector<Role>& roles, const std::vector<Colour>& colours)
{
    std::vector<Shade> shades;
    for (std::size_t i = 0; i < roles.size(); ++i)
        shades.push_back({roles[i].name, roles[i].kind, rgbOf(colours[i])});
    return shades;
}

bool names(const std::vector<std::string>& found, const std::string& start)
{
    for (const std::string& shortfall : found)
        if (shortfall.starts_with(start))
            return true;
    return false;
}

TEST_F(QtHighContrast, PaintsEveryRoleInItsColourWhileTheGameKeepsItsOwn)
{
    for (const Role& role : roles) {
        EXPECT_EQ(colourAt(role.place), role.shown) << role.name;
        EXPECT_EQ(forms().blockBackColor(cellOf(role.place)), role.game) << role.name << " in the game's cell";
    }
    EXPECT_EQ(colourAt({30, 31}), rgb(0, 0, 0)) << "a free cell shows the black board";
}

TEST_F(QtHighContrast, EveryRoleStandsOutFromTheBoardAndFromEveryOther)
{
    std::vector<Colour> painted;
    for (const Role& role : roles)
        painted.push_back(colourAt(role.place));
    for (const std::string& shortfall : shortfalls(shadesOf(roles, painted)))
        ADD_FAILURE() << shortfall;
}

// Palettes that fall short where players see them fall short: the previous high
// contrast, whose snake was the dimmest thing on the board and whose food lay closest
// to the bonus block; a pure red wall, which protanopia sees as a dim olive; and the
// game's own colours.
TEST_F(QtHighContrast, EarlierPalettesFallShort)
{
    const struct {
        const char* name;
        std::vector<Colour> colours; // in the roles' order: wall, obstacle, bonus block, food, body, head
        std::vector<std::string> faults;
    } palettes[]{
        {"the previous high contrast",
         {rgb(255, 119, 153), rgb(225, 204, 43), rgb(102, 204, 255), rgb(255, 255, 255), rgb(34, 136, 17),
          rgb(136, 102, 204)},
         {"body with normal vision on black 4.60", "head with normal vision on black 4.82",
          "bonus block and food with protanopia 21.1"}},
        {"a red wall that protanopia darkens",
         {rgb(232, 0, 0), colours::highContrast::obstacle, colours::highContrast::bonus, colours::highContrast::food,
          colours::highContrast::body, colours::highContrast::head},
         {"wall with protanopia on black 2.84"}},
        {"the game's own",
         {colours::wall, colours::obstacle, colours::bonus, colours::food, colours::body, colours::head},
         {"obstacle with normal vision on black 1.59", "bonus block with normal vision on black 2.44",
          "wall and body with deuteranopia"}},
    };
    for (const auto& palette : palettes) {
        const std::vector<std::string> found = shortfalls(shadesOf(roles, palette.colours));
        for (const std::string& fault : palette.faults)
            EXPECT_TRUE(names(found, fault)) << palette.name << " does not show " << fault;
    }
}

// The figures themselves against known values, so that a fault in them cannot pass a
// palette: white is 21:1 on black, the default obstacle 1.59:1 and the default bonus
// block 2.44:1; black and white are 100 apart, pure red and green 86.6, and 19.4 once
// deuteranopia has taken the green cones away.
TEST(ColourVision, FiguresMatchKnownValues)
{
    EXPECT_NEAR(vision::contrastOnBlack({255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(vision::contrastOnBlack({50, 50, 0}), 1.59, 0.01);
    EXPECT_NEAR(vision::contrastOnBlack({0, 0, 255}), 2.44, 0.01);
    EXPECT_NEAR(vision::ciede2000({0, 0, 0}, {255, 255, 255}), 100.0, 0.01);
    const vision::Rgb red{255, 0, 0}, green{0, 255, 0};
    EXPECT_NEAR(vision::ciede2000(red, green), 86.6, 0.05);
    EXPECT_NEAR(vision::ciede2000(vision::seenWith(vision::Sight::deuteranopia, red),
                                  vision::seenWith(vision::Sight::deuteranopia, green)),
                19.4, 0.05);
}

} // namespace
