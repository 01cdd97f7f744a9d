// SPDX-License-Identifier: MIT
// The program's own texts in the player's language, through Qt's translations.
#include "translation.h"

#include "languages.h"

#include <QFile>
#include <QTranslator>

// Finds the player's translation among the program's resources and looks texts up in it, falling
// back to the source text.
bool loadTranslation(QTranslator& translator, const QString& language)
{
    const QString file = QStringLiteral(":/translations/snakegame_%1.qm").arg(language);
    // QTranslator::load also tries shortened names by itself; checking for the exact file first
    // leaves the order of languages to the caller's list.
    return QFile::exists(file) && translator.load(file);
}

void loadPlayerTranslation(QTranslator& translator)
{
    for (const std::string& language : languagesToTry(languageSettingsFromEnvironment())) {
        if (loadTranslation(translator, QString::fromStdString(language)))
            return;
    }
}

QString translated(const QTranslator& translator, const char* context, const char* text)
{
    const QString translation = translator.translate(context, text);
    // An empty result means no translation was found.
    return translation.isEmpty() ? QString::fromUtf8(text) : translation;
}
