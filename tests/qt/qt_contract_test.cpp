// SPDX-License-Identifier: MIT
// The window contract, run against the Qt window.
#include "QtHarness.h"

#include "tests/FormsContract.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, FormsContract, QtHarness);
