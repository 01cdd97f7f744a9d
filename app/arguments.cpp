// --help, --version and --seed.
#include "arguments.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view seedOption = "--seed";
// What a shell's exit status of a misused command says.
constexpr int badArgumentStatus = 2;

std::optional<std::uint32_t> parseSeed(std::string_view text)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[])
{
    // --help and --version answer wherever they stand, even beside a bad seed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::puts("Usage: snakegame [--seed N] [--help | --version]\n"
                      "A snake game: steer with the arrow keys, P pauses, X or Q quits.\n"
                      "  --seed N   lay out every board from N (0 to 4294967295) instead of\n"
                      "             the time of day: the same board and food each time\n"
                      "Other arguments are ignored. See snakegame(6) for more.");
            return {0, std::nullopt};
        }
        if (argument == "--version") {
            std::puts("snakegame " SNAKE_VERSION);
            return {0, std::nullopt};
        }
    }
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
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
            return {badArgumentStatus, std::nullopt};
        }
    }
    return line;
}
