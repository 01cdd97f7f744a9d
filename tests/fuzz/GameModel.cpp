// SPDX-License-Identifier: MIT
// The model of every event: the score's arithmetic, the head's step, the tail's pace,
// the food, the stopped timer after a crash, and the layout after a resize or a load.
#include "GameModel.h"

#include "Cells.h"

#include "forms/colours.h"
#include "forms/design.h"
#include "forms/keycodes.h"
#include "tests/Invariants.h"

#include <algorithm>

namespace {

// Trail slots run from 1 to rules::trailSlots, and the one after the last is 1 again. Slot 0 is
// only where a new board's tail index starts: nextSlot(0) is 1, and no step leads back to 0.
int nextSlot(int slot)
{
    return slot + 1 > rules::trailSlots ? 1 : slot + 1;
}

// A key that would reverse the snake leaves the direction as it was: heading up, the down key
// still gives up. From Direction::none all four arrows work. One key matches at most one test, so
// the changes to d cannot chain.
Direction keyed(Direction d, std::int16_t key)
{
    if (d != Direction::down && key == keys::up) d = Direction::up;
    if (d != Direction::up && key == keys::down) d = Direction::down;
    if (d != Direction::right && key == keys::left) d = Direction::left;
    if (d != Direction::left && key == keys::right) d = Direction::right;
    return d;
}

// Returns from the calling function on the first failure, so it fits only functions that return a
// string. The message is built only on failure, and the do-while keeps it one statement under an
// unbraced if.
#define EXPECT(condition, what) \
    do {                        \
        if (!(condition))       \
            return what;        \
    } while (false)

} // namespace

// Sets the expected layout back to the design size, dropping whatever an earlier resize had set.
// The client area is a square of boardSide cells.
void GameModel::loaded()
{
    pitch = design::cellPixels(std::min(design::clientWidth, design::clientHeight) / boardSide);
    clientWidth = clientHeight = boardSide * pitch;
}

// Copies the state the event may change and works out the cell a tick would enter. It has to run
// before the event, because after() can judge only by comparing with this copy.
void GameModel::before(Event event, std::int16_t key, float width, float height)
{
    const GameState& s = game.state;
    // The values fill Snapshot in the order its members are declared, so a new member needs its
    // value at the same place here. The target starts as the head's own cell and the switch below
    // shifts it by one.
    pre = {event, key, width, height, s.direction, s.headx, s.heady, s.growcount, s.tailpos, s.headpos,
           s.foodcell, s.havefood, s.score, s.progress, forms.timerInterval(),
           forms.button(Button::pause).visible, s.headx, s.heady, false, false, false};
    switch (s.direction) {
    case Direction::up: --pre.targety; break;
    case Direction::down: ++pre.targety; break;
    case Direction::left: --pre.targetx; break;
    case Direction::right: ++pre.targetx; break;
    case Direction::none: break;
    }
    // Columns and rows run from 1 to boardSide, so the cell is looked up only for a target on the
    // board. Off the board, targetShown and targetWhite stay false.
    pre.offBoard = pre.targetx < 1 || pre.targetx > boardSide || pre.targety < 1 || pre.targety > boardSide;
    if (!pre.offBoard) {
        const auto& c = forms.cell(cellAt(pre.targetx, pre.targety));
        pre.targetShown = c.visible;
        pre.targetWhite = c.visible && c.fill == colours::food;
    }
    // Clears the log, so what it holds in after() belongs to this event alone. The flag lets the
    // window mark border cells that a resize shows again as stale.
    forms.beginEvent(event == Event::resize);
}

