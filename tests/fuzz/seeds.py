#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the fuzzer's seed corpus: games spelled out as the fuzzer reads its input.
Four bytes seed the game's random values; then each command is a byte and its
arguments, read from the front (see game_fuzzer.cpp)."""

import pathlib

PLAY, KEY, ANY_KEY, PAUSE, GAME_OVER, RESIZE, WAIT, VALUES = range(8)
KEYS = [37, 38, 39, 40, 80, 32, 13, 88, 81]  # the fuzzer's table of handled keys
STEERING = ["straight", "food", "wander", "cycle", "careful"]
ON_CRASH = ["stop", "resume", "new game"]
LUCK = ["natural", "keep food", "dodge meals", "start-cell food"]
SIZES = [0, 1, 2, 49, 50, 51, 200, 333, 1000, 100000]  # the fuzzer's table of sizes


def ticks_of(b):
    return 1 + b if b < 248 else (b - 247) << 13


class Game:
    def __init__(self, seed):
        self.bytes = list(seed.to_bytes(4, "little"))

    def play(self, ticks, steering, on_crash="resume", luck="natural"):
        """Commands that play this many ticks, unless a crash stops them."""
        mode = STEERING.index(steering) + 5 * ON_CRASH.index(on_crash) + 15 * LUCK.index(luck)
        while ticks > 0:
            b = max(b for b in range(256) if ticks_of(b) <= ticks)
            self.bytes += [PLAY, mode, b]
            ticks -= ticks_of(b)
        return self

    def key(self, code):
        self.bytes += [KEY, KEYS.index(code)]
        return self

    def any_key(self, code):
        self.bytes += [ANY_KEY] + list((code & 0xFFFF).to_bytes(2, "little"))
        return self

    def click(self, button):
        self.bytes += [PAUSE if button == "pause" else GAME_OVER]
        return self

    def resize(self, width, height):
        self.bytes += [RESIZE, SIZES.index(width), SIZES.index(height)]
        return self

    def wait(self, milliseconds):
        self.bytes += [WAIT, milliseconds]
        return self

    def values(self, *drawn):
        """Values the game draws next: a cell's column or row (1..50), or an extreme."""
        extremes = {"zero": 50, "below one": 51, "expires": 52}
        self.bytes += [VALUES, len(drawn)] + [extremes[v] if isinstance(v, str) else v - 1 for v in drawn]
        return self


games = {
    # Round and round every inner cell, through the obstacles once, with the food
    # always gone just before the head gets there: the snake grows by itself until it
    # fills the board, both trail indices wrap, and the growth cycle turns 200 times.
    "full-board": Game(1).play(60_000, "cycle", luck="dodge meals"),
    # Meals until the progress passes 5000: a level change inside a tick.
    "levels": Game(2).play(9_000, "careful", luck="keep food"),
    # Progress past 10000 without a meal, then one: the next board's first food falls
    # on the start cell, is eaten inside the load, and that level change must wait.
    "deferred-level": Game(3).play(10_200, "cycle", luck="dodge meals").play(3_000, "food", luck="start-cell food"),
    # Into each wall, then resumed: the head would leave the board.
    "off-left": Game(4).play(40, "straight"),
    "off-top": Game(5).key(38).play(40, "straight"),
    "off-right": Game(6).key(39).play(40, "straight"),
    "off-bottom": Game(7).key(40).play(40, "straight"),
    # Crash after crash, each one a new game.
    "new-games": Game(8).play(4_000, "wander", on_crash="new game"),
    # Minimised, tiny, huge and lopsided windows between ticks.
    "resizes": Game(9).key(37)
    .resize(0, 0).play(3, "wander").resize(1, 1).play(3, "wander").resize(0, 200).play(3, "wander")
    .resize(1000, 333).play(3, "wander").resize(333, 1000).play(3, "wander")
    .resize(100000, 100000).play(3, "wander").resize(100000, 51).play(3, "wander")
    .resize(49, 2).play(3, "wander").resize(200, 200).play(200, "careful"),
    # Pause by key and by button, any key to resume, and a click on Pause before any
    # arrow: the snake stands still and runs into itself. X ends it.
    "pause": Game(10).key(80).click("pause").play(1, "straight", on_crash="stop")
    .key(80).any_key(65).key(80).key(37).key(80).wait(40).any_key(13).wait(20).play(30, "wander")
    .key(80).click("pause").play(30, "food").key(88),
    # Extreme random values: a column of 0.0, a row just below 1, food that expires at once.
    "extremes": Game(11).play(40, "straight", on_crash="stop")
    .values(*["zero", "below one"] * 50, 25, 25, "expires").click("game over").play(20, "food"),
}

corpus = pathlib.Path(__file__).with_name("corpus")
corpus.mkdir(exist_ok=True)
for old in corpus.iterdir():
    old.unlink()
for name, game in games.items():
    (corpus / name).write_bytes(bytes(game.bytes))
