#pragma once

// parallelFor: splits [0, count) into chunks and runs them on a process-wide pool of worker
// threads (one per core less the caller, which takes chunks too). Ranges smaller than `grain`
// run inline. A call made from inside a chunk runs inline as well, so nested loops never wait on
// a pool that is busy with their own parent. Several threads may call parallelFor at once; their
// chunks share the pool. `body(begin, end)` must not throw.
//
// Threads and OpenBLAS: the pool has one thread per core this process may use (its affinity mask,
// so taskset or a container's CPU set narrows it), and OpenBLAS is set to the same count when the
// library loads (openblas_set_num_threads). Both use every core, but never at the same time for
// one caller: a thread inside a large sgemm is not in parallelFor, and the pool's workers sleep on
// a condition variable while no chunks are queued, so one BLAS call has all cores. The one place
// they could stack is a BLAS call made from inside a chunk; kernels only do that for products
// small enough that OpenBLAS runs them on the calling thread (m * n * k below 2^18), and keep
// larger products outside parallelFor. Convolution follows the same split: the unfold runs on
// the pool, the product of each tile in one OpenBLAS call.

#include <cstdint>
#include <functional>

namespace korvane::platform::ml::runtime {

void parallelFor(std::int64_t count, std::int64_t grain,
                 const std::function<void(std::int64_t begin, std::int64_t end)>& body);

// Threads parallelFor may use at most (the pool plus the caller).
int parallelThreadCount();

}  // namespace korvane::platform::ml::runtime
