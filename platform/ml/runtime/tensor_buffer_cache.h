#pragma once

// Large tensor buffers kept for reuse once their tensors are gone. A prediction allocates and
// frees the same few sizes again and again (every block of an encoder has the same shapes), and
// fresh memory costs a page fault per 4 KiB on first touch: on a virtual machine about 20 µs each,
// which came to a tenth of an encoder's run. Buffers from 64 KiB up go back to a cache of at most
// 32 MiB (oldest freed first) and are handed out again to a request of at least half their size,
// so the cache holds only memory the process already had resident. Smaller buffers are left to
// the heap, which keeps them without faults. Safe from any thread; internal to the runtime.

#include <cstddef>

namespace korvane::platform::ml::runtime {

struct TensorBuffer {
    std::byte* data = nullptr;
    std::size_t capacity = 0;  // bytes, a multiple of 64 (of the page size from 64 KiB)
};

// A 64-byte aligned buffer of at least `bytes` bytes (at least one), uninitialised: a cached one
// when one fits, else new memory. `data` is null when memory runs out.
TensorBuffer takeTensorBuffer(std::size_t bytes);

// Hands a buffer from takeTensorBuffer() back: cached, or freed when it is small, larger than the
// cache or pushes older ones out.
void giveBackTensorBuffer(TensorBuffer buffer);

// Frees every cached buffer (for tests and for a process that wants its memory back).
void releaseCachedTensorBuffers();

// Bytes the cache holds now.
std::size_t cachedTensorBufferBytes();

}  // namespace korvane::platform::ml::runtime
