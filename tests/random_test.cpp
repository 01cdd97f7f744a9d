// SPDX-License-Identifier: MIT
// Random values: always in [0, 1), and extreme ones still land on the board.
#include "GameFixture.h"

#include "forms/ClockRandom.h"

#include <cmath>
#include <cstdint>
#include <ios>

namespace {

TEST(ClockRandom, ValuesStayBelowOne)
{
    ClockRandom random(12345);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const float v = random.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

// The engine's extreme outputs: the largest maps to the largest float below 1, which a
// float of all 32 bits would round up to 1 itself; and each step of the top 24 bits is
// one step of 2^-24, the bits below them dropped.
TEST(ClockRandom, MapsTheEnginesOutputsOntoZeroToBelowOne)
{
    struct Case {
        std::uint32_t output;
        float value;
    };
    for (const Case c : {Case{0, 0.0f}, Case{0xFF, 0.0f}, Case{0x100, 0x1p-24f}, Case{0x80000000, 0.5f},
                         Case{0xFFFFFEFF, 0x1.fffffcp-1f}, Case{0xFFFFFF00, 0x1.fffffep-1f},
                         Case{0xFFFFFFFF, 0x1.fffffep-1f}})
        EXPECT_EQ(ClockRandom::toUnit(c.output), c.value) << std::hex << std::showbase << c.output;
}

TEST(ClockRandom, SameSeedSameSequence)
{
    ClockRandom a(7), b(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.next(), b.next());
}

// The standard fixes mt19937's output: its 10,000th value from the default seed,
// 5489, is 4123659995, whose top 24 bits are 16108046. A seed thus gives the same
// values with every library.
TEST(ClockRandom, AFixedSeedGivesTheStandardsValuesOnEveryReseed)
{
    ClockRandom random;
    random.fixSeed(5489);
    for (int board = 0; board < 2; ++board) {
        random.reseed();
        for (int i = 1; i < 10'000; ++i)
            random.next();
        EXPECT_EQ(random.next(), 0x1.eb941cp-1f); // 16108046 / 2^24
    }
}

class ExtremeDraws : public GameFixture {};

// The largest value below 1 gives column 50, a wall, so the draw is repeated; were it
// to round up to column 51, the cell would lie off the board.
TEST_F(ExtremeDraws, LandOnTheBoard)
{
    const float almostOne = std::nextafter(1.0f, 0.0f);
    random.push({almostOne, almostOne, 0.0f, 0.0f, almostOne, 0.0f});
    load();

    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(visibleCellsOf(colours::obstacle), 50);
}

} // namespace
