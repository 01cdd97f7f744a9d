// SPDX-License-Identifier: MIT
// Reads back the real Qt window, and runs its event loop for a test.
#pragma once

#include "forms/FormHandlers.h"
#include "qt/QtForms.h"

#include <QPushButton>
#include <QTest>

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

// How long a test waits for what it expects: 5 s, and longer in proportion where
// more threads are waiting to run than this test has cores, as on a small or busy
// machine. Only a failing test waits that long.
inline int waitLimit()
{
    static const int limit = [] {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        double load = 0;
        const bool known = sched_getaffinity(0, sizeof cores, &cores) == 0 && getloadavg(&load, 1) == 1;
        return static_cast<int>(5000 * std::max(1.0, known ? load / CPU_COUNT(&cores) : 1.0));
    }();
    return limit;
}

struct QtHarness {
    QtForms window;

    Forms& forms() { return window; }
    void connect(FormHandlers& handlers) { window.connect(handlers); }
    std::string caption() const { return window.window().windowTitle().toStdString(); }
    QPushButton& pushButton(Button b) const
    {
        const auto name = b == Button::pause ? QStringLiteral("pause") : QStringLiteral("gameover");
        return *window.window().findChild<QPushButton*>(name);
    }
    bool buttonVisible(Button b) const { return !pushButton(b).isHidden(); }
    int loadedCells() const { return window.loadedCells(); }
    int timerInterval() const { return window.timerInterval(); }
    int timeToNextTick() const { return window.timeToNextTick(); }
    void runFor(int milliseconds) { QTest::qWait(milliseconds); }
    bool runUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, waitLimit()); }
};