// Walks the captions and unloads of the event: every caption shows the score,
// which rises by 1 a tick and 100 a meal; progress follows; every meal that takes it
// past 5000 replaces the board, and nothing else does.
GameModel::Trace GameModel::walk(bool newGame) const
{
    // Example: from score 10 and progress 4950, a caption of 11 is a tick (progress 4951), one of
    // 111 is a meal (5051, so a board is owed), and the unload must then find progress at 51.
    Trace t;
    std::int64_t score = pre.score;
    std::int32_t progress = pre.progress;
    int levelsOwed = 0;
    // A click on Game Over unloads the board without any meal, so the first unload of a new game
    // is excused and takes nothing off the progress.
    bool clickUnload = newGame;
    for (const WatchedForms::Entry& e : forms.log().entries) {
        switch (e.kind) {
        case WatchedForms::Entry::caption:
            if (!e.captionShowsScore)
                t.broken = "the caption does not show the score";
            else if (e.score == score + 1) {
                ++t.ticks;
                progress += 1;
            } else if (e.score == score + rules::mealPoints) {
                ++t.meals;
                progress += rules::mealPoints;
                // The flags were recorded when the caption was written, before later writes could
                // cover the cell. A stale white cell counts as food here too.
                if (!e.headOnWhite || !(e.headOnFood || e.headOnStale))
                    t.broken = "a meal on a cell that holds no food";
                // The test is strict: a meal that brings progress to exactly the threshold owes no
                // board.
                if (progress > rules::levelThreshold)
                    ++levelsOwed;
            } else if (newGame && e.score == 0 && t.newGames == 0 && t.ticks == 0) {
                // The drop to 0 is accepted once, only for a new game and only before its first
                // tick.
                ++t.newGames;
                progress = 0;
            } else
                t.broken = "the score changed by " + std::to_string(e.score - score);
            if (t.broken.empty() && e.progress != progress)
                t.broken = "level progress does not follow the score";
            score = e.score;
            break;
        case WatchedForms::Entry::unload:
            if (clickUnload) {
                clickUnload = false;
                break;
            }
            if (levelsOwed == 0)
                t.broken = "a board was replaced without a meal past 5000";
            --levelsOwed;
            // The entry holds the progress as it stood when the unload began, so the game has to
            // subtract the threshold before it unloads.
            progress -= rules::levelThreshold;
            if (t.broken.empty() && e.progress != progress)
                t.broken = "a level change does not take 5000 off the progress";
            break;
        }
        // Stops at the first broken entry, so a later one cannot replace its message.
        if (!t.broken.empty())
            return t;
    }
    if (levelsOwed > 0)
        t.broken = "a meal past 5000 did not bring a new board";
    // Catches a change made after the last caption, which no entry would show.
    if (score != game.state.score)
        t.broken = "the score changed without a caption";
    return t;
}

// Checks the event's own rules first, then the board's colours, then the state's invariants, each
// only if the one before held. The scan here covers the state alone; the fuzzer asks for
// Scan::board separately.
std::string GameModel::after()
{
    if (forms.ended())
        return {};
    std::string broken;
    switch (pre.event) {
    case Event::tick: broken = afterTick(); break;
    case Event::key: broken = afterKey(); break;
    case Event::pauseClick:
        if (forms.timerInterval() != game.state.speed || forms.button(Button::pause).visible)
            broken = "the Pause button did not resume play";
        else if (!forms.log().entries.empty() || forms.log().paints > 0)
            broken = "the Pause button changed the board";
        break;
    case Event::gameoverClick: {
        // The load runs one tick of its own, so the growth counter and the head's trail index are
        // both expected at 1.
        const Trace t = walk(true);
        if (!t.broken.empty())
            broken = t.broken;
        else if (t.newGames != 1 || forms.log().loads != 1 || t.ticks != 1)
            broken = "a new game is not one load with its own tick";
        else
            broken = afterLoad(1, 1);
        break;
    }
    case Event::resize: broken = afterResize(); break;
    case Event::wait:
        if (forms.log().paints > 0 || !forms.log().entries.empty() || forms.timerInterval() != pre.interval)
            broken = "something happened between ticks";
        break;
    }
    if (broken.empty())
        broken = boardBroken();
    if (broken.empty())
        broken = brokenInvariant(game, forms, Scan::state);
    return broken;
}

