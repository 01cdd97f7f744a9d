<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>Стрелки ведут · P пауза · Q выход</translation>
    </message>
    <message>
        <source>Game Over · Return: new game</source>
        <translation>Game Over · Enter: новая игра</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Новое поле</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;; see snakegame --help</source>
        <translation>лишний аргумент «%1»; см. snakegame --help</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see snakegame --help</source>
        <translation>неизвестный параметр «%1»; см. snakegame --help</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295</source>
        <translation>--seed ожидает целое число от 0 до 4294967295</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295, not &apos;%1&apos;</source>
        <translation>--seed ожидает целое число от 0 до 4294967295, а не «%1»</translation>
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
        <source>  --high-contrast  draw the board in colours that stand out more clearly</source>
        <translation>  --high-contrast  рисовать поле цветами, которые заметнее выделяются</translation>
    </message>
    <message>
        <source>  --seed N         lay out the same boards each time, from N (0 to 4294967295)</source>
        <translation>  --seed N         каждый раз строить одни и те же поля из числа N (от 0 до 4294967295)</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, work too. See snakegame(6) for more.</source>
        <translation>Собственные параметры Qt, такие как -platform, -display и -style, тоже действуют. Подробнее см. snakegame(6).</translation>
    </message>
</context>
</TS>
