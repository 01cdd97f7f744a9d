// SPDX-License-Identifier: MIT
// The game's top-level window: passes keys, resizes, leaving and its end on.
#pragma once

#include <QWidget>

// What the top-level window tells whoever shows the game in it.
class WindowEvents {
public:
    virtual void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers) = 0;
    virtual void windowResized(QSize size) = 0;
    virtual void windowLeft() = 0;
    virtual void windowDestroyed() = 0;

protected:
    ~WindowEvents() = default;
};

// The top-level window. It has the keyboard focus but while a shown button takes it
// (QtForms::placeFocus), and then the keys that button leaves come on to it; Tab is a
// key like any other.
class GameWindow : public QWidget {
public:
    explicit GameWindow(WindowEvents& events);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    WindowEvents& events;
};
