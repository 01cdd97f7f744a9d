// SPDX-License-Identifier: MIT
// How long the game's work takes, and how many heap allocations it makes: a tick, a
// new board, a resize pass, on the in-memory window and on the Qt window (offscreen),
// and the floor program's tick beside the Qt window's.
#include "AllocationCounter.h"
#include "floor/FloorWindow.h"

#include "forms/colours.h"
#include "forms/ClockRandom.h"
#include "tests/support/MemoryForms.h"
#include "forms/keycodes.h"
#include "qt/QtForms.h"
#include "game/snakegame.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A game that keeps playing, as a player does: when the cell ahead holds anything but
// food it turns right, or else left (never back onto its neck); should it crash all
// the same, the key resumes. Every few hundred ticks, outside the timing, a new game
// begins, before the growing snake can wind itself into a corner.
template <class Window>
struct Running {
    Window forms;
    ClockRandom random{7};
    snakegame game{forms, random};
    int heading = 0; // an index into the clockwise turns below
    int ticks = 0;
    static constexpr int ticksPerGame = 300;

    struct Turn {
        std::int16_t key;
        int columnStep, rowStep;
    };
    static constexpr std::array<Turn, 4> clockwise{
        {{keys::right, 1, 0}, {keys::down, 0, 1}, {keys::left, -1, 0}, {keys::up, 0, -1}}};

    Running()
    {
        forms.connect(game);
        forms.show();
        game.Form_KeyDown(keys::right, 0);
        QApplication::processEvents();
        allocations::restart();
    }

    bool freeAhead(const Turn& turn) const
    {
        const int column = game.state.headx + turn.columnStep;
        const int row = game.state.heady + turn.rowStep;
        if (column < 1 || column > game.state.gridsize || row < 1 || row > game.state.gridsize)
            return false;
        const auto k = static_cast<CellIndex>(column + game.state.gridsize * (row - 1));
        return !forms.blockVisible(k) || forms.blockBackColor(k) == colours::food;
    }

    void tick(benchmark::State& state)
    {
        if (++ticks % ticksPerGame == 0) {
            state.PauseTiming();
            game.gameover_Click();
            game.Form_KeyDown(keys::right, 0);
            heading = 0;
            QApplication::processEvents();
            state.ResumeTiming();
        }
        game.Timer1_Timer();
        for (int turn : {0, 1, 3}) {
            if (freeAhead(clockwise[(heading + turn) % 4])) {
                heading = (heading + turn) % 4;
                break;
            }
        }
        game.Form_KeyDown(clockwise[heading].key, 0);
    }
};

void MemoryTick(benchmark::State& state)
{
    Running<MemoryForms> play;
    for (auto _ : state)
        play.tick(state);
}
BENCHMARK(MemoryTick);

void MemoryNewBoard(benchmark::State& state)
{
    Running<MemoryForms> play;
    for (auto _ : state) {
        play.forms.unload();
        play.forms.show();
    }
}
BENCHMARK(MemoryNewBoard)->Unit(benchmark::kMicrosecond);

void MemoryResizePass(benchmark::State& state)
{
    Running<MemoryForms> play;
    float size = 200;
    for (auto _ : state) {
        size = size == 200 ? 400 : 200;
        play.forms.resizeClient(size, size);
    }
}
BENCHMARK(MemoryResizePass)->Unit(benchmark::kMicrosecond);

// A tick, then the event loop's turn: it paints only the cells the tick changed.
void QtTickAndRepaint(benchmark::State& state)
{
    Running<QtForms> play;
    for (auto _ : state) {
        play.tick(state);
        QApplication::processEvents();
    }
}
BENCHMARK(QtTickAndRepaint)->Unit(benchmark::kMicrosecond);

// The same for the floor program's window, with the caption's strip under its board
// and without it.
void FloorTickAndRepaint(benchmark::State& state, bool withStrip)
{
    FloorWindow floor(withStrip);
    floor.show();
    QApplication::processEvents();
    allocations::restart();
    for (auto _ : state) {
        floor.tick();
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(FloorTickAndRepaint, WithStrip, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FloorTickAndRepaint, WithoutStrip, false)->Unit(benchmark::kMicrosecond);

// A new board in the real window, painted whole.
void QtNewBoard(benchmark::State& state)
{
    Running<QtForms> play;
    // The key help's fonts are made at its first paint, once in the program's life.
    play.forms.unload();
    play.forms.show();
    QApplication::processEvents();
    allocations::restart();
    for (auto _ : state) {
        play.forms.unload();
        play.forms.show();
        QApplication::processEvents();
    }
}
BENCHMARK(QtNewBoard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    allocations::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
