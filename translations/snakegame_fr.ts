<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>Flèches dirigent · P pause · Q quitte</translation>
    </message>
    <message>
        <source>Game Over · Return: new game</source>
        <translation>Game Over · Entrée : nouvelle partie</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nouveau plateau</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;; see snakegame --help</source>
        <translation>argument inattendu « %1 » ; voir snakegame --help</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see snakegame --help</source>
        <translation>option inconnue « %1 » ; voir snakegame --help</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295</source>
        <translation>--seed attend un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295, not &apos;%1&apos;</source>
        <translation>--seed attend un nombre entier de 0 à 4294967295, pas « %1 »</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>A snake game: steer with the arrow keys, P pauses, X or Q quits.</source>
        <translation>Un jeu de serpent : dirigez avec les flèches, P met en pause, X ou Q quitte.</translation>
    </message>
    <message>
        <source>  --high-contrast  draw the board in colours that stand out more clearly</source>
        <translation>  --high-contrast  dessiner le plateau avec des couleurs qui ressortent plus nettement</translation>
    </message>
    <message>
        <source>  --seed N         lay out the same boards each time, from N (0 to 4294967295)</source>
        <translation>  --seed N         disposer les mêmes plateaux à chaque fois, à partir de N (0 à 4294967295)</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, work too. See snakegame(6) for more.</source>
        <translation>Les options propres à Qt, comme -platform, -display et -style, sont acceptées aussi. Voir snakegame(6) pour en savoir plus.</translation>
    </message>
</context>
</TS>
