// SPDX-License-Identifier: MIT
// Every language the game ships translates each of the program's own texts, and the
// key help reaches the strip's context in German once the translation is installed.
#include "translations/translation.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct Text {
    const char* context;
    const char* source;
};

const Text texts[] = {
    {"CaptionStrip", "Arrows steer · P pauses · Q quits"},
    {"CaptionStrip", "Game Over · Return: new game"},
    {"Announcement", "New game"},
    {"Announcement", "New board"},
    {"Help", "Usage: %1"},
    {"Help", "A snake game: steer with the arrow keys, P pauses, X or Q quits."},
    {"Help", "Other arguments are ignored. See snakegame(6) for more."},
};

QStringList shippedLanguages()
{
    return QString::fromUtf8(SNAKE_LANGUAGES).split(QLatin1Char(' '));
}

TEST(Translations, EveryLanguageTranslatesEveryText)
{
    ASSERT_EQ(shippedLanguages().size(), 10);
    for (const QString& language : shippedLanguages()) {
        QTranslator translator;
        ASSERT_TRUE(loadTranslation(translator, language)) << language.toStdString();
        for (const Text& text : texts) {
            const QString translation = translator.translate(text.context, text.source);
            EXPECT_FALSE(translation.isEmpty()) << language.toStdString() << ": " << text.source;
            EXPECT_NE(translation, QString::fromUtf8(text.source)) << language.toStdString();
        }
        EXPECT_TRUE(translator.translate("Help", "Usage: %1").contains(QLatin1String("%1")))
            << language.toStdString();
    }
}

TEST(Translations, KeyHelpIsGermanThroughTheApplication)
{
    QTranslator translator;
    ASSERT_TRUE(loadTranslation(translator, QStringLiteral("de")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(QCoreApplication::translate("CaptionStrip", "Arrows steer · P pauses · Q quits"),
              QStringLiteral("Pfeile lenken · P Pause · Q Ende"));
    QCoreApplication::removeTranslator(&translator);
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
