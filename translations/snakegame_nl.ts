<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>Pijlen sturen · P pauze · Q stopt</translation>
    </message>
    <message>
        <source>Game Over · Return: new game</source>
        <translation>Game Over · Enter: nieuw spel</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nieuw speelveld</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;; see snakegame --help</source>
        <translation>onverwacht argument ‘%1’; zie snakegame --help</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see snakegame --help</source>
        <translation>onbekende optie ‘%1’; zie snakegame --help</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295</source>
        <translation>--seed verwacht een geheel getal van 0 tot en met 4294967295</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295, not &apos;%1&apos;</source>
        <translation>--seed verwacht een geheel getal van 0 tot en met 4294967295, niet ‘%1’</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>A snake game: steer with the arrow keys, P pauses, X or Q quits.</source>
        <translation>Een slangenspel: sturen met de pijltjestoetsen, P pauzeert, X of Q sluit af.</translation>
    </message>
    <message>
        <source>  --high-contrast  draw the board in colours that stand out more clearly</source>
        <translation>  --high-contrast  het speelveld tekenen in kleuren die duidelijker opvallen</translation>
    </message>
    <message>
        <source>  --seed N         lay out the same boards each time, from N (0 to 4294967295)</source>
        <translation>  --seed N         elke keer dezelfde speelvelden opbouwen, vanuit N (0 tot 4294967295)</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, work too. See snakegame(6) for more.</source>
        <translation>De eigen opties van Qt, zoals -platform, -display en -style, werken ook. Zie snakegame(6) voor meer informatie.</translation>
    </message>
</context>
</TS>
