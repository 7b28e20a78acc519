#pragma once

// parallelFor: splits [0, count) into chunks and runs them on a process-wide pool of worker
// threads (one per core less the caller, which takes chunks too). Ranges smaller than `grain`
// run inline. A call made from inside a chunk runs inline as well, so nested loops never wait on
// a pool that is busy with their own parent. Several threads may call parallelFor at once; their
// chunks share the pool. `body(begin, end)` must not throw.

#include <cstdint>
#include <functional>

namespace korvane::platform::ml::runtime {

void parallelFor(std::int64_t count, std::int64_t grain,
                 const std::function<void(std::int64_t begin, std::int64_t end)>& body);

// Threads parallelFor may use at most (the pool plus the caller).
int parallelThreadCount();

}  // namespace korvane::platform::ml::runtime
