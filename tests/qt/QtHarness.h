// SPDX-License-Identifier: MIT
// Reads back the real Qt window, and runs its event loop for a test.
#pragma once

#include "forms/FormHandlers.h"
#include "qt/QtForms.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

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
    bool runUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }
};
