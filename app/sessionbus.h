// SPDX-License-Identifier: MIT
// The desktop's session bus, asked once whether it answers before Qt relies on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The socket a D-Bus address reaches first, as libdbus tries them: the path of the
// first unix: entry with a path= or an abstract= (then starting with '\0'), its
// %-escapes decoded. None for an address with no such entry.
std::optional<std::string> busSocket(std::string_view address);

// A session bus that takes the connection and never answers, as one whose daemon is
// stopped does, would keep the window's accessibility waiting on it for good, and
// the game with it. One that does not answer within a few seconds is set aside, with
// one line on standard error, and the game plays without it.
void setAsideSilentBus();
