// SPDX-License-Identifier: MIT
// The languages a player asks for, in the order gettext reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the player's environment says about language, one variable each; null for
// a variable that is not set.
struct LanguageSettings {
    const char* language = nullptr;
    const char* lcAll = nullptr;
    const char* lcMessages = nullptr;
    const char* lang = nullptr;
};

LanguageSettings languageSettingsFromEnvironment();

// The translations to look for, best first: each entry of LANGUAGE (a list separated
// by ':'), or when it is empty the first of LC_ALL, LC_MESSAGES and LANG that is set;
// each as language and country ("pt_BR"), then as language alone ("pt"), without
// its encoding or modifier. LANGUAGE counts even under the C locale, so that a
// player without a locale set up can still ask for one; a locale of C or POSIX
// alone asks for none.
std::vector<std::string> languagesToTry(const LanguageSettings& settings);
