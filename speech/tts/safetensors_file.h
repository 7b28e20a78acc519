#pragma once

// SafetensorsFile: the reader of the safetensors files in which the Chatterbox back ends keep
// their embedding tables and voices. A file is an 8-byte little-endian header length N, N bytes
// of JSON header naming each tensor's element type ("dtype"), shape and byte range in the data
// section, then the data section. open() reads the whole file once and checks every entry's range
// against the data section, so later reads never leave the file's bytes; each read copies its
// tensor out. Floats are read from "F32" and "F16" tensors, integers from "I32" tensors.
//
// Errors: format and shape faults are ChatterboxError::malformedAsset (code
// "chatterbox.malformed-asset") whose text names the file or the tensor; file-system and JSON
// parser errors pass through unchanged. A value safe to share between threads once opened.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "speech/tts/chatterbox_table.h"

namespace korvane::speech {

class SafetensorsFile {
public:
    struct Entry {
        std::string dtype;
        std::vector<std::int64_t> shape;
        // Half-open byte range [begin, end) within the data section.
        std::size_t begin = 0;
        std::size_t end = 0;

        bool operator==(const Entry&) const = default;
    };

    static Result<SafetensorsFile> open(const std::filesystem::path& file);

    // "missing tensor '<name>'" when the header has no such tensor.
    Result<Entry> entry(const std::string& name) const;
    // The elements of an F32 or F16 tensor as 32-bit floats.
    Result<std::vector<float>> floats(const std::string& name) const;
    // The elements of an I32 tensor; another dtype fails before any byte is copied.
    Result<std::vector<std::int32_t>> int32s(const std::string& name) const;
    // The tensor as a table: leading dimensions of 1 are skipped, the last dimension gives the
    // columns and the product of the rest the rows ([1, 3, 1] is 3 x 1, [] is 1 x 1).
    Result<ChatterboxTable> table(const std::string& name) const;

    // The whole file.
    std::string_view data() const { return *data_; }
    const std::map<std::string, Entry, std::less<>>& entries() const { return entries_; }
    // Byte offset of the data section: 8 + N.
    std::size_t dataStart() const { return dataStart_; }

private:
    SafetensorsFile(std::shared_ptr<const std::string> data,
                    std::map<std::string, Entry, std::less<>> entries, std::size_t dataStart)
        : data_(std::move(data)), entries_(std::move(entries)), dataStart_(dataStart) {}

    std::string_view bytesOf(const Entry& entry) const;

    std::shared_ptr<const std::string> data_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::size_t dataStart_ = 0;
};

}  // namespace korvane::speech
