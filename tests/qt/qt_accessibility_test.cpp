// SPDX-License-Identifier: MIT
// The window's accessible tree as a screen reader walks it. What it hears, which
// only a desktop's accessibility bus delivers, is tests/e2e/atspi_check.py's.
#include "QtGame.h"

#include "qt/CaptionStrip.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

// Reads the real window through Qt's accessibility interfaces, the way assistive software would,
// and compares roles, names and states with what the game shows. The helpers look each interface
// up afresh on every call, so a check made after a crash or a key press sees the current state.
// Both tests load a board first, and crash to bring up the "Game Over" button.
class QtAccessibility : public QtGame {
protected:
    QAccessibleInterface* window() { return QAccessible::queryAccessibleInterface(&forms().window()); }
    QAccessibleInterface* button(Button b) { return QAccessible::queryAccessibleInterface(&harness.pushButton(b)); }
    QAccessibleInterface* strip()
    {
        // The strip's text is the first child of the window's canvas. Without a canvas the result
        // is null, so a test has to check it before reading the text.
        for (int i = 0; i < window()->childCount(); ++i)
            if (window()->child(i)->role() == QAccessible::Canvas)
                return window()->child(i)->child(0);
        return nullptr;
    }
    QString stripText()
    {
        QAccessibleTextInterface* text = strip()->textInterface();
        return text->text(0, text->characterCount());
    }
};

TEST_F(QtAccessibility, TheWindowIsAFrameWithTheStripAndTheButtons)
{
    load();
    EXPECT_EQ(window()->role(), QAccessible::Window);
    EXPECT_EQ(window()->text(QAccessible::Name), QStringLiteral("Snake Game: 1 pts."));
    ASSERT_NE(strip(), nullptr);
    EXPECT_EQ(strip()->role(), QAccessible::StaticText);
    EXPECT_EQ(strip()->parent()->role(), QAccessible::Canvas);
    EXPECT_TRUE(strip()->state().readOnly);
    EXPECT_EQ(stripText(), CaptionStrip::keyHelpText());
    EXPECT_EQ(button(Button::pause)->role(), QAccessible::Button);
    EXPECT_EQ(button(Button::pause)->text(QAccessible::Name), QStringLiteral("Pause"));
    EXPECT_EQ(button(Button::gameover)->text(QAccessible::Name), QStringLiteral("Game Over")) << "before it shows";

    crash();
    // The button breaks its label over two lines, while its accessible name must hold a space
    // there, so that it is read as one phrase.
    ASSERT_EQ(harness.pushButton(Button::gameover).text(), QStringLiteral("Game\nOver"));
    EXPECT_EQ(button(Button::gameover)->text(QAccessible::Name), QStringLiteral("Game Over")) << "on one line";
    EXPECT_TRUE(button(Button::gameover)->state().focusable) << "a screen reader says it takes the keyboard";
    EXPECT_TRUE(button(Button::gameover)->state().focused);
    EXPECT_EQ(stripText(), QStringLiteral("Game Over · Return: new game"));
    random.pushRepeated(keep, 500); // the clock the arrow starts may tick on a slow machine
    // An arrow after the crash resumes play, and the strip changes from the key hint to the
    // caption.
    key(Qt::Key_Down);
    EXPECT_EQ(stripText(), forms().window().windowTitle()) << "in play, the caption";
}

// "Game Over" is pressed through its action as by a click.
TEST_F(QtAccessibility, GameOverIsPressedThroughItsAction)
{
    load();
    crash();
    // Queued before the press, because the new game draws its board as soon as the action runs.
    scriptLoad(random);
    QAccessibleActionInterface* actions = button(Button::gameover)->actionInterface();
    // Stops here if the button offers no press action, as doAction would then have nothing to run.
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The caption of a freshly loaded board, which shows that the action started a new game.
    EXPECT_EQ(harness.caption(), "Snake Game: 1 pts.");
}

} // namespace
