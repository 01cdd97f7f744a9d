// SPDX-License-Identifier: MIT
// What each event may do to the game: a model checked after every event against what
// the watching window saw and the state the game keeps.
#pragma once

#include "WatchedForms.h"
#include "game/snakegame.h"

#include <cstdint>
#include <string>

enum class Event { tick, key, pauseClick, gameoverClick, resize, wait };

class GameModel {
public:
    GameModel(const snakegame& game, WatchedForms& forms) : game(game), forms(forms) {}

    // Call before the event happens; key or size name what it will be.
    void before(Event event, std::int16_t key = 0, float width = 0, float height = 0);
    // The first expectation the event broke, or an empty string.
    std::string after();

    // A board was just loaded, outside any event.
    void loaded();
    // Whether the last tick would have taken the head off the board.
    bool leftTheBoard() const { return pre.event == Event::tick && pre.offBoard; }

private:
    struct Snapshot {
        Event event;
        std::int16_t key;
        float width, height;
        Direction direction;
        int headx, heady;
        int growcount, tailpos, headpos;
        CellIndex foodcell;
        bool havefood;
        std::int64_t score;
        std::int32_t progress;
        int interval;
        bool pauseShown;
        // Where the tick would take the head, and what stands there now.
        int targetx, targety;
        bool offBoard, targetShown, targetWhite;
    };
    struct Trace {
        int ticks = 0, meals = 0, newGames = 0;
        std::string broken;
    };

    Trace walk(bool newGame) const;
    std::string afterTick();
    std::string afterKey() const;
    std::string afterResize();
    std::string afterLoad(int growcount, int headpos);
    std::string layoutBroken() const;
    std::string boardBroken() const;

    const snakegame& game;
    WatchedForms& forms;
    Snapshot pre{};
    float pitch = 0;
    float clientWidth = 0, clientHeight = 0;
};
