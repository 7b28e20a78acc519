#include "bench/testing/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};
std::atomic<bool (*)()> leftOutWhen{nullptr};

void countOneAllocation() {
    const auto leftOut = leftOutWhen.load(std::memory_order_relaxed);
    if (!leftOut || !leftOut())
        allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void* operator new(std::size_t size) {
    countOneAllocation();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace korvane::bench {

long heapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

void leaveOutAllocationsWhen(bool (*leftOut)()) {
    leftOutWhen.store(leftOut, std::memory_order_relaxed);
}

bool countAllocationOf(std::size_t) {
    countOneAllocation();
    return true;
}

}  // namespace korvane::bench
