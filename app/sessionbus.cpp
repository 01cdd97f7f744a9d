// SPDX-License-Identifier: MIT
// The session bus's first answer, awaited for a bounded time.
#include "sessionbus.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* addressVariable = "DBUS_SESSION_BUS_ADDRESS";
// A bus answers its first line in a millisecond, even on a busy desktop.
constexpr int patienceMs = 2000;
// An address libdbus refuses at once, and quietly, for want of a transport.
constexpr const char* noBus = "disabled:";

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            text += value[i];
            continue;
        }
        if (i + 2 >= value.size())
            return std::nullopt;
        const int high = hexDigit(value[i + 1]), low = hexDigit(value[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

// The path or abstract name of one unix: entry, if it has one.
std::optional<std::string> unixSocket(std::string_view entry)
{
    constexpr std::string_view transport = "unix:";
    if (!entry.starts_with(transport))
        return std::nullopt;
    entry.remove_prefix(transport.size());
    for (;;) {
        const auto comma = entry.find(',');
        const std::string_view pair = entry.substr(0, comma);
        for (const std::string_view key : {"path=", "abstract="}) {
            if (!pair.starts_with(key))
                continue;
            const auto value = unescaped(pair.substr(key.size()));
            if (!value || value->empty())
                return std::nullopt;
            return key == "path=" ? *value : std::string(1, '\0') + *value;
        }
        if (comma == std::string_view::npos)
            return std::nullopt;
        entry.remove_prefix(comma + 1);
    }
}

// Where libdbus looks with no address given.
std::optional<std::string> defaultSocket()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return std::nullopt;
    const std::string path = std::string(runtime) + "/bus";
    return access(path.c_str(), F_OK) == 0 ? std::optional(path) : std::nullopt;
}

// True unless the socket takes the connection, or holds it in its queue, and then
// says nothing to the first line of the bus's handshake: a socket that refuses is
// left to libdbus, which gives up on it at once too.
bool answers(const std::string& socketName)
{
    sockaddr_un address{};
    if (socketName.size() >= sizeof address.sun_path)
        return true;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketName.data(), socketName.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socketName.size() +
                                               (socketName.front() == '\0' ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true;
    bool answered = true;
    // A queue full of connections nobody takes refuses one more with EAGAIN.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        answered = errno != EAGAIN && errno != EINPROGRESS;
    } else {
        // The credentials byte, then a request for the ways to authenticate, which
        // any bus answers without knowing who asks.
        static constexpr char hello[] = "\0AUTH\r\n";
        pollfd reply{fd, POLLIN, 0};
        answered = send(fd, hello, sizeof hello - 1, MSG_NOSIGNAL) != sizeof hello - 1 ||
                   poll(&reply, 1, patienceMs) != 0;
    }
    close(fd);
    return answered;
}

} // namespace

std::optional<std::string> busSocket(std::string_view address)
{
    for (;;) {
        const auto separator = address.find(';');
        if (auto socketName = unixSocket(address.substr(0, separator)))
            return socketName;
        if (separator == std::string_view::npos)
            return std::nullopt;
        address.remove_prefix(separator + 1);
    }
}

void setAsideSilentBus()
{
    const char* address = std::getenv(addressVariable);
    const auto socketName = address && *address ? busSocket(address) : defaultSocket();
    if (!socketName || answers(*socketName))
        return;
    std::fprintf(stderr, "snakegame: the session bus at %s does not answer: playing without it, so without accessibility\n",
                 address && *address ? address : socketName->c_str());
    setenv(addressVariable, noBus, 1);
}
