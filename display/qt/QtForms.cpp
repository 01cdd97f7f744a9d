// The Qt window: the model's widgets on screen, a precise timer, keys and resizing.
#include "QtForms.h"

#include "BoardView.h"
#include "CaptionButton.h"
#include "GameWindow.h"
#include "keymap.h"

#include "display/design.h"
#include "display/keycodes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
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
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

QSize designClient()
{
    return {static_cast<int>(design::clientWidth), static_cast<int>(design::clientHeight)};
}

} // namespace

QtForms::QtForms() : win(std::make_unique<GameWindow>(*this))
{
    board = new BoardView(*this, win.get());
    buttons[static_cast<int>(Button::pause)] = makeButton("pause", design::pauseCaption, win.get());
    buttons[static_cast<int>(Button::gameover)] = makeButton("gameover", design::gameoverCaption, win.get());
    timer.setTimerType(Qt::PreciseTimer);
    // A user's drag reports many sizes; the board is laid out once they stop.
    settle.setSingleShot(true);
    settle.setInterval(200);
    QObject::connect(&settle, &QTimer::timeout, win.get(), [this] { settleResize(); });
    client = designClient();
    win->resize(client);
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
                     deliver(&FormHandlers::gameover_Click));
}

QWidget& QtForms::window() const
{
    return *win;
}

float QtForms::scaleWidth() const
{
    return static_cast<float>(client.width());
}

float QtForms::scaleHeight() const
{
    return static_cast<float>(client.height());
}

// A maximised or full-screen window keeps its size and shows the board centred.
bool QtForms::snapsToBoard() const
{
    return !holdSize && !(win->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void QtForms::setWidth(float twips)
{
    resizeClient({static_cast<int>(std::lround(design::clientFromOuterWidth(twips))), client.height()});
}

void QtForms::setHeight(float twips)
{
    resizeClient({client.width(), static_cast<int>(std::lround(design::clientFromOuterHeight(twips)))});
}

void QtForms::resizeClient(QSize size)
{
    if (!snapsToBoard() || size == client)
        return;
    client = size;
    // Set first: the answer may come from inside resize(). A window already that size
    // gets no answer at all.
    answerPending = win->size() != client;
    win->resize(client);
    updateSizeHints();
}

// On X11 these let a drag of the frame step one pixel per cell, so the window
// manager itself keeps the client a whole grid. Other platforms take no such hints.
void QtForms::updateSizeHints()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !win->isVisible() || !exists())
        return;
    const int columns = std::max(1, static_cast<int>(std::lround(client.width() / cell(0).width)));
    const int rows = std::max(1, static_cast<int>(std::lround(client.height() / cell(0).height)));
    win->setBaseSize(0, 0);
    win->setSizeIncrement(columns, rows);
    win->setMinimumSize(columns, rows);
}

void QtForms::windowResized(QSize size)
{
    board->setGeometry(QRect(QPoint(), size));
    if (size == client) {
        answerPending = false;
        return;
    }
    settle.start();
}

// The window manager may answer a requested size with another; then that size is
// kept and the board centred in it, rather than asking again and again.
void QtForms::settleResize()
{
    if (hasEnded || !exists() || win->isMinimized())
        return;
    const QSize real = win->size();
    if (real == client || real.isEmpty())
        return;
    client = real;
    holdSize = answerPending;
    answerPending = false;
    if (events)
        events->Form_Resize();
    holdSize = false;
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
    board->update();
}

void QtForms::show()
{
    if (!exists()) {
        loading = true;
        loadDesign();
        captionChanged();
        buttonChanged(Button::pause);
        buttonChanged(Button::gameover);
        // Every board starts at the design size, unless the window is maximised.
        client = snapsToBoard() ? QSize() : win->size();
        resizeClient(designClient());
        if (events)
            events->Form_Load();
        loading = false;
        board->update();
    }
    if (!win->isVisible()) {
        win->show();
        updateSizeHints();
    }
}

void QtForms::end()
{
    hasEnded = true;
    timer.stop();
    settle.stop();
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
    if (interval == 0)
        timer.stop(); // a QTimer with interval 0 would fire whenever the loop is idle
    else
        timer.start(interval);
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

void QtForms::cellPainted(CellIndex k)
{
    if (!loading)
        board->updateCell(cell(k));
}

void QtForms::cellMoved(CellIndex)
{
    if (!loading)
        board->update();
}

void QtForms::buttonChanged(Button b)
{
    const ButtonState& state = button(b);
    QPushButton& widget = pushButton(b);
    widget.setGeometry(static_cast<int>(std::lround(state.left)), static_cast<int>(std::lround(state.top)),
                       static_cast<int>(state.width), static_cast<int>(state.height));
    widget.setVisible(state.visible);
    widget.raise();
}

void QtForms::captionChanged()
{
    win->setWindowTitle(QString::fromStdString(caption()));
}
