#pragma once

// parallelFor: splits [0, count) into chunks and runs them on a process-wide pool of worker
// threads (one per core less the caller, which takes chunks too): up to four chunks a thread, of
// at least `grain` indices each, whose sizes differ by one index at most. Ranges smaller than
// `grain` run inline. A call made from inside a chunk runs inline as well, so nested loops never
// wait on a pool that is busy with their own parent. Several threads may call parallelFor at once;
// each call enlists the workers that are free at that moment. When `body(begin, end)` throws, the
// chunks not yet started are skipped and the first exception is rethrown to the caller once the
// chunks already running have finished. In a process forked from one whose pool had started (and
// which has none of its threads) every call runs inline.
//
// Threads and OpenBLAS: the pool has one thread per core this process may use (its affinity mask,
// so taskset or a container's CPU set narrows it) and is the process's one thread budget. OpenBLAS
// is set to a single thread when the library loads (the threads it starts at load are ended) and
// runs on whichever thread calls it; large products are cut into bands that the pool multiplies
// side by side (ops/gemm.h). OpenBLAS's own threads spin for a while after each product, and beside
// the pool's threads on a busy machine that made products several times slower.
//
// Each worker has its own mailbox: a call hands it the job through one atomic state word (no lock,
// no shared queue) and wakes it through a futex only when it sleeps. An idle worker, and a caller
// waiting for its chunks to finish, watch for up to 3 ms (ops follow each other that closely, a
// run of small ops that enlist only the first workers leaves the others idle for a while, and a
// sleeping core of a virtual machine is slow to come back) and then sleep. An idle worker sleeps
// as soon as no caller has handed out a job for 150 µs: the caller has stopped or lost its core
// to another process, which the scheduler may then move to the core the worker leaves.

#include <cstdint>
#include <functional>

namespace korvane::platform::ml::runtime {

void parallelFor(std::int64_t count, std::int64_t grain,
                 const std::function<void(std::int64_t begin, std::int64_t end)>& body);

// Threads parallelFor may use at most (the pool plus the caller).
int parallelThreadCount();

}  // namespace korvane::platform::ml::runtime
