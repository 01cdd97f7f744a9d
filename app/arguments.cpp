// SPDX-License-Identifier: MIT
// The command line: --help and --version, answered before Qt's application so that
// neither needs a display, --high-contrast and --seed.
#include "arguments.h"

#include "translations/translation.h"

#include <QtGlobal>

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view seedOption = "--seed";
// What a shell's exit status of a misused command says.
constexpr int badArgumentStatus = 2;

// One text a line, so that a change to one line leaves the others' translations.
void printHelp(const QTranslator& translator)
{
    const QString usage = translated(translator, "Help", QT_TRANSLATE_NOOP("Help", "Usage: %1"));
    const char* lines[] = {
        QT_TRANSLATE_NOOP("Help", "A snake game: steer with the arrow keys, P pauses, X or Q quits."),
        QT_TRANSLATE_NOOP("Help", "  --high-contrast  draw the board in colours that stand out more clearly"),
        QT_TRANSLATE_NOOP("Help", "  --seed N         lay out the same boards each time, from N (0 to 4294967295)"),
        QT_TRANSLATE_NOOP("Help", "Other arguments are ignored. See snakegame(6) for more."),
    };
    std::puts(usage.arg(QStringLiteral("snakegame [--high-contrast] [--seed N] [--help | --version]"))
                  .toUtf8()
                  .constData());
    for (const char* line : lines)
        std::puts(translated(translator, "Help", line).toUtf8().constData());
}

CommandLine endingWith(int status)
{
    CommandLine line;
    line.exitStatus = status;
    return line;
}

std::optional<std::uint32_t> parseSeed(std::string_view text)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[], const QTranslator& translator)
{
    // --help and --version answer wherever they stand, even beside a bad seed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            printHelp(translator);
            return endingWith(0);
        }
        if (argument == "--version") {
            std::puts("snakegame " SNAKE_VERSION);
            return endingWith(0);
        }
    }
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--high-contrast") {
            line.highContrast = true;
            continue;
        }
        std::optional<std::string_view> value;
        if (argument == seedOption)
            value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
        else if (argument.starts_with(seedOption) && argument[seedOption.size()] == '=')
            value = argument.substr(seedOption.size() + 1);
        if (!value)
            continue;
        line.seed = parseSeed(*value);
        if (!line.seed) {
            if (value->empty())
                std::fputs("snakegame: --seed wants a whole number from 0 to 4294967295\n", stderr);
            else
                std::fprintf(stderr, "snakegame: --seed wants a whole number from 0 to 4294967295, not '%.*s'\n",
                             static_cast<int>(value->size()), value->data());
            return endingWith(badArgumentStatus);
        }
    }
    return line;
}
