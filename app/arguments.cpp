// SPDX-License-Identifier: MIT
// --help and --version, read before Qt's application so that neither needs a display.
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
        QT_TRANSLATE_NOOP("Help", "Other arguments are ignored. See snakegame(6) for more."),
    };
    std::puts(usage.arg(QStringLiteral("snakegame [--help | --version]")).toUtf8().constData());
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
