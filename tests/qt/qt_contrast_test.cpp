// SPDX-License-Identifier: MIT
// The high-contrast board, read from the pixels the window paints: every role in its
// colour, each at least 3:1 against the black board, every two at least 20 apart in
// CIEDE2000 for every kind of sight; the game's own colours stay in its cells.
#include "QtGame.h"
#include "colourVision.h"

#include "board/colours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Role {
    std::string name;
    Place place;
    Colour game, shown;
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
        {"wall", {1, 1}, colours::wall, colours::highContrast::wall},
        {"obstacle", {2, 3}, colours::obstacle, colours::highContrast::obstacle},
        {"bonus block", bonusPlace, colours::bonus, colours::highContrast::bonus},
        {"food", farFood, colours::food, colours::highContrast::food},
        {"body", start, colours::body, colours::highContrast::body},
        {"head", {26, 25}, colours::head, colours::highContrast::head},
    };
};

vision::Rgb rgbOf(Colour c)
{
    return {static_cast<double>(c & 0xff), static_cast<double>((c >> 8) & 0xff), static_cast<double>((c >> 16) & 0xff)};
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
    std::vector<vision::Rgb> painted;
    for (const Role& role : roles) {
        painted.push_back(rgbOf(colourAt(role.place)));
        EXPECT_GE(vision::contrastOnBlack(painted.back()), 3.0) << role.name;
    }
    for (vision::Sight sight : vision::allSights) {
        for (std::size_t i = 0; i < roles.size(); ++i) {
            for (std::size_t j = i + 1; j < roles.size(); ++j) {
                const double difference =
                    vision::ciede2000(vision::seenWith(sight, painted[i]), vision::seenWith(sight, painted[j]));
                EXPECT_GE(difference, 20.0) << roles[i].name << " and " << roles[j].name << " with "
                                            << vision::nameOf(sight);
            }
        }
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
