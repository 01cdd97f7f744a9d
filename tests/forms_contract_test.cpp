// SPDX-License-Identifier: MIT
// The window contract, run against the in-memory window.
#include "FormsContract.h"

#include "tests/support/MemoryForms.h"

namespace {

// Fits the in-memory window to the calls the shared FormsContract suite makes, then adds two tests
// of that window alone. Time is simulated: it passes only when advance() is called, so ticks can
// be checked to the millisecond.
struct MemoryHarness {
    MemoryForms window;

    Forms& forms() { return window; }
    void connect(FormHandlers& handlers) { window.connect(handlers); }
    std::string caption() const { return window.caption(); }
    bool buttonVisible(Button b) const { return window.button(b).visible; }
    int loadedCells() const { return window.loadedCells(); }
    int timerInterval() const { return window.timerInterval(); }
    int timeToNextTick() const { return window.timeToNextTick(); }
    void runFor(int milliseconds) { window.advance(milliseconds); }
    // Asks before each of at most 2000 one-millisecond steps and once more at the end, so done
    // must bear being called again after it has returned true.
    bool runUntil(const std::function<bool()>& done)
    {
        for (int ms = 0; ms < 2000 && !done(); ++ms)
            window.advance(1);
        return done();
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, FormsContract, MemoryHarness);

TEST(MemoryForms, ReportsEachChangeOfClientSize)
{
    MemoryForms forms;
    RecordingHandlers events;
    forms.connect(events);
    forms.show();
    forms.setWidth(4600);
    forms.setHeight(4900);
    EXPECT_EQ(events.resizes, 2);
    forms.setWidth(4600);
    EXPECT_EQ(events.resizes, 2) << "an unchanged size is no resize";
}

TEST(MemoryForms, TicksExactlyAtTheInterval)
{
    MemoryForms forms;
    RecordingHandlers events;
    forms.connect(events);
    forms.show();
    forms.setTimerInterval(75);
    forms.advance(74);
    EXPECT_EQ(events.ticks, 0);
    forms.advance(1);
    EXPECT_EQ(events.ticks, 1);
    // Setting the same interval again must not restart the countdown. Ten steps of 30 make 300,
    // four more ticks; with a restart each time, 75 would never be reached and the count would
    // stay at 1.
    for (int i = 0; i < 10; ++i) {
        forms.advance(30);
        forms.setTimerInterval(75);
    }
    EXPECT_EQ(events.ticks, 5);
}
