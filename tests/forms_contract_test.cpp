// What the game relies on from any window implementation, run against each of them.
#include "display/MemoryForms.h"
#include "display/design.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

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

struct MemoryHarness {
    MemoryForms window;

    Forms& forms() { return window; }
    void connect(FormHandlers& handlers) { window.connect(handlers); }
    std::string caption() const { return window.caption(); }
    bool buttonVisible(Button b) const { return window.button(b).visible; }
    int loadedCells() const { return window.loadedCells(); }
    bool timerIdle() const { return window.timerInterval() == 0; }
    void runFor(int milliseconds) { window.advance(milliseconds); }
};

template <class Harness>
class FormsContract : public ::testing::Test {
protected:
    FormsContract() { harness.connect(events); }
    Forms& forms() { return harness.forms(); }

    Harness harness;
    RecordingHandlers events;
};

using Implementations = ::testing::Types<MemoryHarness>;
TYPED_TEST_SUITE(FormsContract, Implementations);

TYPED_TEST(FormsContract, LoadsFromTheDesignDescription)
{
    bool inspected = false;
    this->events.onLoad = [&] {
        EXPECT_EQ(this->harness.loadedCells(), 1);
        EXPECT_TRUE(this->forms().blockVisible(0));
        EXPECT_EQ(this->forms().blockBackColor(0), rgb(255, 0, 0));
        EXPECT_FALSE(this->harness.buttonVisible(Button::pause));
        EXPECT_FALSE(this->harness.buttonVisible(Button::gameover));
        EXPECT_TRUE(this->harness.timerIdle());
        EXPECT_EQ(this->harness.caption(), "Snake Game: 999999 pts.");
        EXPECT_EQ(this->forms().scaleWidth(), 200);
        EXPECT_EQ(this->forms().scaleHeight(), 200);
        EXPECT_EQ(this->forms().buttonWidth(Button::gameover), 73);
        EXPECT_EQ(this->forms().buttonHeight(Button::gameover), 49);
        inspected = true;
    };
    this->forms().show();
    EXPECT_TRUE(inspected);
    this->harness.runFor(1000);
    EXPECT_EQ(this->events.ticks, 0);
}

TYPED_TEST(FormsContract, NewCellCopiesTheTemplateAsItIsNow)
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

TYPED_TEST(FormsContract, ColourReadsBackExactlyAsWritten)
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

TYPED_TEST(FormsContract, TimerTicksAtItsIntervalUntilStopped)
{
    this->forms().show();
    Forms& f = this->forms();
    f.setTimerInterval(75);
    this->harness.runFor(160);
    EXPECT_EQ(this->events.ticks, 2);

    f.setTimerInterval(0);
    this->harness.runFor(1000);
    EXPECT_EQ(this->events.ticks, 2);
}

TYPED_TEST(FormsContract, RewritingTheRunningIntervalKeepsTheCountdown)
{
    this->forms().show();
    Forms& f = this->forms();
    f.setTimerInterval(75);
    for (int i = 0; i < 10; ++i) {
        this->harness.runFor(30);
        f.setTimerInterval(75); // a held key's auto-repeat
    }
    EXPECT_EQ(this->events.ticks, 4);
}

TYPED_TEST(FormsContract, UnloadDestroysEveryWidgetAndShowRebuildsThem)
{
    this->forms().show();
    Forms& f = this->forms();
    for (CellIndex k = 1; k <= 3; ++k)
        f.loadBlock(k);
    f.setButtonVisible(Button::gameover, true);
    f.setCaption("changed");
    f.setTimerInterval(75);

    f.unload();
    f.show();
    EXPECT_EQ(this->events.loads, 2);
    EXPECT_EQ(this->harness.loadedCells(), 1);
    EXPECT_FALSE(this->harness.buttonVisible(Button::gameover));
    EXPECT_EQ(this->harness.caption(), "Snake Game: 999999 pts.");
    this->harness.runFor(1000);
    EXPECT_EQ(this->events.ticks, 0);
}

TYPED_TEST(FormsContract, OuterSizeInTwipsSetsTheClientArea)
{
    this->forms().show();
    Forms& f = this->forms();
    const int before = this->events.resizes;
    f.setWidth(4600);
    f.setHeight(4900);
    EXPECT_EQ(f.scaleWidth(), 300);
    EXPECT_EQ(f.scaleHeight(), 300);
    EXPECT_EQ(this->events.resizes, before + 2);

    f.setWidth(4600);
    EXPECT_EQ(this->events.resizes, before + 2) << "an unchanged size is no resize";
}

} // namespace
