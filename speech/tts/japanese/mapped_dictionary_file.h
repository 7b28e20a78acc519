#pragma once

// MappedDictionaryFile: a whole regular file mapped read-only into memory, so that a large
// dictionary is read in place instead of copied; an empty file maps to no bytes. Opening never
// blocks (a FIFO or device is refused before a byte is read). Failures are the file system's:
// "not-found", "not-a-file" or "io". Immutable after opening; any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "core/result.h"

namespace korvane::speech {

class MappedDictionaryFile {
public:
    static Result<std::shared_ptr<const MappedDictionaryFile>> open(
        const std::filesystem::path& path);
    ~MappedDictionaryFile();
    MappedDictionaryFile(const MappedDictionaryFile&) = delete;
    MappedDictionaryFile& operator=(const MappedDictionaryFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    MappedDictionaryFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace korvane::speech
