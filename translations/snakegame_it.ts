<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>Frecce guidano · P pausa · Q esce</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>A snake game: steer with the arrow keys, P pauses, X or Q quits.</source>
        <translation>Un gioco del serpente: si guida con le frecce, P mette in pausa, X o Q esce.</translation>
    </message>
    <message>
        <source>Other arguments are ignored. See snakegame(6) for more.</source>
        <translation>Gli altri argomenti vengono ignorati. Per saperne di più, vedere snakegame(6).</translation>
    </message>
</context>
</TS>
