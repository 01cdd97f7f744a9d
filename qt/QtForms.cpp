// SPDX-License-Identifier: MIT
// The Qt window: the model's widgets on screen, a precise timer and the keys.
#include "QtForms.h"

#include "BoardView.h"
#include "CaptionButton.h"
#include "StripView.h"
#include "accessibility.h"
#include "keymap.h"

#include "forms/design.h"
#include "forms/keycodes.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QWidget>

#include <algorithm>

namespace {

// The style draws these captions within the buttons' own margins; a style sheet to
// narrow them would cost most of a megabyte at start for no visible change.
QPushButton* makeButton(const char* name, const char* caption, QWidget* parent)
{
    auto* button = new CaptionButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    QFont font(QString::fromUtf8(design::buttonFont));
    font.setPointSizeF(design::buttonPointSize);
    font.setWeight(QFont::Bold);
    button->setFont(font);
    // A click leaves the keyboard focus where it was; the window gives it (placeFocus).
    // Not NoFocus: a screen reader tells its user that a button takes the keyboard.
    button->setFocusPolicy(Qt::TabFocus);
    button->hide();
    return button;
}

} // namespace

QtForms::QtForms()
    : win(std::make_unique<GameWindow>(static_cast<WindowEvents&>(*this))), board(new BoardView(*this, win.get())),
      strip(board->strip()), buttons{makeButton("pause", design::pauseCaption, win.get()),
                                     makeButton("gameover", design::gameoverCaption, win.get())},
      sizing(*win, *this, *this, strip.lineHeight()), keysTo(win.get())
{
    timer.setTimerType(Qt::PreciseTimer);
    accessibility::install();
    // Queued: Qt gives the window its size on the new screen after it tells of it.
    QObject::connect(win->windowHandle(), &QWindow::screenChanged, win.get(), [this] { screenChanged(); },
                     Qt::QueuedConnection);
}

QtForms::~QtForms() = default;

void QtForms::connect(FormHandlers& handlers)
{
    events = &handlers;
    // Once the program has ended, nothing more reaches the game.
    const auto deliver = [this](void (FormHandlers::*handler)()) {
        return [this, handler] {
            if (!hasEnded)
                (events->*handler)();
        };
    };
    QObject::connect(&timer, &QTimer::timeout, win.get(), deliver(&FormHandlers::Timer1_Timer));
    QObject::connect(&pushButton(Button::pause), &QPushButton::clicked, win.get(),
                     deliver(&FormHandlers::pause_Click));
    QObject::connect(&pushButton(Button::gameover), &QPushButton::clicked, win.get(),
                     [this, newGame = deliver(&FormHandlers::gameover_Click)] {
                         newGameAsked = true;
                         newGame();
                         newGameAsked = false;
                     });
}

QWidget& QtForms::window() const
{
    return *win;
}

float QtForms::scaleWidth() const
{
    return sizing.logicalWidth();
}

float QtForms::scaleHeight() const
{
    return sizing.logicalHeight();
}

float QtForms::cellSize(float requested) const
{
    return sizing.cellSize(requested);
}

void QtForms::setWidth(float twips)
{
    sizing.setOuterWidth(twips);
}

void QtForms::setHeight(float twips)
{
    sizing.setOuterHeight(twips);
}

void QtForms::windowResized(QSize size)
{
    board->setGeometry(QRect(QPoint(), size));
    sizing.windowResized(size);
}

void QtForms::clientChanged(QSize deviceClient)
{
    board->setClient(deviceClient);
}

void QtForms::layOut()
{
    if (events && !hasEnded)
        events->Form_Resize();
    board->update();
}

void QtForms::useHighContrast()
{
    board->useHighContrast();
    board->update();
}

// In place: the top-level window stays where it is and keeps the focus, so a new
// board never makes it vanish, flash or move.
void QtForms::unload()
{
    destroyWidgets();
    timer.stop();
    interval = 0;
    for (QPushButton* b : buttons)
        b->hide();
    placeFocus();
    board->placeBoard();
    // A new board follows at once: a new game's, or the next level's.
    accessibility::announce(strip, newGameAsked ? accessibility::Moment::newGame : accessibility::Moment::newBoard);
}

