// SPDX-License-Identifier: MIT
// A push button whose caption breaks onto two lines when it is too wide for it, and
// that Return, Enter and Space press while it has the keyboard focus.
#pragma once

#include <QPushButton>

// The caption is measured and set when the button is first shown, at the size it has
// then: measuring loads the font, and the first text set on a button wakes the
// desktop's accessibility bus, which a window whose buttons stay hidden never needs
// before it is on screen. Every other key goes on to the window, and so to the game.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent);
    // On one line, however it shows.
    const QString& captionText() const { return caption; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QString caption;
    bool fitted = false;
};
