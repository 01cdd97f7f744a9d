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
        <source>Other arguments are ignored. See snakegame(6) for more.</source>
        <translation>Andere argumenten worden genegeerd. Zie snakegame(6) voor meer informatie.</translation>
    </message>
    <message>
        <source>  --high-contrast  draw the board in colours that stand out more clearly</source>
        <translation>  --high-contrast  het speelveld tekenen in kleuren die duidelijker opvallen</translation>
    </message>
    <message>
        <source>  --seed N         lay out the same boards each time, from N (0 to 4294967295)</source>
        <translation>  --seed N         elke keer dezelfde speelvelden opbouwen, vanuit N (0 tot 4294967295)</translation>
    </message>
</context>
</TS>
