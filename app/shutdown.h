// SPDX-License-Identifier: MIT
// The program's end, made certain once its window has closed.
#pragma once

#include <chrono>

// Qt's Wayland client can deadlock as it tears its connection down on a busy
// machine: its event thread waits on a read the main thread has prepared, while the
// main thread waits for that thread to finish. A player's q must still end the
// program: from this call on, it ends with this status after the grace at the
// latest, whatever is still being torn down. An end that comes sooner is unchanged.
void endWithin(std::chrono::milliseconds grace, int status);
