<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CaptionStrip</name>
    <message>
        <source>Arrows steer · P pauses · Q quits</source>
        <translation>矢印で操作 · P 一時停止 · Q 終了</translation>
    </message>
    <message>
        <source>Game Over · Return: new game</source>
        <translation>Game Over · Enter: 新しいゲーム</translation>
    </message>
</context>
<context>
    <name>Announcement</name>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新しい盤面</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;; see snakegame --help</source>
        <translation>想定外の引数「%1」です。snakegame --help を参照してください</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; see snakegame --help</source>
        <translation>不明なオプション「%1」です。snakegame --help を参照してください</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295</source>
        <translation>--seed には 0 から 4294967295 までの整数が必要です</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to 4294967295, not &apos;%1&apos;</source>
        <translation>--seed には 0 から 4294967295 までの整数が必要です。「%1」は使えません</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>A snake game: steer with the arrow keys, P pauses, X or Q quits.</source>
        <translation>スネークゲーム: 矢印キーで操作、P で一時停止、X または Q で終了します。</translation>
    </message>
    <message>
        <source>  --high-contrast  draw the board in colours that stand out more clearly</source>
        <translation>  --high-contrast  盤面をよりはっきり目立つ色で描きます</translation>
    </message>
    <message>
        <source>  --seed N         lay out the same boards each time, from N (0 to 4294967295)</source>
        <translation>  --seed N         N (0〜4294967295) から毎回同じ盤面を作ります</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -display and -style, work too. See snakegame(6) for more.</source>
        <translation>-platform、-display、-style など Qt 自身のオプションも使えます。詳しくは snakegame(6) を参照してください。</translation>
    </message>
</context>
</TS>
