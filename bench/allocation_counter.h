#pragma once

// Counts the process's heap allocations: a benchmark linked with bench_support replaces the global
// operator new with one that counts, so it can report allocations per call.

namespace korvane::bench {

// Allocations made through operator new since the program started.
long heapAllocations();

}  // namespace korvane::bench
