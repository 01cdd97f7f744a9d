<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>方向键转向 · P 暂停 · Q 退出</translation>
    </message>
    <message>
        <source>Game Over · Return: new game</source>
        <translation>Game Over · 回车：新游戏</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新关卡</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;; see snakegame --help</source>
        <translation>多余的参数“%1”；请参阅 snakegame --help</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see snakegame --help</source>
        <translation>未知选项“%1”；请参阅 snakegame --help</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295</source>
        <translation>--seed 需要 0 到 4294967295 之间的整数</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295, not &apos;%1&apos;</source>
        <translation>--seed 需要 0 到 4294967295 之间的整数，而不是“%1”</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>A snake game: steer with the arrow keys, P pauses, X or Q quits.</source>
        <translation>贪吃蛇游戏：用方向键控制，P 暂停，X 或 Q 退出。</translation>
    </message>
    <message>
        <source>  --high-contrast  draw the board in colours that stand out more clearly</source>
        <translation>  --high-contrast  用更醒目的颜色绘制棋盘</translation>
    </message>
    <message>
        <source>  --seed N         lay out the same boards each time, from N (0 to 4294967295)</source>
        <translation>  --seed N         每次都由 N（0 到 4294967295）生成相同的棋盘</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, work too. See snakegame(6) for more.</source>
        <translation>Qt 自身的选项（如 -platform、-display 和 -style）同样可用。详见 snakegame(6)。</translation>
    </message>
</context>
</TS>
