// SPDX-License-Identifier: MIT
// The command line: --help and --version, answered before Qt's application so that
// neither needs a display, --high-contrast and --seed; Qt's own options are left to
// Qt, and anything else is refused.
#include "arguments.h"

#include "translations/translation.h"

#include <QtGlobal>

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view seedOption = "--seed";
// What a shell's exit status of a misused command says.
constexpr int badArgumentStatus = 2;

// The options QApplication reads itself, with one dash or two, and whether each
// takes the next argument as its value, as Qt does.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array<QtOption, 20> qtOptions{{
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"display", true}, {"geometry", true}, {"title", true}, {"name", true}, {"visual", true},
    {"style", true}, {"stylesheet", true}, {"reverse", false}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false}, {"testability", false},
}};
// Those Qt also takes as -name=value.
constexpr std::array<std::string_view, 3> qtJoinedOptions{"style=", "stylesheet=", "qmljsdebugger="};

// One text a line, so that a change to one line leaves the others' translations.
void printHelp(const QTranslator& translator)
{
    const QString usage = translated(translator, "Help", QT_TRANSLATE_NOOP("Help", "Usage: %1"));
    const char* lines[] = {
        QT_TRANSLATE_NOOP("Help", "A snake game: steer with the arrow keys, P pauses, X or Q quits."),
        QT_TRANSLATE_NOOP("Help", "  --high-contrast  draw the board in colours that stand out more clearly"),
        QT_TRANSLATE_NOOP("Help", "  --seed N         lay out the same boards each time, from N (0 to 4294967295)"),
        QT_TRANSLATE_NOOP("Help", "Qt's own options, such as -platform, -display and -style, work too. "
                                  "See snakegame(6) for more."),
    };
    std::puts(usage.arg(QStringLiteral("snakegame [--high-contrast] [--seed N] [--help | --version]"))
                  .toUtf8()
                  .constData());
    for (const char* line : lines)
        std::puts(translated(translator, "Help", line).toUtf8().constData());
}

// A refusal: one line in the player's language, and the status it ends with.
CommandLine refusing(const QString& line)
{
    std::fprintf(stderr, "snakegame: %s\n", line.toUtf8().constData());
    CommandLine refused;
    refused.exitStatus = badArgumentStatus;
    return refused;
}

CommandLine refusing(const QTranslator& translator, const char* text)
{
    return refusing(translated(translator, "CommandLine", text));
}

CommandLine refusing(const QTranslator& translator, const char* text, std::string_view argument)
{
    const auto size = static_cast<qsizetype>(argument.size());
    return refusing(translated(translator, "CommandLine", text).arg(QString::fromUtf8(argument.data(), size)));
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

// How many arguments from argv[i] on are one of Qt's options, 0 if it is none.
int qtOptionLength(int argc, char* argv[], int i)
{
    std::string_view name = argv[i];
    if (!name.starts_with('-'))
        return 0;
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    for (const QtOption& option : qtOptions) {
        if (name == option.name)
            return option.takesValue && i + 1 < argc ? 2 : 1;
    }
    for (std::string_view joined : qtJoinedOptions) {
        if (name.starts_with(joined))
            return 1;
    }
    return 0;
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
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool option = !optionsEnded && argument.starts_with('-') && argument != "-";
        if (!option)
            return refusing(translator,
                            QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'; see snakegame --help"),
                            argument);
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--high-contrast") {
            line.highContrast = true;
            continue;
        }
        if (const int length = qtOptionLength(argc, argv, i)) {
            i += length - 1;
            continue;
        }
        std::string_view value;
        if (argument == seedOption)
            value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
        else if (argument.starts_with(seedOption) && argument[seedOption.size()] == '=')
            value = argument.substr(seedOption.size() + 1);
        else
            return refusing(translator, QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'; see snakegame --help"),
                            argument);
        line.seed = parseSeed(value);
        if (line.seed)
            continue;
        if (value.empty())
            return refusing(translator,
                            QT_TRANSLATE_NOOP("CommandLine", "--seed wants a whole number from 0 to 4294967295"));
        return refusing(translator,
                        QT_TRANSLATE_NOOP("CommandLine", "--seed wants a whole number from 0 to 4294967295, not '%1'"),
                        value);
    }
    return line;
}
