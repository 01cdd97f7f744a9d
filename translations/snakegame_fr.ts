<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>Flèches dirigent · P pause · Q quitte</translation>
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
        <source>Other arguments are ignored. See snakegame(6) for more.</source>
        <translation>Les autres arguments sont ignorés. Voir snakegame(6) pour en savoir plus.</translation>
    </message>
</context>
</TS>
