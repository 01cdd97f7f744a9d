// SPDX-License-Identifier: MIT
// Startup failures: Qt's first complaint, in one line, then a plain exit.
#include "startup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

struct Message {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previous = nullptr;
QList<Message> held;

// A display that takes the connection and never answers would keep Qt waiting for
// good, with no window and no word; a display that answers at all does so at once.
constexpr auto patience = std::chrono::seconds(5);
std::mutex answering;
std::condition_variable answered;
bool started = false;
std::thread watchdog;

// Qt's complaint, with the display it was to open added where it does not say which:
// with DISPLAY unset, Qt says it "could not connect to display " and names none.
QString namingTheDisplay(const QString& complaint)
{
    QStringList displays;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty() && complaint.contains(value))
            return complaint;
        if (!value.isEmpty())
            displays.append(QString::fromLatin1(variable) + QLatin1Char('=') + value);
    }
    if (displays.isEmpty())
        return complaint + QStringLiteral(" (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return complaint + QStringLiteral(" (") + displays.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Held back until startup is decided: on failure only the first one is told, on
// success all of them are, as Qt would have told them.
void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.append({type, QByteArray(context.category), text});
        return;
    }
    startupFailed(held.isEmpty() ? text : held.first().text);
}

void waitForTheDisplay()
{
    std::unique_lock lock(answering);
    if (!answered.wait_for(lock, patience, [] { return started; }))
        startupFailed(QStringLiteral("the display did not answer within %1 seconds").arg(patience.count()));
}

} // namespace

void catchStartupFailure()
{
    previous = qInstallMessageHandler(holdStartupMessage);
    watchdog = std::thread(waitForTheDisplay);
}

void startupFailed(const QString& reason)
{
    std::fprintf(stderr, "snakegame: cannot open the game's window: %s\n",
                 namingTheDisplay(reason.section(QLatin1Char('\n'), 0, 0).trimmed()).toLocal8Bit().constData());
    std::_Exit(1);
}

void startupSucceeded()
{
    {
        const std::lock_guard lock(answering);
        started = true;
    }
    answered.notify_one();
    watchdog.join();
    qInstallMessageHandler(previous);
    // A message with no category, as qErrnoWarning gives, must keep none: Qt would
    // print an empty one as a leading ": ".
    for (const Message& m : std::as_const(held)) {
        const char* category = m.category.isNull() ? nullptr : m.category.constData();
        qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, category), m.text);
    }
    held.clear();
}
