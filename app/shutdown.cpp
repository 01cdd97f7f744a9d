// SPDX-License-Identifier: MIT
// The program's end, made certain once its window has closed.
#include "shutdown.h"

#include <cstdlib>
#include <thread>

void endWithin(std::chrono::milliseconds grace, int status)
{
    // Detached: a program that ends sooner takes the thread with it.
    std::thread([grace, status] {
        std::this_thread::sleep_for(grace);
        std::_Exit(status);
    }).detach();
}
