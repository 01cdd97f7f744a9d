<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>Pijlen sturen · P pauze · Q stopt</translation>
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
</context>
</TS>
