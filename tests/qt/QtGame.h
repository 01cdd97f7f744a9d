// SPDX-License-Identifier: MIT
// The game on the real Qt window with scripted random values, and ways to drive it.
#pragma once

#include "QtHarness.h"

#include "tests/Script.h"

#include "forms/keycodes.h"
#include "qt/StripView.h"
#include "qt/colour.h"
#include "game/snakegame.h"

#include <gtest/gtest.h>

#include <stdexcept>

class QtGame : public ::testing::Test {
protected:
    QtGame() { harness.connect(game); }

    // StripView has no Q_OBJECT, which findChild needs of the class it looks for.
    StripView& stripView()
    {
        for (QWidget* widget : forms().window().findChildren<QWidget*>())
            if (auto* strip = dynamic_cast<StripView*>(widget))
                return *strip;
        throw std::logic_error("the window has no strip");
    }

    void load(Place food = farFood)
    {
        scriptLoad(random, farObstacles(), food, keep);
        forms().show();
        QWidget& w = forms().window();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, waitLimit()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, waitLimit())) << "the keys go to the active window";
    }

    // Lays the board out for a bigger client, as a user's resize does once it settles.
    // The caption's strip lies under the client.
    void resizeTo(int width, int height)
    {
        const int strip = forms().window().height() - static_cast<int>(forms().scaleHeight());
        forms().window().resize(width, height + strip);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !forms().resizePending(); }, waitLimit()));
    }

    // The first arrow of a board, then the clock stopped again so that the test runs
    // the ticks itself. The arrow goes to the game as the window passes it on, with no
    // turn of the event loop in which the clock it starts could tick.
    void steer()
    {
        game.Form_KeyDown(keys::right, 0);
        forms().setTimerInterval(0);
        QCoreApplication::processEvents();
    }

    // Runs right into the wall from wherever the head is on its row.
    void crash()
    {
        steer();
        game.state.headx = 49;
        tick();
    }

    // One tick, run by hand so the scripted draws stay in step.
    void tick()
    {
        random.push({keep});
        game.Timer1_Timer();
    }

    void key(Qt::Key k) { QTest::keyClick(forms().window().windowHandle(), k); }

    // The colour on screen at the centre of a cell, or at an offset from its corner.
    Colour colourAt(Place p, int dx = -1, int dy = -1)
    {
        const QImage image = forms().window().grab().toImage();
        const int size = static_cast<int>(forms().cell(0).width);
        const int x = (p.first - 1) * size + (dx < 0 ? size / 2 : dx);
        const int y = (p.second - 1) * size + (dy < 0 ? size / 2 : dy);
        return fromQColor(image.pixelColor(x, y));
    }

    QtForms& forms() { return harness.window; }

    QtHarness harness;
    ScriptedRandom random;
    snakegame game{harness.window, random};
};
