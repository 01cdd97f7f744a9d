// SPDX-License-Identifier: MIT
// The languages a player asks for, in the order gettext reads them.
#include "languages.h"

#include <cstdlib>

namespace {

// Turns the environment's language variables into an ordered list of translation names.
// languagesToTry chooses which variable counts, and addLocale trims each entry and appends it,
// followed by its bare language. Repeats are kept: "de_DE:de" gives de_DE, de, de.
bool isSet(const char* value)
{
    return value && *value;
}

// "de_DE.UTF-8@euro" asks for "de_DE", then "de".
void addLocale(std::string_view locale, std::vector<std::string>& languages)
{
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return;
    languages.emplace_back(locale);
    const auto country = locale.find('_');
    if (country != std::string_view::npos)
        languages.emplace_back(locale.substr(0, country));
}

} // namespace

LanguageSettings languageSettingsFromEnvironment()
{
    // getenv returns pointers into the environment, so use the settings before anything changes
    // those variables.
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

std::vector<std::string> languagesToTry(const LanguageSettings& settings)
{
    std::vector<std::string> languages;
    if (isSet(settings.language)) {
        std::string_view list = settings.language;
        for (auto end = list.find(':');; end = list.find(':')) {
            addLocale(list.substr(0, end), languages);
            // A LANGUAGE that is set settles the matter even if it adds nothing, as "C" does; the
            // locale variables are then not read.
            if (end == std::string_view::npos)
                return languages;
            list.remove_prefix(end + 1);
        }
    }
    for (const char* locale : {settings.lcAll, settings.lcMessages, settings.lang}) {
        if (isSet(locale)) {
            addLocale(locale, languages);
            // The first variable set decides, so LC_ALL=C hides a LANG of de_DE.
            break;
        }
    }
    return languages;
}
