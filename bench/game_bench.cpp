// How long the game's work takes, and how many heap allocations it makes: a tick, a
// new board, a resize pass, on the in-memory window and on the Qt window (offscreen),
// and the floor program's tick beside the Qt window's.
#include "AllocationCounter.h"
#include "floor/FloorWindow.h"

#include "display/ClockRandom.h"
#include "display/MemoryForms.h"
#include "display/keycodes.h"
#include "display/qt/QtForms.h"
#include "game/snakegame.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// A game that keeps playing: whenever it stops, a key resumes it.
template <class Window>
struct Running {
    Window forms;
    ClockRandom random{7};
    snakegame game{forms, random};

    Running()
    {
        forms.connect(game);
        forms.show();
        game.Form_KeyDown(keys::right, 0);
        QApplication::processEvents();
        allocations::restart();
    }

    void tick()
    {
        game.Timer1_Timer();
        game.Form_KeyDown(game.state.heady % 2 ? keys::up : keys::left, 0);
    }
};

void MemoryTick(benchmark::State& state)
{
    Running<MemoryForms> play;
    for (auto _ : state)
        play.tick();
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
        play.tick();
        QApplication::processEvents();
    }
}
BENCHMARK(QtTickAndRepaint)->Unit(benchmark::kMicrosecond);

// The same for the floor program's window.
void FloorTickAndRepaint(benchmark::State& state)
{
    FloorWindow floor;
    floor.show();
    QApplication::processEvents();
    allocations::restart();
    for (auto _ : state) {
        floor.tick();
        QApplication::processEvents();
    }
}
BENCHMARK(FloorTickAndRepaint)->Unit(benchmark::kMicrosecond);

// A new board in the real window, painted whole.
void QtNewBoard(benchmark::State& state)
{
    Running<QtForms> play;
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
