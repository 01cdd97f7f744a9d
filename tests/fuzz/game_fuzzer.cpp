// SPDX-License-Identifier: MIT
// Fuzzes whole games on the in-memory window. The input is a script: its first four
// bytes seed the random values the game draws, and each command after them is a
// byte and its arguments: a run of ticks under one of a few autopilots, a key, a
// click, a resize, a short wait, or random values to draw next. A run of play can
// be tens of thousands of ticks long, so a short input plays a whole long game.
// The model is checked after every event; the whole board every 1024 ticks.
#include "Autopilot.h"
#include "FuzzRandom.h"
#include "GameModel.h"
#include "tests/Invariants.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// What one input may cost, in ticks: enough for one board to fill up by growing
// alone, and little more. Loading a board costs as much as some 400 ticks.
constexpr long tickBudget = 80'000;
constexpr long ticksPerLoad = 400;
constexpr long fullScanTicks = 1024;

constexpr std::array<std::int16_t, 9> handledKeys{37, 38, 39, 40, 80, 32, 13, 88, 81};
constexpr std::array<float, 10> clientSizes{0, 1, 2, 49, 50, 51, 200, 333, 1000, 100000};

class Input {
public:
    Input(const std::uint8_t* bytes, std::size_t size) : bytes(bytes), left(size) {}
    bool empty() const { return left == 0; }
    std::uint8_t byte()
    {
        if (left == 0)
            return 0;
        --left;
        return *bytes++;
    }
    std::uint16_t word()
    {
        const std::uint8_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }

private:
    const std::uint8_t* bytes;
    std::size_t left;
};

// A drawn value: a cell's column or row, one of the extremes, or anything.
float randomValue(std::uint8_t b)
{
    if (b < boardSide)
        return (b + 0.5f) / boardSide;
    switch (b) {
    case 50: return 0;
    case 51: return std::nextafter(1.0f, 0.0f);
    case 52: return 0.0009f; // food expires
    default: return b / 256.0f;
    }
}

float clientSize(std::uint8_t b)
{
    return b < clientSizes.size() ? clientSizes[b] : static_cast<float>(b * b / 16);
}

// The most ticks one command plays: up to 248, or one time in 32 a long game of 8192
// to 65536. Most runs stay short, so the fuzzer makes many of them a second.
long ticksOf(std::uint8_t b)
{
    constexpr int longFrom = 248;
    return b < longFrom ? 1 + b : static_cast<long>(b - longFrom + 1) << 13;
}

enum class OnCrash { stop, resume, newGame };

// What the coverage report counts, one line per input when SNAKE_FUZZ_STATS is set.
struct Reached {
    long ticks = 0, meals = 0, levels = 0, deferredLevels = 0, newGames = 0, growthWraps = 0, ringWraps = 0,
         fullBoards = 0, offBoard = 0, zeroResizes = 0, hugeResizes = 0;
};

class Session {
public:
    explicit Session(std::uint32_t seed) : random(forms, seed), game(forms, random), model(game, forms), player(seed)
    {
        forms.watch(game.state);
        forms.connect(game);
        forms.show();
        model.loaded();
        check("loading", brokenInvariant(game, forms, Scan::board));
    }

    bool over() const { return forms.ended() || reached.ticks + ticksPerLoad * forms.loadsSoFar() >= tickBudget; }

    void play(std::uint8_t mode, std::uint8_t length)
    {
        const auto steering = static_cast<Steering>(mode % 5);
        const auto onCrash = static_cast<OnCrash>(mode / 5 % 3);
        random.setLuck(static_cast<Luck>(mode / 15 % 4));
        for (long i = ticksOf(length); i > 0 && !over(); --i) {
            const auto turn = steer(steering, game.state, forms, player);
            if (forms.timerInterval() == 0) {
                const bool crashed = forms.button(Button::gameover).visible;
                if (crashed && onCrash == OnCrash::stop)
                    return;
                if (crashed && onCrash == OnCrash::newGame)
                    click(Button::gameover);
                key(turn.value_or(currentKey(game.state)));
                if (forms.timerInterval() == 0 || forms.ended())
                    return;
            } else if (turn) {
                key(*turn);
            }
            tick();
        }
    }

    void key(std::int16_t code)
    {
        model.before(Event::key, code);
        forms.pressKey(code);
        check("a key", model.after());
    }

