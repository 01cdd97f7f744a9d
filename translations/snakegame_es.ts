<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>Flechas dirigen · P pausa · Q sale</translation>
    </message>
    <message>
        <source>Game Over · Return: new game</source>
        <translation>Game Over · Intro: nueva partida</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nuevo tablero</translation>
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
        <translation>Un juego de la serpiente: dirija con las flechas, P pausa, X o Q sale.</translation>
    </message>
    <message>
        <source>Other arguments are ignored. See snakegame(6) for more.</source>
        <translation>Se ignoran los demás argumentos. Consulte snakegame(6) para más información.</translation>
    </message>
    <message>
        <source>  --high-contrast  draw the board in colours that stand out more clearly</source>
        <translation>  --high-contrast  dibujar el tablero con colores que destacan con más claridad</translation>
    </message>
    <message>
        <source>  --seed N         lay out the same boards each time, from N (0 to 4294967295)</source>
        <translation>  --seed N         disponer los mismos tableros cada vez, a partir de N (0 a 4294967295)</translation>
    </message>
</context>
</TS>
