// SPDX-License-Identifier: MIT
// The socket a session bus address reaches first, the one asked whether it answers.
#include "app/sessionbus.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Checks which socket busSocket picks out of a bus address; a row pairs an address with the
// expected socket, or with nullopt when the address yields none.
struct AddressCase {
    std::string_view address;
    std::optional<std::string> socket;
};

// gtest finds this by argument-dependent lookup and names a failing row by its address.
void PrintTo(const AddressCase& c, std::ostream* out)
{
    *out << c.address;
}

class BusAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(BusAddress, ReachesTheFirstUnixSocketAsLibdbusDoes)
{
    EXPECT_EQ(busSocket(GetParam().address), GetParam().socket);
}

using namespace std::string_literals;

// The s suffix keeps the leading zero byte of the abstract name; a plain literal would convert to
// an empty string. The tcp entry is passed over for the unix one after it, while the cut-off
// escape %2 yields nullopt.
INSTANTIATE_TEST_SUITE_P(, BusAddress, ::testing::Values(
    AddressCase{"unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
    AddressCase{"unix:path=/tmp/dbus-x,guid=4f2a", "/tmp/dbus-x"},
    AddressCase{"unix:guid=4f2a,path=/tmp/dbus-x", "/tmp/dbus-x"},
    AddressCase{"unix:abstract=/tmp/dbus-y,guid=4f2a", "\0/tmp/dbus-y"s},
    AddressCase{"unix:path=/tmp/with%20space%2c", "/tmp/with space,"},
    AddressCase{"tcp:host=localhost,port=1;unix:path=/tmp/second", "/tmp/second"},
    AddressCase{"unix:path=/tmp/bad%2", std::nullopt},
    AddressCase{"unix:path=/tmp/bad%zz", std::nullopt},
    AddressCase{"unix:path=", std::nullopt},
    AddressCase{"unix:tmpdir=/tmp", std::nullopt},
    AddressCase{"tcp:host=localhost,port=1", std::nullopt},
    AddressCase{"disabled:", std::nullopt},
    AddressCase{"", std::nullopt}));

} // namespace
