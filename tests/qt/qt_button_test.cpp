// SPDX-License-Identifier: MIT
// The buttons' captions on the real Qt window.
#include "QtHarness.h"

#include <gtest/gtest.h>

// The caption is fitted once the button shows, at the size the game gave it.
TEST(QtButtons, CaptionTooWideBreaksOntoTwoLinesOnceShown)
{
    QtHarness harness;
    Forms& forms = harness.forms();
    forms.show();
    forms.setButtonVisible(Button::gameover, true);
    forms.setButtonVisible(Button::pause, true);
    EXPECT_EQ(harness.pushButton(Button::gameover).text(), QStringLiteral("Game\nOver"));
    EXPECT_EQ(harness.pushButton(Button::pause).text(), QStringLiteral("Pause"));
}
