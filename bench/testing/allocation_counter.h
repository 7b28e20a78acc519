#pragma once

// Counts the process's heap allocations: a benchmark linked with bench_support replaces the global
// operator new with one that counts, so it can report allocations per call.

#include <cstddef>

namespace korvane::bench {

// Allocations made through operator new since the program started (and those counted through
// countAllocationOf()), less the ones left out by leaveOutAllocationsWhen().
long heapAllocations();

// From now on, allocations made while `leftOut` answers true are not counted (a benchmark leaves
// out those of the scripted stand-in models it measures around); null counts every one again.
void leaveOutAllocationsWhen(bool (*leftOut)());

// Counts one allocation made outside operator new (under the same leave-out rule) and lets it go
// ahead: the shape of an allocation hook.
bool countAllocationOf(std::size_t size);

}  // namespace korvane::bench
