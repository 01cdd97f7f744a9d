// SPDX-License-Identifier: MIT
// Scripted random values.
#include "ScriptedRandom.h"

#include <stdexcept>

// Takes scripted values front to back; an empty script throws, since front() would be undefined
// there.
float ScriptedRandom::next()
{
    if (script.empty())
        throw std::logic_error("the game drew more random values than the test scripted");
    const float value = script.front();
    script.pop_front();
    return value;
}
