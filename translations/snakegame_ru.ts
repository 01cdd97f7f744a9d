<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>Стрелки ведут · P пауза · Q выход</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>A snake game: steer with the arrow keys, P pauses, X or Q quits.</source>
        <translation>Игра «Змейка»: управление стрелками, P — пауза, X или Q — выход.</translation>
    </message>
    <message>
        <source>Other arguments are ignored. See snakegame(6) for more.</source>
        <translation>Прочие аргументы игнорируются. Подробнее см. snakegame(6).</translation>
    </message>
</context>
</TS>
