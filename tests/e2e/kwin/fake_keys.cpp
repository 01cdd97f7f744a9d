// SPDX-License-Identifier: MIT
// Presses keys and drags with the mouse on KWin's seat through its fake-input
// protocol, as a player would, for the end-to-end test on Plasma's Wayland.
// Usage: kwin_fake_keys [KEY | move X Y | press | release | -s MILLISECONDS]...
// Each KEY (Right, Left, Up, Down, p, q, space) is pressed and let go in turn; move
// puts the pointer at X,Y on the screen, press and release its left button; -s
// waits before the next. Exits 1, saying why, if KWin offers no fake input.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

struct Key {
    const char* name;
    unsigned code;
};
const Key keys[] = {
    {"Right", KEY_RIGHT}, {"Left", KEY_LEFT}, {"Up", KEY_UP}, {"Down", KEY_DOWN},
    {"p", KEY_P}, {"q", KEY_Q}, {"space", KEY_SPACE},
};

const Key* keyNamed(const char* name)
{
    for (const Key& key : keys) {
        if (std::strcmp(key.name, name) == 0)
            return &key;
    }
    return nullptr;
}

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* fakeInput = static_cast<org_kde_kwin_fake_input**>(data);
    // keyboard_key came with the fourth version, pointer_motion_absolute with the third.
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        *fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {announced, withdrawn};

int fail(const char* why, const char* what = "")
{
    std::fprintf(stderr, "kwin_fake_keys: %s%s\n", why, what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return fail("no Wayland display");
    org_kde_kwin_fake_input* fakeInput = nullptr;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &fakeInput);
    wl_display_roundtrip(display);
    if (!fakeInput)
        return fail("the compositor offers no org_kde_kwin_fake_input of version 4");
    // KWin takes no fake input from a client that has not said who it is.
    org_kde_kwin_fake_input_authenticate(fakeInput, "Snake Game's tests", "Presses the game's keys");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-s") == 0 && i + 1 < argc) {
            wl_display_roundtrip(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[++i])));
            continue;
        }
        if (std::strcmp(argv[i], "move") == 0 && i + 2 < argc) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_int(std::atoi(argv[i + 1])),
                wl_fixed_from_int(std::atoi(argv[i + 2])));
            i += 2;
            continue;
        }
        const bool pressed = std::strcmp(argv[i], "press") == 0;
        if (pressed || std::strcmp(argv[i], "release") == 0) {
            org_kde_kwin_fake_input_button(fakeInput, BTN_LEFT,
                pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
            continue;
        }
        const Key* key = keyNamed(argv[i]);
        if (!key)
            return fail("no such key: ", argv[i]);
        org_kde_kwin_fake_input_keyboard_key(fakeInput, key->code, WL_KEYBOARD_KEY_STATE_PRESSED);
        org_kde_kwin_fake_input_keyboard_key(fakeInput, key->code, WL_KEYBOARD_KEY_STATE_RELEASED);
    }
    // Every key and button reaches KWin before the connection closes.
    const bool delivered = wl_display_roundtrip(display) >= 0;
    org_kde_kwin_fake_input_destroy(fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return delivered ? 0 : fail("the compositor ended the connection");
}
