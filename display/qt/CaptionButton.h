// SPDX-License-Identifier: MIT
// A push button whose caption breaks onto two lines when it is too wide for it.
#pragma once

#include <QPushButton>

// The caption is measured and set when the button is first shown, at the size it has
// then: measuring loads the font, and the first text set on a button wakes the
// desktop's accessibility bus, which a window whose buttons stay hidden never needs
// before it is on screen.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString caption;
    bool fitted = false;
};
