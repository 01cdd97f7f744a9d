// SPDX-License-Identifier: MIT
// The game's top-level window: passes keys, resizes, leaving and its end on to QtForms.
#pragma once

#include <QWidget>

class QtForms;

// The top-level window. It keeps the keyboard focus for good: the buttons take none,
// and Tab is a key like any other.
class GameWindow : public QWidget {
public:
    explicit GameWindow(QtForms& forms);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QtForms& forms;
};
