// SPDX-License-Identifier: MIT
// The program's own texts in the player's language, through Qt's translations.
#pragma once

#include <QString>

class QTranslator;

// Loads the translation for one language ("de", "pt_BR"), if the program has it.
bool loadTranslation(QTranslator& translator, const QString& language);

// Loads into the translator the first of the player's languages the program has a
// translation for; leaves it empty, and the texts English, when there is none.
// Needs no QCoreApplication, so --help can answer in the player's language.
void loadPlayerTranslation(QTranslator& translator);

// The translation of a text, or the text itself where the translator has none.
QString translated(const QTranslator& translator, const char* context, const char* text);
