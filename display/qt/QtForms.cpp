// The Qt window: the model's widgets on screen, a precise timer, keys and resizing.
#include "QtForms.h"

#include "BoardView.h"
#include "CaptionButton.h"
#include "GameWindow.h"
#include "devicePixels.h"
#include "keymap.h"
#include "x11window.h"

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

// The smallest board has one device pixel for each of its 50 cells a side.
constexpr int smallestBoard = 50;

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Only a window manager or a compositor reads size hints; other platforms complain.
bool takesSizeHints()
{
    return onX11() || QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int rounded(qreal pixels)
{
    return static_cast<int>(std::lround(pixels));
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
    // Created now, so that the size hints written before it is first shown reach it.
    win->winId();
    setClient(designClient());
    win->resize(windowSizeFor(client));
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

qreal QtForms::dpr() const
{
    return win->devicePixelRatioF();
}

// The game counts in logical pixels, the window in device pixels: at a scale of 1.25
// the design client of 200 pixels is 250 device pixels.
float QtForms::scaleWidth() const
{
    return static_cast<float>(client.width() / dpr());
}

float QtForms::scaleHeight() const
{
    return static_cast<float>(client.height() / dpr());
}

QSize QtForms::designClient() const
{
    return {rounded(design::clientWidth * dpr()), rounded(design::clientHeight * dpr())};
}

int QtForms::stripPixels() const
{
    return rounded(board->stripHeight() * dpr());
}

// The window holds the client and the strip under it. Qt sizes it in logical pixels
// and rounds them to device pixels; rounding up here makes sure both fit, and the size
// hints' base takes up a pixel left over.
QSize QtForms::windowSizeFor(QSize deviceClient) const
{
    const qreal ratio = dpr();
    // A ratio Qt rounded down to nothing gives no number, or none an int holds.
    const auto logical = [ratio](int device) {
        const double size = std::ceil(device / ratio - 1e-6);
        return !(size > 0) ? 0 : size < QWIDGETSIZE_MAX ? static_cast<int>(size) : QWIDGETSIZE_MAX;
    };
    return {logical(deviceClient.width()), logical(deviceClient.height() + stripPixels())};
}

QSize QtForms::deviceSizeOf(QSize windowSize) const
{
    return {rounded(windowSize.width() * dpr()), rounded(windowSize.height() * dpr())};
}

QSize QtForms::realClient() const
{
    QSize device = x11WindowSize(*win);
    if (device.isEmpty())
        device = deviceSizeOf(win->size());
    return {device.width(), std::max(0, device.height() - stripPixels())};
}

// Every cell is a whole number of device pixels, the same all over the board at any
// scale; in the logical pixels the game counts in, that may be a fraction.
float QtForms::cellSize(float requested) const
{
    return static_cast<float>(devicePixels(requested, dpr()) / dpr());
}

bool QtForms::fillsScreen() const
{
    return win->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// A maximised or full-screen window keeps its size and shows the board centred.
bool QtForms::snapsToBoard() const
{
    return !holdSize && !fillsScreen();
}

void QtForms::setWidth(float twips)
{
    resizeClient({rounded(design::clientFromOuterWidth(twips) * dpr()), client.height()});
}

void QtForms::setHeight(float twips)
{
    resizeClient({client.width(), rounded(design::clientFromOuterHeight(twips) * dpr())});
}

void QtForms::resizeClient(QSize deviceSize)
{
    if (!snapsToBoard() || deviceSize == client)
        return;
    setClient(deviceSize);
    fitWindow();
}

void QtForms::setClient(QSize deviceSize)
{
    client = deviceSize;
    board->setClient(client);
}

void QtForms::fitWindow()
{
    const QSize wanted = windowSizeFor(client);
    if (snapsToBoard()) {
        // Qt writes its own size hints just before it asks for a size, with an
        // increment of a rounded logical pixel: 2 device pixels at a scale of 1.75, from
        // which the size asked for may be unreachable. A base of that very size is not.
        if (onX11())
            win->setBaseSize(wanted);
        // Set first: the answer may come from inside resize(). A window already that
        // size gets no answer at all.
        answerPending = win->size() != wanted;
        if (answerPending)
            win->resize(wanted);
    }
    updateSizeHints();
}

// A drag of the frame steps one cell at a time from a base of the strip, so the
// window manager shows the board's size in cells. Qt writes its own hints on every
// resize, so these follow each one. A window filling the screen keeps the hints of
// the board it had before: the window manager restores it through them, and the
// bigger cells' step would cut it down to fewer, smaller cells.
void QtForms::updateSizeHints()
{
    if (!exists() || !takesSizeHints() || fillsScreen())
        return;
    const QSize window = deviceSizeOf(windowSizeFor(client));
    const QSize base = (window - client).expandedTo({0, 0});
    const QSize cellPitch(devicePixels(cell(0).width, dpr()), devicePixels(cell(0).height, dpr()));
    win->setMinimumSize(windowSizeFor({smallestBoard, smallestBoard}));
    setX11SizeHints(*win, window, base, cellPitch, base + QSize(smallestBoard, smallestBoard));
}

void QtForms::windowResized(QSize size)
{
    board->setGeometry(QRect(QPoint(), size));
    if (size == windowSizeFor(client)) {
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
    if (real == windowSizeFor(client) || real.isEmpty())
        return;
    // Another program may size the window below what its hints allow, down to the
    // strip alone; the game lays out its smallest board then, not an empty client.
    setClient(realClient().expandedTo({smallestBoard, smallestBoard}));
    holdSize = answerPending;
    answerPending = false;
    if (events)
        events->Form_Resize();
    holdSize = false;
    updateSizeHints();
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
        setClient(snapsToBoard() ? designClient() : realClient());
        if (events)
            events->Form_Load();
        fitWindow();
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

// The strip repaints only when the text changes, as the title bar does.
void QtForms::captionChanged()
{
    const QString text = QString::fromStdString(caption());
    if (text == win->windowTitle())
        return;
    win->setWindowTitle(text);
    if (!loading)
        board->update(board->stripArea());
}