    void click(Button b)
    {
        if (!forms.button(b).visible)
            return;
        const bool newGame = b == Button::gameover;
        model.before(newGame ? Event::gameoverClick : Event::pauseClick);
        forms.click(b);
        reached.newGames += newGame;
        check(newGame ? "a click on Game Over" : "a click on Pause", model.after());
    }

    void resize(float width, float height)
    {
        model.before(Event::resize, 0, width, height);
        forms.resizeClient(width, height);
        reached.zeroResizes += width == 0 || height == 0;
        reached.hugeResizes += width >= 100000 || height >= 100000;
        check("a resize", model.after());
    }

    void wait(std::uint8_t milliseconds)
    {
        const int due = forms.timeToNextTick();
        model.before(Event::wait);
        forms.advance(due > 0 ? milliseconds % due : 0);
        check("a short wait", model.after());
    }

    void script(Input& in)
    {
        for (int n = in.byte(); n > 0; --n)
            random.script(randomValue(in.byte()));
    }

    void finish()
    {
        if (!forms.ended())
            check("the last event", brokenInvariant(game, forms, Scan::board));
        if (std::getenv("SNAKE_FUZZ_STATS"))
            std::fprintf(stderr,
                         "reached: ticks %ld meals %ld levels %ld deferred %ld newgames %ld growthwraps %ld "
                         "ringwraps %ld fullboards %ld offboard %ld zeroresizes %ld hugeresizes %ld\n",
                         reached.ticks, reached.meals, reached.levels, reached.deferredLevels, reached.newGames,
                         reached.growthWraps, reached.ringWraps, reached.fullBoards, reached.offBoard,
                         reached.zeroResizes, reached.hugeResizes);
    }

private:
    void tick()
    {
        const GameState& s = game.state;
        const std::int64_t score = s.score;
        const int growcount = s.growcount, headpos = s.headpos, loads = forms.loadsSoFar();
        model.before(Event::tick);
        forms.advance(forms.timeToNextTick());
        ++reached.ticks;
        reached.meals += s.score - score >= rules::mealPoints;
        reached.levels += forms.loadsSoFar() - loads;
        reached.deferredLevels += forms.loadsSoFar() - loads > 1;
        reached.growthWraps += growcount == rules::growthCycle - 1;
        reached.ringWraps += headpos == rules::trailSlots;
        reached.fullBoards += forms.shownCells() == 2500;
        reached.offBoard += model.leftTheBoard();
        check("a tick", model.after());
        if (reached.ticks % fullScanTicks == 0)
            check("a tick", brokenInvariant(game, forms, Scan::board));
    }

    void check(const char* after, const std::string& broken) const
    {
        if (broken.empty())
            return;
        const GameState& s = game.state;
        std::fprintf(stderr, "after %s, %ld ticks in: %s\n", after, reached.ticks, broken.c_str());
        std::fprintf(stderr,
                     "  head %d,%d heading %d, trail %d..%d, growth %d, food %d (%s), score %lld, progress %d, timer %d\n",
                     s.headx, s.heady, static_cast<int>(s.direction), s.tailpos, s.headpos, s.growcount, s.foodcell,
                     s.havefood ? "present" : "none", static_cast<long long>(s.score), s.progress, forms.timerInterval());
        std::abort();
    }

    WatchedForms forms;
    FuzzRandom random;
    snakegame game;
    GameModel model;
    std::mt19937 player;
    Reached reached;
};

void run(Input& in)
{
    const std::uint32_t low = in.word();
    const std::uint32_t seed = low | static_cast<std::uint32_t>(in.word()) << 16;
    Session session(seed);
    while (!in.empty() && !session.over()) {
        switch (in.byte() % 8) {
        case 0: {
            const std::uint8_t mode = in.byte();
            session.play(mode, in.byte());
            break;
        }
        case 1: session.key(handledKeys[in.byte() % handledKeys.size()]); break;
        case 2: session.key(static_cast<std::int16_t>(in.word())); break;
        case 3: session.click(Button::pause); break;
        case 4: session.click(Button::gameover); break;
        case 5: {
            const float width = clientSize(in.byte());
            session.resize(width, clientSize(in.byte()));
            break;
        }
        case 6: session.wait(in.byte()); break;
        case 7: session.script(in); break;
        }
    }
    session.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    Input in(bytes, size);
    // The in-memory window throws when the game reaches for a cell outside 0..2500.
    try {
        run(in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the game reached outside its window: %s\n", e.what());
        std::abort();
    }
    return 0;
}