std::string GameModel::afterTick()
{
    const GameState& s = game.state;
    const WatchedForms::Log& log = forms.log();
    const Trace t = walk(false);
    EXPECT(t.broken.empty(), t.broken);
    // Each load inside the tick brings a tick of its own, which also scores 1. A tick that loads
    // one board therefore scores two single points, and afterLoad expects both counters at 2.
    EXPECT(t.ticks == 1 + log.loads, "a tick did not score exactly 1");
    if (log.loads > 0)
        return afterLoad(2, 2);

    EXPECT(t.meals <= 1, "one tick ate twice");
    // Food the tail hid and something else then covered still expires, and takes with
    // it whatever stands on its cell, which may be what the head was about to hit.
    const CellIndex target = pre.offBoard ? 0 : cellAt(pre.targetx, pre.targety);
    const bool expiredUnderHead = pre.havefood && !s.havefood && t.meals == 0 && target == pre.foodcell &&
                                  std::count(log.hidden.begin(), log.hidden.end(), target) > 0;
    // Judged from the snapshot, since by now the head may have covered the target. Anything shown
    // there that is not white is a crash, unless it vanished with expired food.
    const bool crash = (pre.offBoard || (pre.targetShown && !pre.targetWhite)) && !expiredUnderHead;
    if (crash) {
        EXPECT(t.meals == 0, "the head ate where it crashed");
        EXPECT(forms.timerInterval() == 0, "the timer runs on after a crash");
        EXPECT(forms.button(Button::gameover).visible, "a crash does not offer Game Over");
    } else {
        EXPECT(forms.timerInterval() == pre.interval, "the timer stopped without a crash");
        EXPECT(!log.gameoverShown, "Game Over offered without a crash");
        // White food may go uneaten only if it expired in this same tick. The log has to prove it,
        // because the head may already have made the cell visible again.
        if (pre.targetWhite && t.meals == 0)
            EXPECT(!s.havefood && std::count(log.hidden.begin(), log.hidden.end(), pre.foodcell) > 0,
                   "the head went over food without eating it");
    }

    // A step off the board leaves the head where it was, but a crash on the board still moves it
    // onto the cell it hit.
    const int headx = pre.offBoard ? pre.headx : pre.targetx;
    const int heady = pre.offBoard ? pre.heady : pre.targety;
    EXPECT(s.headx == headx && s.heady == heady, "the head did not move one cell");
    EXPECT(s.growcount == (pre.growcount + 1) % rules::growthCycle, "the growth counter did not count the tick");
    int tail = pre.tailpos;
    // A meal lengthens the snake by moving the tail index back, before the tail's normal step.
    // From mealRewind + 1 it goes to 1, then to 2 if the tail moves; at mealRewind or below it is
    // not rewound, so it never drops under 1.
    if (t.meals > 0 && tail > rules::mealRewind)
        tail -= rules::mealRewind;
    // Uses the counter after this tick's increment. While it is at most growthTicks the tail
    // stands still and the snake grows by a cell a tick.
    const bool tailMoves = s.growcount > rules::growthTicks;
    if (tailMoves)
        tail = nextSlot(tail);
    EXPECT(s.tailpos == tail, "the tail did not keep its pace");
    EXPECT(s.headpos == nextSlot(pre.headpos), "the head's trail index did not move on by one slot");
    EXPECT(s.trail[s.headpos] == s.headcell, "the trail does not hold the head");
    EXPECT(forms.cell(s.headcell).visible, "the head's cell is not shown");
    const CellIndex tailCell = s.trail[s.tailpos];
    // The slot the tail index has reached names the cell just hidden. It may be visible only if
    // the head is on that same cell.
    if (tailMoves)
        EXPECT(!forms.cell(tailCell).visible || tailCell == s.headcell, "the tail left its cell shown");
    for (CellIndex k : log.hidden) {
        EXPECT(k == tailCell || k == pre.foodcell || k == s.foodcell || k == s.headcell,
               "cell " + std::to_string(k) + " was hidden by neither the tail nor the food");
        EXPECT(k != pre.foodcell || !s.havefood || k == tailCell, "food vanished but is still counted");
    }
    EXPECT(log.moves == 0, "a tick moved cells");
    return {};
}

std::string GameModel::afterKey() const
{
    const GameState& s = game.state;
    const WatchedForms::Log& log = forms.log();
    const Direction direction = keyed(pre.direction, pre.key);
    // With a direction set, any key, even one the game does not use, leaves the timer running at
    // the game's speed. P comes last and overrides this with 0.
    int interval = direction != Direction::none ? s.speed : pre.interval;
    if (pre.key == keys::p)
        interval = 0;
    EXPECT(s.direction == direction, "a key turned the snake against the rules");
    EXPECT(forms.timerInterval() == interval, "a key left the timer in the wrong state");
    EXPECT(forms.button(Button::pause).visible == (pre.pauseShown || pre.key == keys::p), "P did not show Pause");
    // after() returns early once the game has ended, so getting here with X or Q means it is still
    // running.
    EXPECT(pre.key != keys::x && pre.key != keys::q, "X or Q did not end the game");
    EXPECT(log.entries.empty() && log.paints == 0 && log.moves == 0, "a key changed the board");
    return {};
}

