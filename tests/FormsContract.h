// SPDX-License-Identifier: MIT
// What the game relies on from any window implementation. Each implementation's test
// file instantiates these rows with a harness that can run its clock and read it back.
#pragma once

#include "forms/FormHandlers.h"
#include "forms/forms.h"

#include <gtest/gtest.h>

#include <functional>

// Counts events and lets a test look at the window while it is loading.
struct RecordingHandlers : FormHandlers {
    std::function<void()> onLoad = [] {};
    int loads = 0, resizes = 0, ticks = 0;

    void Form_Load() override { ++loads; onLoad(); }
    void Form_Resize() override { ++resizes; }
    void Form_KeyDown(std::int16_t, int) override {}
    void Timer1_Timer() override { ++ticks; }
    void pause_Click() override {}
    void gameover_Click() override {}
};

template <class Harness>
class FormsContract : public ::testing::Test {
protected:
    FormsContract() { harness.connect(events); }
    Forms& forms() { return harness.forms(); }

    Harness harness;
    RecordingHandlers events;
};

TYPED_TEST_SUITE_P(FormsContract);

TYPED_TEST_P(FormsContract, LoadsFromTheDesignDescription)
{
    bool inspected = false;
    this->events.onLoad = [&] {
        EXPECT_EQ(this->harness.loadedCells(), 1);
        EXPECT_TRUE(this->forms().blockVisible(0));
        EXPECT_EQ(this->forms().blockBackColor(0), rgb(255, 0, 0));
        EXPECT_FALSE(this->harness.buttonVisible(Button::pause));
        EXPECT_FALSE(this->harness.buttonVisible(Button::gameover));
        EXPECT_EQ(this->harness.timerInterval(), 0);
        EXPECT_EQ(this->harness.caption(), "Snake Game: 999999 pts.");
        EXPECT_EQ(this->forms().scaleWidth(), 200);
        EXPECT_EQ(this->forms().scaleHeight(), 200);
        EXPECT_EQ(this->forms().buttonWidth(Button::gameover), 73);
        EXPECT_EQ(this->forms().buttonHeight(Button::gameover), 49);
        inspected = true;
    };
    this->forms().show();
    EXPECT_TRUE(inspected);
    this->harness.runFor(300);
    EXPECT_EQ(this->events.ticks, 0);
}

TYPED_TEST_P(FormsContract, NewCellCopiesTheTemplateAsItIsNow)
{
    this->forms().show();
    Forms& f = this->forms();
    f.setBlockWidth(0, 4);
    f.setBlockHeight(0, 4);
    f.setBlockVisible(0, false);
    f.loadBlock(1);
    EXPECT_FALSE(f.blockVisible(1));
    EXPECT_EQ(f.blockWidth(1), 4);
    EXPECT_EQ(f.blockHeight(1), 4);
    EXPECT_EQ(f.blockBackColor(1), rgb(255, 0, 0));

    f.setBlockBackColor(0, rgb(1, 2, 3));
    f.setBlockVisible(0, true);
    f.loadBlock(2);
    EXPECT_EQ(f.blockBackColor(2), rgb(1, 2, 3));
    EXPECT_FALSE(f.blockVisible(2)) << "a new cell starts hidden whatever the template shows";
}

TYPED_TEST_P(FormsContract, ColourReadsBackExactlyAsWritten)
{
    this->forms().show();
    Forms& f = this->forms();
    f.loadBlock(1);
    EXPECT_EQ(f.blockBackColor(1), rgb(255, 0, 0)) << "a cell never written has the template's colour";
    // Pure red and pure blue differ only in byte order, so they catch a swapped packing.
    for (Colour c : {rgb(255, 0, 0), rgb(0, 0, 255), rgb(255, 255, 255), rgb(255, 255, 254), rgb(1, 2, 3)}) {
        f.setBlockBackColor(1, c);
        EXPECT_EQ(f.blockBackColor(1), c);
    }
}

TYPED_TEST_P(FormsContract, TimerTicksUntilIntervalZeroStopsIt)
{
    this->forms().show();
    Forms& f = this->forms();
    f.setTimerInterval(75);
    EXPECT_EQ(this->harness.timerInterval(), 75);
    EXPECT_TRUE(this->harness.runUntil([&] { return this->events.ticks >= 2; }));

    f.setTimerInterval(0);
    EXPECT_EQ(this->harness.timerInterval(), 0);
    const int ticks = this->events.ticks;
    this->harness.runFor(300);
    EXPECT_EQ(this->events.ticks, ticks);
}

// A held key's auto-repeat writes the running interval again and again.
TYPED_TEST_P(FormsContract, RewritingTheRunningIntervalKeepsTheCountdown)
{
    this->forms().show();
    Forms& f = this->forms();
    f.setTimerInterval(75);
    // Once 40 ms of the countdown have run, whenever the test gets to see it.
    ASSERT_TRUE(this->harness.runUntil([&] {
        const int left = this->harness.timeToNextTick();
        return left >= 0 && left <= 35;
    }));
    f.setTimerInterval(75);
    // A stopped timer has no next tick at all, and would pass a bare upper bound.
    EXPECT_EQ(this->harness.timerInterval(), 75);
    const int left = this->harness.timeToNextTick();
    EXPECT_GE(left, 0);
    EXPECT_LE(left, 35);
}

TYPED_TEST_P(FormsContract, UnloadDestroysEveryWidgetAndShowRebuildsThem)
{
    this->forms().show();
    Forms& f = this->forms();
    for (CellIndex k = 1; k <= 3; ++k)
        f.loadBlock(k);
    f.setButtonVisible(Button::gameover, true);
    f.setCaption("changed");
    f.setTimerInterval(75);

    f.unload();
    EXPECT_EQ(this->harness.timerInterval(), 0);
    f.show();
    EXPECT_EQ(this->events.loads, 2);
    EXPECT_EQ(this->harness.loadedCells(), 1);
    EXPECT_FALSE(this->harness.buttonVisible(Button::gameover));
    EXPECT_EQ(this->harness.caption(), "Snake Game: 999999 pts.");
    const int ticks = this->events.ticks;
    this->harness.runFor(300);
    EXPECT_EQ(this->events.ticks, ticks);
}

TYPED_TEST_P(FormsContract, OuterSizeInTwipsSetsTheClientArea)
{
    this->forms().show();
    Forms& f = this->forms();
    f.setWidth(4600);
    f.setHeight(4900);
    EXPECT_EQ(f.scaleWidth(), 300);
    EXPECT_EQ(f.scaleHeight(), 300);
}

REGISTER_TYPED_TEST_SUITE_P(FormsContract, LoadsFromTheDesignDescription, NewCellCopiesTheTemplateAsItIsNow,
                            ColourReadsBackExactlyAsWritten, TimerTicksUntilIntervalZeroStopsIt,
                            RewritingTheRunningIntervalKeepsTheCountdown,
                            UnloadDestroysEveryWidgetAndShowRebuildsThem, OuterSizeInTwipsSetsTheClientArea);
