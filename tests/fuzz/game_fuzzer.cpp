// Fuzzes whole games on the in-memory window: the input bytes choose the player's
// keys, ticks, clicks and resizes, and the random values the game draws.
#include "tests/Invariants.h"

#include "display/ClockRandom.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Random values from the input, with the extremes and the values that matter to the
// game drawn often. Once the input runs out a seeded generator takes over, so every
// placement loop still finds a free cell.
class FuzzRandom : public RandomSource {
public:
    explicit FuzzRandom(FuzzedDataProvider& data) : data(data) {}

    void reseed() override {}

    float next() override
    {
        if (data.remaining_bytes() == 0)
            return fallback.next();
        switch (data.ConsumeIntegralInRange(0, 7)) {
        case 0: return 0.0f;
        case 1: return std::nextafter(1.0f, 0.0f);
        case 2: return 0.0009f;      // food expires
        case 3: return 24.5f / 50;   // the start cell's column or row
        default: return static_cast<float>(data.ConsumeIntegral<std::uint32_t>() >> 8) * 0x1p-24f;
        }
    }

private:
    FuzzedDataProvider& data;
    ClockRandom fallback{1};
};

constexpr std::array<std::int16_t, 9> handledKeys{37, 38, 39, 40, 80, 32, 13, 88, 81};
constexpr std::array<float, 10> clientSizes{0, 1, 2, 49, 50, 51, 200, 333, 1000, 100000};

void check(const snakegame& game, const MemoryForms& forms, const char* after, Scan scan = Scan::state)
{
    const std::string broken = brokenInvariant(game, forms, scan);
    if (!broken.empty()) {
        std::fprintf(stderr, "after %s: %s\n", after, broken.c_str());
        std::abort();
    }
}

float clientSize(FuzzedDataProvider& data)
{
    if (data.ConsumeBool())
        return data.PickValueInArray(clientSizes);
    return static_cast<float>(data.ConsumeIntegralInRange(0, 5000));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    MemoryForms forms;
    FuzzRandom random(data);
    snakegame game(forms, random);
    forms.connect(game);
    forms.show();
    check(game, forms, "loading", Scan::board);

    while (data.remaining_bytes() > 0 && !forms.ended()) {
        const char* event = "";
        switch (data.ConsumeIntegralInRange(0, 6)) {
        case 0:
            event = "ticks";
            forms.advance(75 * data.ConsumeIntegralInRange(1, 40));
            break;
        case 1:
            event = "a key";
            forms.pressKey(data.PickValueInArray(handledKeys));
            break;
        case 2:
            event = "any key";
            forms.pressKey(data.ConsumeIntegral<std::int16_t>());
            break;
        case 3:
            event = "a click on Pause";
            forms.click(Button::pause);
            break;
        case 4:
            event = "a click on Game Over";
            forms.click(Button::gameover);
            break;
        case 5:
            event = "a resize";
            forms.resizeClient(clientSize(data), clientSize(data));
            break;
        case 6:
            event = "a short wait";
            forms.advance(data.ConsumeIntegralInRange(0, 74));
            break;
        }
        if (!forms.ended())
            check(game, forms, event);
    }
    // The colours of all 2500 cells are checked once the game is over.
    if (!forms.ended())
        check(game, forms, "the last event", Scan::board);
    return 0;
}
