#pragma once

// The raw little-endian float32 files a benchmark and its NumPy peer hand each other (samples,
// windows, filter banks one way; features back). Benchmark code only.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace korvane::bench {

void writePeerFloats(const std::filesystem::path& path, const float* values, std::size_t count);
std::vector<float> readPeerFloats(const std::filesystem::path& path);

}  // namespace korvane::bench
