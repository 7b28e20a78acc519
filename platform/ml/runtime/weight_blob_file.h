#pragma once

// WeightBlobFile: a model's weight file ("weights/weight.bin", blob storage version 2) mapped
// into memory read-only. The file is a 64-byte header (blob count, version 2) followed by blobs,
// each a 64-byte record (sentinel 0xDEADBEEF, data type code, data size, data offset, padding bits
// of sub-byte data) on a 64-byte boundary and its data. A program refers to a blob by the offset
// of its record. All numbers are little-endian.
//
// Nothing is read until asked: tensor() checks one record and returns a zero-copy view of its
// data that keeps the mapping alive, so pages are loaded only when a kernel touches them. Every
// malformed case is an error, never a crash or an out-of-range read: a file shorter than its
// header, another version, a record offset outside the file or off the 64-byte grid, a wrong
// sentinel, an unknown data type code, data past the end of the file (a truncated download), a
// data size that is no whole number of elements, bad sub-byte padding, and data that does not
// match the dtype and element count the program declares. Errors are ModelErrorKind::damagedFile
// naming the file and the offset.
//
// Immutable once opened; safe to use from several threads. The mapping lives as long as the
// WeightBlobFile or any tensor viewing it. (A file truncated by another process while mapped is
// outside what a mapping can guard against.)

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime {

// Data type codes of blob records (stable; new codes are only ever appended).
enum class BlobDataType : std::uint32_t {
    Float16 = 1,
    Float32 = 2,
    UInt8 = 3,
    Int8 = 4,
    BFloat16 = 5,
    Int16 = 6,
    UInt16 = 7,
    Int4 = 8,
    UInt1 = 9,
    UInt2 = 10,
    UInt4 = 11,
    UInt3 = 12,
    UInt6 = 13,
    Int32 = 14,
    UInt32 = 15,
    Float8E4M3FN = 16,
    Float8E5M2 = 17,
};

// The record code storing `type`, or nothing for dtypes a weight file cannot hold (bool, string,
// 64-bit types, fp64).
std::optional<BlobDataType> blobDataTypeOf(DType type);

struct BlobRecord {
    BlobDataType dataType = BlobDataType::Float32;
    std::uint64_t dataOffset = 0;
    std::uint64_t sizeInBytes = 0;
    // Elements the data holds (for sub-byte types after removing the padding bits).
    std::uint64_t elementCount = 0;
};

class WeightBlobFile : public std::enable_shared_from_this<WeightBlobFile> {
public:
    // Maps `file` and checks its header. `label` names it in messages (default: the last two
    // path components, "weights/weight.bin"). missingFile when absent, damagedFile when bad.
    static Result<std::shared_ptr<WeightBlobFile>> open(const std::filesystem::path& file,
                                                        std::string label = {});
    // The same over bytes already in memory (kept by the object).
    static Result<std::shared_ptr<WeightBlobFile>> fromBytes(std::vector<std::byte> bytes,
                                                             std::string label);

    ~WeightBlobFile();
    WeightBlobFile(const WeightBlobFile&) = delete;
    WeightBlobFile& operator=(const WeightBlobFile&) = delete;

    const std::string& label() const { return label_; }
    std::uint64_t size() const { return size_; }
    // The blob count the header states.
    std::uint32_t blobCount() const;

    // The checked record at `offset`.
    Result<BlobRecord> record(std::uint64_t offset) const;
    // The blob at `offset` as a tensor of the declared dtype and shape (a view of the mapping).
    Result<Tensor> tensor(std::uint64_t offset, DType declared, const Shape& shape) const;
    // Lets the system take back the resident pages wholly inside `bytes` when they lie in this
    // file's mapping (nothing otherwise): a caller that has copied a blob into a form of its own
    // no longer holds it twice. The mapping is read-only and private, so a page read again later
    // comes back from the file unchanged.
    void releasePages(std::span<const std::byte> bytes) const;

private:
    WeightBlobFile(const std::byte* data, std::uint64_t size, std::string label, bool mapped,
                   std::vector<std::byte> owned);

    const std::byte* data_;
    std::uint64_t size_;
    std::string label_;
    bool mapped_;
    std::vector<std::byte> owned_;
};

}  // namespace korvane::platform::ml::runtime
