// SPDX-License-Identifier: MIT
// The program's end after its window has closed, stuck or not.
#include "app/shutdown.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// As Qt's teardown is when its Wayland threads wait on each other.
[[noreturn]] void stuck()
{
    for (;;)
        pause();
}

TEST(Shutdown, EndsAStuckTeardownWithTheGamesStatus)
{
    EXPECT_EXIT(
        {
            endWithin(50ms, 7);
            stuck();
        },
        ::testing::ExitedWithCode(7), "");
}

TEST(Shutdown, LeavesAnEndThatComesSoonerAsItIs)
{
    EXPECT_EXIT(
        {
            endWithin(1min, 7);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
