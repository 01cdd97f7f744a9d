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
        <source>Other arguments are ignored. See snakegame(6) for more.</source>
        <translation>其他参数将被忽略。详见 snakegame(6)。</translation>
    </message>
    <message>
        <source>  --high-contrast  draw the board in colours that stand out more clearly</source>
        <translation>  --high-contrast  用更醒目的颜色绘制棋盘</translation>
    </message>
    <message>
        <source>  --seed N         lay out the same boards each time, from N (0 to 4294967295)</source>
        <translation>  --seed N         每次都由 N（0 到 4294967295）生成相同的棋盘</translation>
    </message>
</context>
</TS>
