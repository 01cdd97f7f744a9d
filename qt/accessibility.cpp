// SPDX-License-Identifier: MIT
// The accessible interfaces of the window, the board's strip and the buttons, and
// the moments announced from the strip.
#include "accessibility.h"

#include "BoardView.h"
#include "CaptionButton.h"
#include "CaptionStrip.h"
#include "GameWindow.h"

#include "forms/design.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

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

// The strip is painted by the board, not a widget of its own: a read-only text whose
// text is what it shows now. Its name is the last moment announced, for a Qt with no
// announcement of its own to read out through a name change.
class StripAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    explicit StripAccessible(BoardView* board) : boardWidget(board) {}

    bool isValid() const override { return board(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board() ? board()->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? name : QString(); }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Name)
            name = text;
    }
    QRect rect() const override
    {
        if (!board())
            return {};
        const QRect area = board()->stripArea();
        return QRect(board()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !board() || !board()->isVisible();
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
        const QString shown = board() ? board()->stripText() : QString();
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return board() ? static_cast<int>(board()->stripText().size()) : 0; }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // No board while it is being destroyed, when it is a BoardView no more.
    BoardView* board() const { return dynamic_cast<BoardView*>(boardWidget.data()); }

    QPointer<QWidget> boardWidget;
    QString name;
};

// The board holds the strip. The cells are its picture, left to the eyes.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardView* board) : QAccessibleWidget(board, QAccessible::Canvas) {}
    ~BoardAccessible() override
    {
        if (stripId)
            QAccessible::deleteAccessibleInterface(stripId);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? strip() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override { return child && child == strip() ? 0 : -1; }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* shown = strip();
        return shown && shown->rect().contains(x, y) ? shown : nullptr;
    }

    // Qt may ask for the strip while the board is being destroyed, when it is a
    // BoardView no more: then there is none.
    QAccessibleInterface* strip() const
    {
        if (!stripId) {
            auto* board = dynamic_cast<BoardView*>(widget());
            if (!board)
                return nullptr;
            stripId = QAccessible::registerAccessibleInterface(new StripAccessible(board));
        }
        return QAccessible::accessibleInterface(stripId);
    }

private:
    mutable QAccessible::Id stripId = 0;
};

// The game's classes have no meta-object of their own, so they are told apart by type.
QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<GameWindow*>(object))
        return new WindowAccessible(window);
    if (auto* board = dynamic_cast<BoardView*>(object))
        return new BoardAccessible(board);
    if (auto* button = dynamic_cast<CaptionButton*>(object))
        return new ButtonAccessible(button);
    return nullptr;
}

QString message(const BoardView& board, accessibility::Moment moment)
{
    using accessibility::Moment;
    const QString caption = board.window()->windowTitle();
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
void announce(BoardView& board, Moment moment)
{
    if (!QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(
        &board,
        [&board, moment] {
            QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(&board)->child(0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            QAccessibleAnnouncementEvent event(strip, message(board, moment));
#else
            strip->setText(QAccessible::Name, message(board, moment));
            QAccessibleEvent event(strip, QAccessible::NameChanged);
#endif
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

} // namespace accessibility
