// SPDX-License-Identifier: MIT
// The watching window: per-event log, and running counts of what the board shows.
#include "WatchedForms.h"

#include "forms/colours.h"
#include "tests/Invariants.h"

// The log's vectors keep their room from event to event.
void WatchedForms::beginEvent(bool resize)
{
    events.entries.clear();
    events.hidden.clear();
    events.loads = events.moves = events.paints = 0;
    events.gameoverShown = false;
    resizing = resize;
    lastScore = state->score;
}

void WatchedForms::unload()
{
    events.entries.push_back({Entry::unload, state->score, state->progress});
    MemoryForms::unload();
    forgetCells();
}

void WatchedForms::show()
{
    if (exists()) {
        MemoryForms::show();
        return;
    }
    ++events.loads;
    ++allLoads;
    forgetCells();
    ++loading;
    MemoryForms::show();
    --loading;
}

Role WatchedForms::roleOf(CellIndex k) const
{
    const Cell& c = cell(k);
    if (!c.visible)
        return Role::hidden;
    switch (c.fill) {
    case colours::wall: return Role::red;
    case colours::obstacle: return Role::obstacle;
    case colours::bonus: return Role::bonus;
    case colours::food: return Role::food;
    case colours::head: return Role::head;
    case colours::body: return Role::body;
    default: return Role::unknown;
    }
}

void WatchedForms::forgetCells()
{
    role.fill(Role::hidden);
    staleCell.fill(false);
    counts.fill(0);
    visibleCells = 0;
    gameoverVisible = false;
}

void WatchedForms::markStale(CellIndex k)
{
    if (staleCell[k])
        return;
    --counts[static_cast<int>(role[k])];
    staleCell[k] = true;
}

// A resize shows border cells again: one the tail had hidden comes back as it was,
// stale, until the game next writes it.
void WatchedForms::cellChanged(CellIndex k, const Cell&)
{
    if (loading == 0)
        ++events.paints;
    if (k == 0)
        return;
    const Role before = role[k];
    const Role now = roleOf(k);
    if (!staleCell[k])
        --counts[static_cast<int>(before)];
    staleCell[k] = resizing && (staleCell[k] || (before == Role::hidden && now != Role::hidden));
    if (!staleCell[k])
        ++counts[static_cast<int>(now)];
    role[k] = now;
    visibleCells += (now != Role::hidden) - (before != Role::hidden);
    if (loading == 0 && before != Role::hidden && now == Role::hidden)
        events.hidden.push_back(k);
}

void WatchedForms::cellPlaced(CellIndex)
{
    if (loading == 0)
        ++events.moves;
}

void WatchedForms::buttonChanged(Button b, const ButtonState&)
{
    if (b != Button::gameover)
        return;
    const bool visible = button(b).visible;
    if (visible && !gameoverVisible)
        events.gameoverShown = true;
    gameoverVisible = visible;
}

// A meal is judged here, while the eaten cell still shows what the head found on it.
// Eating a stale white cell leaves the real food on the board as stale white too.
void WatchedForms::captionChanged(const std::string&)
{
    Entry e{Entry::caption, state->score, state->progress};
    e.captionShowsScore = showsScore(caption(), state->score);
    if (state->score - lastScore == rules::mealPoints && isLoaded(state->headcell)) {
        const Cell& c = cell(state->headcell);
        e.headOnWhite = c.visible && c.fill == colours::food;
        e.headOnFood = state->headcell == state->foodcell;
        e.headOnStale = staleCell[state->headcell];
        if (!e.headOnFood && isLoaded(state->foodcell) && roleOf(state->foodcell) == Role::food)
            markStale(state->foodcell);
    }
    lastScore = state->score;
    events.entries.push_back(e);
}