std::string GameModel::afterResize()
{
    const GameState& s = game.state;
    const WatchedForms::Log& log = forms.log();
    // Paints are not checked, because a resize may show border cells again.
    EXPECT(log.entries.empty() && log.hidden.empty(), "a resize changed more than the layout");
    EXPECT(forms.timerInterval() == pre.interval && s.score == pre.score, "a resize touched the play");
    // A zero size is a minimised window: the board stays as it was.
    if (pre.width > 0 && pre.height > 0) {
        // The shorter side decides the pitch, and the window is then expected to be square: 1000
        // by 333 gives cellPixels(6.66) and a side of 50 times that.
        pitch = design::cellPixels(std::min(pre.width, pre.height) / boardSide);
        clientWidth = clientHeight = boardSide * pitch;
    } else {
        // The pitch is kept, so the cells are still checked against their old grid while the
        // window must have the size it was given.
        clientWidth = pre.width;
        clientHeight = pre.height;
    }
    return layoutBroken();
}

// After a load, and after the tick that holds one: the snake is one cell at the
// start, the timer idle and both buttons gone, on a fresh board of 50 obstacles.
std::string GameModel::afterLoad(int growcount, int headpos)
{
    const GameState& s = game.state;
    EXPECT(s.headx == columnOf(startCell) && s.heady == rowOf(startCell) && s.headcell == startCell &&
               s.direction == Direction::none,
           "a new board does not start the head on its start cell");
    EXPECT(s.growcount == growcount && s.headpos == headpos && s.tailpos == 0, "a new board's snake is not new");
    // With no direction the head stays put, so each tick so far has stored the start cell again.
    for (int slot = 1; slot <= headpos; ++slot)
        EXPECT(s.trail[slot] == startCell, "a new board's trail does not start on the start cell");
    EXPECT(forms.timerInterval() == 0, "a new board does not wait for a key");
    EXPECT(!forms.button(Button::pause).visible && !forms.button(Button::gameover).visible,
           "a new board shows a button");
    EXPECT(forms.shown(Role::obstacle) == boardSide * boardSide / rules::cellsPerObstacle,
           "a new board does not hold 50 obstacles");
    // Has to come before layoutBroken, which compares with the pitch and client size set here.
    loaded();
    return layoutBroken();
}

// Every cell square, one pitch for all, the grid from the top left, the window
// around it.
std::string GameModel::layoutBroken() const
{
    // Cell 0 lies outside the grid, so only its size is checked. For the others, column 3 at a
    // pitch of 10 must have its left edge at 20.
    EXPECT(forms.cell(0).width == pitch && forms.cell(0).height == pitch, "the cells are not of the expected size");
    EXPECT(forms.scaleWidth() == clientWidth && forms.scaleHeight() == clientHeight,
           "the window is not sized around the board");
    for (int y = 1; y <= boardSide; ++y)
        for (int x = 1; x <= boardSide; ++x) {
            const auto& c = forms.cell(cellAt(x, y));
            EXPECT(c.width == pitch && c.height == pitch && c.left == (x - 1) * pitch && c.top == (y - 1) * pitch,
                   "cell " + std::to_string(cellAt(x, y)) + " is off the grid");
        }
    return {};
}

// What the board shows, from the window's running counts: only the game's colours;
// one white cell, the food, while the food is there and the tail has not hidden it;
// at most the head in the head's colour; no more body than the ring holds.
std::string GameModel::boardBroken() const
{
    const GameState& s = game.state;
    EXPECT(forms.shown(Role::unknown) == 0, "a cell shows a colour the game never uses");
    const auto& food = forms.cell(s.foodcell);
    // The window's counts leave stale cells out, so a stale food cell must not be expected here
    // either.
    const bool foodShown = s.havefood && food.visible && food.fill == colours::food && !forms.stale(s.foodcell);
    EXPECT(forms.shown(Role::food) == (foodShown ? 1 : 0), "the white cells are not the food");
    const auto& head = forms.cell(s.headcell);
    const bool headShown = head.visible && head.fill == colours::head && !forms.stale(s.headcell);
    EXPECT(forms.shown(Role::head) == (headShown ? 1 : 0), "a cell other than the head is drawn as the head");
    // An upper bound, not an equality, because several slots can name one cell, as the first slots
    // of a new board do.
    EXPECT(forms.shown(Role::body) + forms.shown(Role::head) <= ringLength(s), "more body shows than the ring holds");
    return {};
}
