#include "bench/testing/peer_float_files.h"

#include <fstream>

namespace korvane::bench {

namespace fs = std::filesystem;

void writePeerFloats(const fs::path& path, const float* values, std::size_t count) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(values),
               static_cast<std::streamsize>(count * sizeof(float)));
}

std::vector<float> readPeerFloats(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<float> values(static_cast<std::size_t>(fs::file_size(path)) / sizeof(float));
    in.read(reinterpret_cast<char*>(values.data()),
            static_cast<std::streamsize>(values.size() * sizeof(float)));
    return values;
}

}  // namespace korvane::bench
