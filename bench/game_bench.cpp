// How long the game's work takes: a tick, a new board, a resize pass, on the
// in-memory window and on the Qt window (offscreen), painting included.
#include "display/ClockRandom.h"
#include "display/MemoryForms.h"
#include "display/keycodes.h"
#include "display/qt/QtForms.h"
#include "game/snakegame.h"

#include <QApplication>
#include <QWidget>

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

// A tick and the repaint of the few cells it changed, as the event loop does it.
void QtTickAndPaint(benchmark::State& state)
{
    Running<QtForms> play;
    play.forms.window().resize(600, 600);
    QApplication::processEvents();
    for (auto _ : state) {
        play.tick();
        play.forms.window().repaint();
    }
}
BENCHMARK(QtTickAndPaint)->Unit(benchmark::kMicrosecond);

// A new board in the real window, painted whole.
void QtNewBoard(benchmark::State& state)
{
    Running<QtForms> play;
    for (auto _ : state) {
        play.forms.unload();
        play.forms.show();
        play.forms.window().repaint();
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
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
