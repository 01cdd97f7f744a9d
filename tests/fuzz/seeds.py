#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus: a few short games, spelled out as the fuzzer
reads its input. FuzzedDataProvider takes every number from the end of the input,
so the bytes are listed in the order they are read and written reversed."""

import pathlib

EVENT = {"ticks": 0, "key": 1, "any key": 2, "pause": 3, "game over": 4, "resize": 5, "wait": 6}
KEYS = [37, 38, 39, 40, 80, 32, 13, 88, 81]  # the fuzzer's table of handled keys


class Game:
    def __init__(self):
        self.read = []

    def value(self, v):
        """A uniform random value: kind 4, then 32 bits whose top 24 make v."""
        bits = int(v * (1 << 24)) << 8
        self.read += [4] + list(bits.to_bytes(4, "big"))

    def cell(self, column, row):
        self.value((column - 0.5) / 50)
        self.value((row - 0.5) / 50)

    def keep(self):
        self.read += [3]  # the start cell's coordinate, 0.49: food does not expire

    def load(self, obstacle_row=3):
        for column in range(2, 50):
            self.cell(column, obstacle_row)
        self.cell(2, obstacle_row + 1)
        self.cell(3, obstacle_row + 1)
        self.cell(10, 40)  # first food
        self.keep()

    def key(self, code):
        self.read += [EVENT["key"], KEYS.index(code)]

    def ticks(self, count, draws=None):
        self.read += [EVENT["ticks"], count - 1]
        for _ in range(draws if draws is not None else count):
            self.keep()

    def resize(self, width, height):
        self.read += [EVENT["resize"]]
        for size in (width, height):
            # a size from 0..5000: ConsumeBool false, then two bytes
            self.read += [0] + list(size.to_bytes(2, "big"))

    def click(self, button):
        self.read += [EVENT[button]]

    def bytes(self):
        return bytes(reversed(self.read))


def off_the_board(key, ticks_to_wall):
    """Crash into the wall, then resume: the head would leave the board."""
    g = Game()
    g.load(obstacle_row=45 if key == 38 else 3)
    g.key(key)
    g.ticks(ticks_to_wall)
    g.key(32)
    g.ticks(1)
    g.key(32)
    g.ticks(1)
    return g


def pause_and_new_game():
    g = Game()
    g.load()
    g.key(80)
    g.click("pause")
    g.ticks(1)  # no heading yet: the snake crashes into itself
    g.click("game over")
    g.load()
    g.key(38)
    g.ticks(3)
    return g


def resizes():
    g = Game()
    g.load()
    g.key(37)
    for width, height in [(0, 0), (1, 1), (400, 300), (5000, 5000), (230, 260)]:
        g.resize(width, height)
        g.ticks(1)
    return g


games = {
    "off-right": off_the_board(39, 25),
    "off-left": off_the_board(37, 24),
    "off-top": off_the_board(38, 24),
    "off-bottom": off_the_board(40, 25),
    "pause-and-new-game": pause_and_new_game(),
    "resizes": resizes(),
}

corpus = pathlib.Path(__file__).with_name("corpus")
corpus.mkdir(exist_ok=True)
for name, game in games.items():
    (corpus / name).write_bytes(game.bytes())
