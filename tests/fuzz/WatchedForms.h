// SPDX-License-Identifier: MIT
// An in-memory window that watches what the game writes during each event.
#pragma once

#include "tests/support/MemoryForms.h"
#include "game/GameState.h"

#include <array>
#include <cstdint>
#include <vector>

// What a shown cell is, by its fill; a hidden cell is nothing.
// Walls and collision cells share their red.
enum class Role : std::uint8_t { hidden, red, obstacle, bonus, food, head, body, unknown, count };

// Everything is observed through the window's own hooks and the game's state as it
// stands at the moment of each write; the game is never asked what it meant to do.
class WatchedForms : public MemoryForms {
public:
    // One entry of what happened during an event, in order.
    struct Entry {
        enum Kind { caption, unload } kind;
        std::int64_t score = 0;
        std::int32_t progress = 0;
        bool captionShowsScore = true;
        // For a meal (a caption 100 above the last), the cell the head is on.
        bool headOnWhite = false;
        bool headOnFood = false; // on the food the game last placed
        bool headOnStale = false; // on a stale white cell (see below)
    };

    struct Log {
        std::vector<Entry> entries;
        std::vector<CellIndex> hidden; // shown cells that were hidden, outside a load
        int loads = 0;
        int moves = 0;  // cells moved or resized, outside a load
        int paints = 0; // any cell write, outside a load
        bool gameoverShown = false;
    };

    // The game's state, read at every write; set once the game exists.
    void watch(const GameState& game) { state = &game; }
    const GameState& watched() const { return *state; }

    // Starts a fresh log; a resize event may re-show border cells, which then keep
    // whatever colour they had when the tail hid them: those cells are "stale".
    void beginEvent(bool resizing = false);
    const Log& log() const { return events; }
    int loadsSoFar() const { return allLoads; }

    // Shown cells of a role, stale ones left out.
    int shown(Role r) const { return counts[static_cast<int>(r)]; }
    int shownCells() const { return visibleCells; }
    bool stale(CellIndex k) const { return staleCell[k]; }

    void unload() override;
    void show() override;

protected:
    void cellChanged(CellIndex k, const Cell&) override;
    void cellPlaced(CellIndex k) override;
    void buttonChanged(Button b, const ButtonState&) override;
    void captionChanged(const std::string&) override;

private:
    Role roleOf(CellIndex k) const;
    void forgetCells();
    void markStale(CellIndex k);

    const GameState* state = nullptr;
    Log events;
    bool resizing = false;
    int loading = 0;
    int allLoads = 0;
    int visibleCells = 0;
    std::int64_t lastScore = 0;
    bool gameoverVisible = false;
    std::array<Role, 2501> role{};
    std::array<bool, 2501> staleCell{};
    std::array<int, static_cast<int>(Role::count)> counts{};
};
