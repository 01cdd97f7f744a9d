// SPDX-License-Identifier: MIT
// Which values of Qt's scale variables the game hands on to Qt, and which it sets aside.
#include "app/scaleenv.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

// Runs one check over a table of variable and value pairs: each row becomes a test of its own that
// compares the verdict of isUsableScale with the row's last field. The views point at string
// literals, which outlive the copies the test framework keeps. Nothing here reads or sets the
// environment, so the rows can run in any order.
struct ScaleCase {
    std::string_view variable;
    std::string_view value;
    bool usable;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row with it, as in
// QT_SCALE_FACTOR=16.5; otherwise it would dump the struct's raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* out)
{
    *out << c.variable << "=" << c.value;
}

class ScaleVariable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleVariable, IsUsableOnlyWhenEveryNumberGivesAWindowThatFitsAScreen)
{
    const ScaleCase& c = GetParam();
    EXPECT_EQ(isUsableScale(c.variable, c.value), c.usable);
}

// The rows pin both ends of each range. A factor passes at 0.25 and 16 and fails at 0.2 and 16.5;
// a DPI passes at 24 and 1536, the same factors times 96, and fails at 20, about 0.21. In a list
// one bad number spoils the whole value, as in 1.5;0, yet an empty part after the last semicolon
// is accepted, while a screen name with no number after its equals sign is not.
INSTANTIATE_TEST_SUITE_P(, ScaleVariable, ::testing::Values(
    ScaleCase{"QT_SCALE_FACTOR", "1", true},
    ScaleCase{"QT_SCALE_FACTOR", "1.5", true},
    ScaleCase{"QT_SCALE_FACTOR", "+2", true},
    ScaleCase{"QT_SCALE_FACTOR", " 2 ", true},
    ScaleCase{"QT_SCALE_FACTOR", "0.25", true},
    ScaleCase{"QT_SCALE_FACTOR", "16", true},
    ScaleCase{"QT_SCALE_FACTOR", "0.2", false},
    ScaleCase{"QT_SCALE_FACTOR", "16.5", false},
    ScaleCase{"QT_SCALE_FACTOR", "1e-4", false},
    ScaleCase{"QT_SCALE_FACTOR", "1e-308", false},
    ScaleCase{"QT_SCALE_FACTOR", "1e4", false},
    ScaleCase{"QT_SCALE_FACTOR", "1e8", false},
    ScaleCase{"QT_SCALE_FACTOR", "1e308", false},
    ScaleCase{"QT_SCALE_FACTOR", "-1", false},
    ScaleCase{"QT_SCALE_FACTOR", "0", false},
    ScaleCase{"QT_SCALE_FACTOR", "-0", false},
    ScaleCase{"QT_SCALE_FACTOR", "-0.5", false},
    ScaleCase{"QT_SCALE_FACTOR", "abc", false},
    ScaleCase{"QT_SCALE_FACTOR", "1.5x", false},
    ScaleCase{"QT_SCALE_FACTOR", "inf", false},
    ScaleCase{"QT_SCALE_FACTOR", "nan", false},
    ScaleCase{"QT_SCALE_FACTOR", "1e999", false},
    ScaleCase{"QT_SCALE_FACTOR", "+", false},
    ScaleCase{"QT_SCALE_FACTOR", "", false},
    ScaleCase{"QT_FONT_DPI", "96", true},
    ScaleCase{"QT_FONT_DPI", "0", false},
    ScaleCase{"QT_FONT_DPI", "24", true},
    ScaleCase{"QT_FONT_DPI", "1536", true},
    ScaleCase{"QT_FONT_DPI", "20", false},
    ScaleCase{"QT_FONT_DPI", "1e6", false},
    ScaleCase{"QT_FONT_DPI", "-96", false},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "1.5;2", true},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "HDMI-1=1.5;DP-2=2", true},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "2;", true},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "1.5;0", false},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "-1;2", false},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "HDMI-1=1.5;DP-2=-2", false},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "DP-2=", false},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "a=b=inf", false},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "2;nan", false},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "1;1e-5", false},
    ScaleCase{"QT_SCREEN_SCALE_FACTORS", "DP-2=1e8", false}));

} // namespace
