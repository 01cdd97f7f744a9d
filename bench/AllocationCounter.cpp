// SPDX-License-Identifier: MIT
// Counts every malloc, calloc and realloc of the process. operator new goes through
// malloc, and so do Qt's own containers, so one count covers the game and the toolkit.
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<std::int64_t> counted{0};

class Counter : public benchmark::MemoryManager {
public:
    void Start() override { counted = 0; }
    void Stop(Result& result) override { result.num_allocs = counted; }
    void Stop(Result* result) override { Stop(*result); }
};

Counter counter;

void count()
{
    counted.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* pointer, std::size_t size) noexcept;

void* malloc(std::size_t size) noexcept
{
    count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    ::count();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept
{
    count();
    return __libc_realloc(pointer, size);
}

} // extern "C"

namespace allocations {

void restart()
{
    counted = 0;
}

Reporter::Reporter()
{
    benchmark::RegisterMemoryManager(&counter);
}

void Reporter::ReportRuns(const std::vector<Run>& reports)
{
    std::vector<Run> shown = reports;
    for (Run& run : shown)
        if (run.memory_result)
            run.counters["allocs"] = benchmark::Counter(run.allocs_per_iter);
    ConsoleReporter::ReportRuns(shown);
}

} // namespace allocations
