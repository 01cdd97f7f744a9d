// SPDX-License-Identifier: MIT
// The command line: --help and --version, read before Qt's application so that
// neither needs a display, and --high-contrast.
#include "arguments.h"

#include "translations/translation.h"

#include <QtGlobal>

#include <cstdio>
#include <string_view>

namespace {

// One text a line, so that a change to one line leaves the others' translations.
void printHelp(const QTranslator& translator)
{
    const QString usage = translated(translator, "Help", QT_TRANSLATE_NOOP("Help", "Usage: %1"));
    const char* lines[] = {
        QT_TRANSLATE_NOOP("Help", "A snake game: steer with the arrow keys, P pauses, X or Q quits."),
        QT_TRANSLATE_NOOP("Help", "  --high-contrast  draw the board in colours that stand out more clearly"),
        QT_TRANSLATE_NOOP("Help", "Other arguments are ignored. See snakegame(6) for more."),
    };
    std::puts(usage.arg(QStringLiteral("snakegame [--high-contrast] [--help | --version]")).toUtf8().constData());
    for (const char* line : lines)
        std::puts(translated(translator, "Help", line).toUtf8().constData());
}

} // namespace

std::optional<int> answerInformationRequest(int argc, char* argv[], const QTranslator& translator)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            printHelp(translator);
            return 0;
        }
        if (argument == "--version") {
            std::puts("snakegame " SNAKE_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

bool asksForHighContrast(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--high-contrast")
            return true;
    return false;
}
