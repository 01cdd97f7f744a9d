// SPDX-License-Identifier: MIT
// Every language the game ships translates each of the program's own texts, and the
// key help reaches the strip's context in German once the translation is installed.
#include "translations/translation.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Looks texts up in two ways: straight from a QTranslator, for every shipped language, and through
// QCoreApplication with a translator installed. The table pairs each text with its context, and
// the SNAKE_LANGUAGES list drives the loop over it. Installed translators are shared by the whole
// process, so the test that installs one takes it out again.
struct Text {
    const char* context;
    const char* source;
};

// A lookup goes by context and the whole source text, so the two --seed messages need an entry
// each although one begins with the other.
const Text texts[] = {
    {"CaptionStrip", "Arrows steer · P pauses · Q quits"},
    {"CaptionStrip", "Game Over · Return: new game"},
    {"Announcement", "New game"},
    {"Announcement", "New board"},
    {"Help", "Usage: %1"},
    {"Help", "A snake game: steer with the arrow keys, P pauses, X or Q quits."},
    {"Help", "Qt's own options, such as -platform, -display and -style, work too. See snakegame(6) for more."},
    {"CommandLine", "unknown option '%1'; see snakegame --help"},
    {"CommandLine", "unexpected argument '%1'; see snakegame --help"},
    {"CommandLine", "--seed wants a whole number from 0 to 4294967295"},
    {"CommandLine", "--seed wants a whole number from 0 to 4294967295, not '%1'"},
};

QStringList shippedLanguages()
{
    // Empty parts are kept, so a doubled or trailing space in the list adds an empty name and
    // upsets the count of 10.
    return QString::fromUtf8(SNAKE_LANGUAGES).split(QLatin1Char(' '));
}

TEST(Translations, EveryLanguageTranslatesEveryText)
{
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_EQ(shippedLanguages().size(), 10);
    for (const QString& language : shippedLanguages()) {
        QTranslator translator;
        ASSERT_TRUE(loadTranslation(translator, language)) << language.toStdString();
        for (const Text& text : texts) {
            const QString translation = translator.translate(text.context, text.source);
            EXPECT_FALSE(translation.isEmpty()) << language.toStdString() << ": " << text.source;
            // A text carried over unchanged from the source fails here, though it is not empty.
            EXPECT_NE(translation, QString::fromUtf8(text.source)) << language.toStdString();
            // The argument a text names has to find its place in every language.
            if (QString::fromUtf8(text.source).contains(QLatin1String("%1"))) {
                EXPECT_TRUE(translation.contains(QLatin1String("%1")))
                    << language.toStdString() << ": " << text.source;
            }
        }
    }
}

TEST(Translations, KeyHelpIsGermanThroughTheApplication)
{
    QTranslator translator;
    ASSERT_TRUE(loadTranslation(translator, QStringLiteral("de")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(QCoreApplication::translate("CaptionStrip", "Arrows steer · P pauses · Q quits"),
              QStringLiteral("Pfeile lenken · P Pause · Q Ende"));
    // The check above is an EXPECT, so a failure there still reaches this removal.
    QCoreApplication::removeTranslator(&translator);
    // With the translator gone the source text comes back, so the German came from it.
    EXPECT_EQ(QCoreApplication::translate("CaptionStrip", "Arrows steer · P pauses · Q quits"),
              QStringLiteral("Arrows steer · P pauses · Q quits"));
}

TEST(Translations, NoTranslationForALanguageTheGameDoesNotShip)
{
    QTranslator translator;
    EXPECT_FALSE(loadTranslation(translator, QStringLiteral("pt")));
    EXPECT_FALSE(loadTranslation(translator, QStringLiteral("en")));
}

} // namespace
