#pragma once

// Test-only builders of safetensors files: the 8-byte little-endian header length, the JSON
// header and the data section, written byte by byte so that tests can also break each part.

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace korvane::speech::testing {

template <class T>
std::string bytesOf(std::vector<T> values) {
    std::string bytes(values.size() * sizeof(T), '\0');
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

inline std::string lengthPrefix(std::uint64_t length) {
    std::string bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return bytes;
}

inline std::string withHeader(const std::string& header, const std::string& data = {}) {
    return lengthPrefix(header.size()) + header + data;
}

struct Tensor {
    std::string name;
    std::string dtype;
    std::vector<std::int64_t> shape;
    std::string bytes;
};

// A well-formed file: the tensors' bytes laid out one after another in the data section.
inline std::string safetensors(const std::vector<Tensor>& tensors) {
    nlohmann::json header = nlohmann::json::object();
    header["__metadata__"] = {{"format", "pt"}};
    std::string data;
    for (const auto& tensor : tensors) {
        header[tensor.name] = {{"dtype", tensor.dtype},
                               {"shape", tensor.shape},
                               {"data_offsets", {data.size(), data.size() + tensor.bytes.size()}}};
        data += tensor.bytes;
    }
    return withHeader(header.dump(), data);
}

inline Tensor f32(std::string name, std::vector<std::int64_t> shape, std::vector<float> values) {
    return {std::move(name), "F32", std::move(shape), bytesOf(std::move(values))};
}

}  // namespace korvane::speech::testing
