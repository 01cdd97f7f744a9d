// SPDX-License-Identifier: MIT
// The accessible interfaces of the window, the board's strip and the buttons, and
// the moments announced from the strip.
#include "accessibility.h"

#include "BoardView.h"
#include "CaptionButton.h"
#include "CaptionStrip.h"
#include "GameWindow.h"
#include "StripView.h"

#include "forms/design.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

const QString separator = QStringLiteral(" · ");

// A plain top-level widget is a "filler" to the desktop; the game's window is a frame,
// named by its title as Qt names every window.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// A button's caption may break onto two lines on screen; it is read as one.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(CaptionButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? button()->captionText() : QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    CaptionButton* button() const { return static_cast<CaptionButton*>(widget()); }
};

// The strip is a read-only text whose text is what it shows now. Its name is the last
// moment announced, for a Qt with no announcement of its own to read out through a
// name change.
class StripAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StripAccessible(StripView* strip) : QAccessibleWidget(strip, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? name : QString(); }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Name)
            name = text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !widget()->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // None while the strip is being destroyed, when it is a StripView no more.
    QString shownText() const
    {
        const auto* strip = dynamic_cast<const StripView*>(widget());
        return strip ? strip->text() : QString();
    }

    QString name;
};

// The game's classes have no meta-object of their own, so they are told apart by type.
QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<GameWindow*>(object))
        return new WindowAccessible(window);
    // The board holds the strip. The cells are its picture, left to the eyes.
    if (auto* board = dynamic_cast<BoardView*>(object))
        return new QAccessibleWidget(board, QAccessible::Canvas);
    if (auto* strip = dynamic_cast<StripView*>(object))
        return new StripAccessible(strip);
    if (auto* button = dynamic_cast<CaptionButton*>(object))
        return new ButtonAccessible(button);
    return nullptr;
}

QString message(const StripView& strip, accessibility::Moment moment)
{
    using accessibility::Moment;
    const QString caption = strip.window()->windowTitle();
    switch (moment) {
    case Moment::gameOver:
        return CaptionStrip::gameOverText() + separator + caption;
    case Moment::paused:
        return QString::fromUtf8(design::pauseCaption) + separator + caption;
    case Moment::newGame:
        return QCoreApplication::translate("Announcement", "New game") + separator + CaptionStrip::keyHelpText();
    case Moment::newBoard:
        return QCoreApplication::translate("Announcement", "New board") + separator + caption;
    }
    return {};
}

} // namespace

namespace accessibility {

void install()
{
    QAccessible::installFactory(interfaceFor);
}

// Sent once the handler that brought the moment has finished, so that the score read
// out is the one the tick ends on. Qt 6.8 reads an announcement out as it is; an
// older Qt only tells of a name that changed, which a screen reader reads out for the
// object it watches.
void announce(StripView& strip, Moment moment)
{
    if (!QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(
        &strip,
        [&strip, moment] {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&strip);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            QAccessibleAnnouncementEvent event(shown, message(strip, moment));
#else
            shown->setText(QAccessible::Name, message(strip, moment));
            QAccessibleEvent event(shown, QAccessible::NameChanged);
#endif
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

} // namespace accessibility
