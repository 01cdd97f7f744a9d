<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>Pfeile lenken · P Pause · Q Ende</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>A snake game: steer with the arrow keys, P pauses, X or Q quits.</source>
        <translation>Ein Schlangenspiel: Mit den Pfeiltasten lenken, P pausiert, X oder Q beendet.</translation>
    </message>
    <message>
        <source>Other arguments are ignored. See snakegame(6) for more.</source>
        <translation>Andere Argumente werden ignoriert. Mehr dazu in snakegame(6).</translation>
    </message>
</context>
</TS>
