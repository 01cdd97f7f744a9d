// SPDX-License-Identifier: MIT
// Heap allocations per iteration, reported through Google Benchmark's memory manager.
#pragma once

#include <benchmark/benchmark.h>

namespace allocations {

// Forgets what has been counted so far. A benchmark calls it once its setup is done,
// so that the count covers its iterations only.
void restart();

// Counts between the memory manager's start and stop, and shows the count per
// iteration as the console's "allocs" column.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter();
    void ReportRuns(const std::vector<Run>& reports) override;
};

} // namespace allocations