void QtForms::show()
{
    if (!exists()) {
        loading = true;
        loadDesign();
        captionChanged(caption());
        buttonChanged(Button::pause, button(Button::pause));
        buttonChanged(Button::gameover, button(Button::gameover));
        sizing.startBoard();
        laidOutAt = sizing.dpr();
        if (events)
            events->Form_Load();
        strip.showKeyHelp(true);
        sizing.fitWindow();
        loading = false;
        board->placeBoard();
    }
    if (!win->isVisible()) {
        // The first widget to show wakes the desktop's accessibility bridge, a few
        // milliseconds on the session bus: the window is asked for on screen first,
        // and the board follows it there before it paints.
        board->hide();
        win->show();
        board->show();
        sizing.updateSizeHints();
    }
}

// Queued, as a change of screen is: the window takes its size at the new scale
// after it is told of it.
void QtForms::scaleChanged()
{
    QMetaObject::invokeMethod(
        win.get(),
        [this] {
            if (scaleIsNew() && sizing.takesNewScaleAsNewBoard())
                screenChanged();
        },
        Qt::QueuedConnection);
}

bool QtForms::scaleIsNew() const
{
    return exists() && !hasEnded && sizing.dpr() != laidOutAt;
}

// A window moved to a monitor of another scale lays its board out again for it, as
// a new board there is: whole cells of that scale's device pixels, the strip whole.
void QtForms::screenChanged()
{
    if (!scaleIsNew())
        return;
    laidOutAt = sizing.dpr();
    sizing.startBoard();
    if (events)
        events->Form_Resize();
    sizing.fitWindow();
    board->update();
}

void QtForms::end()
{
    hasEnded = true;
    timer.stop();
    sizing.stop();
    QCoreApplication::exit(0);
}

// Writing the interval the timer already runs with must not restart its countdown:
// a held key's auto-repeat would otherwise keep the snake from ever moving.
void QtForms::setTimerInterval(int milliseconds)
{
    milliseconds = std::max(0, milliseconds);
    if (milliseconds == interval)
        return;
    interval = milliseconds;
    placeFocus();
    if (interval == 0) {
        timer.stop(); // a QTimer with interval 0 would fire whenever the loop is idle
        return;
    }
    timer.start(interval);
    // The game starts its clock on a board once the player has steered: the key help
    // has done its job until the next board.
    strip.showKeyHelp(false);
}

void QtForms::keyPressed(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (events && !hasEnded)
        events->Form_KeyDown(virtualKey(qtKey), shiftState(modifiers));
}

// Leaving the window in play pauses it just as P does; coming back does not resume.
void QtForms::windowLeft()
{
    if (events && !hasEnded && interval > 0)
        events->Form_KeyDown(keys::p, 0);
}

void QtForms::cellChanged(CellIndex, const Cell& changed)
{
    if (!loading)
        board->updateCell(changed);
}

void QtForms::cellPlaced(CellIndex k)
{
    if (!loading)
        board->cellPlaced(k);
}

void QtForms::buttonChanged(Button b, const ButtonState& state)
{
    QPushButton& widget = pushButton(b);
    widget.setGeometry(static_cast<int>(std::lround(state.left)), static_cast<int>(std::lround(state.top)),
                       static_cast<int>(state.width), static_cast<int>(state.height));
    widget.setVisible(state.visible);
    widget.raise();
    placeFocus();
}

// While play stands still, a shown button takes the keyboard focus, so that Return,
// Enter and Space press it and every other key goes on to the game: "Game Over"
// after a crash, paused or not, and "Pause" while paused. Not before the board's
// first arrow, while the key help shows: "Pause" would start the clock with the
// snake standing still, and the next tick would end the game. Once play runs, the
// window has the keys again.
QWidget& QtForms::keysTarget() const
{
    if (interval == 0 && !pushButton(Button::gameover).isHidden())
        return pushButton(Button::gameover);
    if (interval == 0 && !pushButton(Button::pause).isHidden() && !strip.showsKeyHelp())
        return pushButton(Button::pause);
    return *win;
}

// The strip shows the game's end while "Game Over" has the keys, and a screen reader
// hears which button has them. Focus is given only when it moves: before the window
// is on screen, a focus change would wake the desktop's accessibility bridge.
void QtForms::placeFocus()
{
    QWidget& to = keysTarget();
    const bool gameOver = &to == &pushButton(Button::gameover);
    strip.showGameOverWords(gameOver);
    if (&to == keysTo)
        return;
    keysTo = &to;
    to.setFocus();
    if (&to != win.get())
        accessibility::announce(strip, gameOver ? accessibility::Moment::gameOver : accessibility::Moment::paused);
}

// The strip repaints only when the text changes, as the title bar does.
void QtForms::captionChanged(const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (shown == win->windowTitle())
        return;
    win->setWindowTitle(shown);
    strip.setCaption(shown);
}
