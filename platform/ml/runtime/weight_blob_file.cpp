#include "platform/ml/runtime/weight_blob_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/ml/model_error.h"

namespace korvane::platform::ml::runtime {

namespace {

constexpr std::uint64_t kRecordSize = 64;
constexpr std::uint32_t kStorageVersion = 2;
constexpr std::uint32_t kSentinel = 0xDEADBEEF;
constexpr std::uint32_t kLastKnownCode = 17;

std::uint32_t readU32(const std::byte* at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::to_integer<std::uint32_t>(at[i]);
    return value;
}

std::uint64_t readU64(const std::byte* at) {
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | std::to_integer<std::uint64_t>(at[i]);
    return value;
}

int bitsOf(BlobDataType type) {
    switch (type) {
        case BlobDataType::Float16:
        case BlobDataType::BFloat16:
        case BlobDataType::Int16:
        case BlobDataType::UInt16:
            return 16;
        case BlobDataType::Float32:
        case BlobDataType::Int32:
        case BlobDataType::UInt32:
            return 32;
        case BlobDataType::UInt8:
        case BlobDataType::Int8:
        case BlobDataType::Float8E4M3FN:
        case BlobDataType::Float8E5M2:
            return 8;
        case BlobDataType::Int4:
        case BlobDataType::UInt4:
            return 4;
        case BlobDataType::UInt1:
            return 1;
        case BlobDataType::UInt2:
            return 2;
        case BlobDataType::UInt3:
            return 3;
        case BlobDataType::UInt6:
            return 6;
    }
    return 0;
}

std::string_view codeName(BlobDataType type) {
    switch (type) {
        case BlobDataType::Float16:
            return "fp16";
        case BlobDataType::Float32:
            return "fp32";
        case BlobDataType::UInt8:
            return "uint8";
        case BlobDataType::Int8:
            return "int8";
        case BlobDataType::BFloat16:
            return "bf16";
        case BlobDataType::Int16:
            return "int16";
        case BlobDataType::UInt16:
            return "uint16";
        case BlobDataType::Int4:
            return "int4";
        case BlobDataType::UInt1:
            return "uint1";
        case BlobDataType::UInt2:
            return "uint2";
        case BlobDataType::UInt4:
            return "uint4";
        case BlobDataType::UInt3:
            return "uint3";
        case BlobDataType::UInt6:
            return "uint6";
        case BlobDataType::Int32:
            return "int32";
        case BlobDataType::UInt32:
            return "uint32";
        case BlobDataType::Float8E4M3FN:
            return "fp8e4m3fn";
        case BlobDataType::Float8E5M2:
            return "fp8e5m2";
    }
    return "?";
}

Unexpected<Error> damaged(std::string_view label, std::string_view why) {
    return fail(modelError(ModelErrorKind::damagedFile,
                           fmt::format("The model file {} is damaged: {}.", label, why)));
}

Result<void> checkHeader(const std::byte* data, std::uint64_t size, std::string_view label) {
    if (size < kRecordSize)
        return damaged(label, "it is shorter than its header");
    const std::uint32_t version = readU32(data + 4);
    if (version != kStorageVersion)
        return damaged(label, fmt::format("its format version is {}, not 2", version));
    return {};
}

}  // namespace

std::optional<BlobDataType> blobDataTypeOf(DType type) {
    switch (type) {
        case DType::Float16:
            return BlobDataType::Float16;
        case DType::Float32:
            return BlobDataType::Float32;
        case DType::UInt8:
            return BlobDataType::UInt8;
        case DType::Int8:
            return BlobDataType::Int8;
        case DType::BFloat16:
            return BlobDataType::BFloat16;
        case DType::Int16:
            return BlobDataType::Int16;
        case DType::UInt16:
            return BlobDataType::UInt16;
        case DType::Int4:
            return BlobDataType::Int4;
        case DType::UInt1:
            return BlobDataType::UInt1;
        case DType::UInt2:
            return BlobDataType::UInt2;
        case DType::UInt4:
            return BlobDataType::UInt4;
        case DType::UInt3:
            return BlobDataType::UInt3;
        case DType::UInt6:
            return BlobDataType::UInt6;
        case DType::Int32:
            return BlobDataType::Int32;
        case DType::UInt32:
            return BlobDataType::UInt32;
        default:
            return std::nullopt;
    }
}

WeightBlobFile::WeightBlobFile(const std::byte* data, std::uint64_t size, std::string label,
                               bool mapped, std::vector<std::byte> owned)
    : data_(data),
      size_(size),
      label_(std::move(label)),
      mapped_(mapped),
      owned_(std::move(owned)) {
    if (!mapped_)
        data_ = owned_.data();
}

WeightBlobFile::~WeightBlobFile() {
    if (mapped_)
        ::munmap(const_cast<std::byte*>(data_), static_cast<std::size_t>(size_));
}

Result<std::shared_ptr<WeightBlobFile>> WeightBlobFile::open(const std::filesystem::path& file,
                                                             std::string label) {
    if (label.empty())
        label = (file.parent_path().filename() / file.filename()).string();
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return fail(modelError(ModelErrorKind::missingFile,
                                   fmt::format("The model file {} is missing.", label)));
        }
        return damaged(label, fmt::format("it cannot be opened ({})", std::strerror(errno)));
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return damaged(label, "it is not a readable file");
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size < kRecordSize) {
        ::close(descriptor);
        return damaged(label, "it is shorter than its header");
    }
    void* mapping =
        ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    ::close(descriptor);
    if (mapping == MAP_FAILED)
        return damaged(label, fmt::format("it cannot be mapped ({})", std::strerror(errno)));
    std::shared_ptr<WeightBlobFile> result(new WeightBlobFile(
        static_cast<const std::byte*>(mapping), size, std::move(label), true, {}));
    if (auto header = checkHeader(result->data_, size, result->label_); !header)
        return fail(header.error());
    return result;
}

void WeightBlobFile::releasePages(std::span<const std::byte> bytes) const {
    if (!mapped_ || bytes.empty() || bytes.data() < data_ ||
        bytes.data() + bytes.size() > data_ + size_)
        return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / page * page;
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

Result<std::shared_ptr<WeightBlobFile>> WeightBlobFile::fromBytes(std::vector<std::byte> bytes,
                                                                  std::string label) {
    const auto size = static_cast<std::uint64_t>(bytes.size());
    std::shared_ptr<WeightBlobFile> result(
        new WeightBlobFile(nullptr, size, std::move(label), false, std::move(bytes)));
    if (auto header = checkHeader(result->data_, size, result->label_); !header)
        return fail(header.error());
    return result;
}

std::uint32_t WeightBlobFile::blobCount() const {
    return readU32(data_);
}

Result<BlobRecord> WeightBlobFile::record(std::uint64_t offset) const {
    if (offset < kRecordSize || offset % kRecordSize != 0) {
        return damaged(label_, fmt::format("the blob offset {} is not a record position (64, 128, "
                                           "... within the file)",
                                           offset));
    }
    if (offset > size_ - kRecordSize)
        return damaged(label_, fmt::format("the blob at {} lies past its end (truncated)", offset));
    const std::byte* at = data_ + offset;
    if (const std::uint32_t sentinel = readU32(at); sentinel != kSentinel) {
        return damaged(label_, fmt::format("the blob at {} has the wrong sentinel 0x{:08X}", offset,
                                           sentinel));
    }
    const std::uint32_t code = readU32(at + 4);
    if (code == 0 || code > kLastKnownCode)
        return damaged(
            label_, fmt::format("the blob at {} has the unknown data type code {}", offset, code));
    BlobRecord result;
    result.dataType = static_cast<BlobDataType>(code);
    result.sizeInBytes = readU64(at + 8);
    result.dataOffset = readU64(at + 16);
    if (result.dataOffset < kRecordSize) {
        return damaged(label_, fmt::format("the data of the blob at {} starts inside the file "
                                           "header",
                                           offset));
    }
    if (result.dataOffset > size_ || result.sizeInBytes > size_ - result.dataOffset) {
        return damaged(
            label_,
            fmt::format("the data of the blob at {} lies past its end (truncated)", offset));
    }
    const int bits = bitsOf(result.dataType);
    if (bits >= 8) {
        const std::uint64_t bytes = static_cast<std::uint64_t>(bits / 8);
        if (result.sizeInBytes % bytes != 0) {
            return damaged(label_,
                           fmt::format("the blob at {} holds {} bytes, no whole number of "
                                       "{} values",
                                       offset, result.sizeInBytes, codeName(result.dataType)));
        }
        if (result.dataOffset % bytes != 0)
            return damaged(label_, fmt::format("the data of the blob at {} is misaligned", offset));
        result.elementCount = result.sizeInBytes / bytes;
        return result;
    }
    // Sub-byte data: only these types' padding field is meaningful (older writers left the field
    // uninitialised for the others).
    const std::uint64_t padding = readU64(at + 24);
    const auto width = static_cast<std::uint64_t>(bits);
    const bool byteAligned = bits == 1 || bits == 2 || bits == 4;
    if (padding >= 8 || (byteAligned && padding % width != 0) ||
        (result.sizeInBytes == 0 && padding != 0) ||
        (result.sizeInBytes * 8 - padding) % width != 0) {
        return damaged(label_, fmt::format("the blob at {} has {} padding bits, impossible for {} "
                                           "data",
                                           offset, padding, codeName(result.dataType)));
    }
    // Sizes are bounded by the file size, so the bit count cannot overflow.
    result.elementCount = (result.sizeInBytes * 8 - padding) / width;
    return result;
}

Result<Tensor> WeightBlobFile::tensor(std::uint64_t offset, DType declared,
                                      const Shape& shape) const {
    auto found = record(offset);
    if (!found)
        return fail(found.error());
    const auto expected = blobDataTypeOf(declared);
    if (!expected) {
        return damaged(label_, fmt::format("the program declares {} data at {}, which a weight "
                                           "file cannot hold",
                                           dtypeName(declared), offset));
    }
    if (*expected != found->dataType) {
        return damaged(label_, fmt::format("the blob at {} holds {} data where the program "
                                           "declares {}",
                                           offset, codeName(found->dataType), dtypeName(declared)));
    }
    const std::int64_t count = elementCount(shape);
    if (count < 0 || static_cast<std::uint64_t>(count) != found->elementCount) {
        return damaged(label_, fmt::format("the blob at {} holds {} values where the program "
                                           "declares shape {}",
                                           offset, found->elementCount, shapeText(shape)));
    }
    return Tensor::view(declared, shape, data_ + found->dataOffset,
                        static_cast<std::size_t>(found->sizeInBytes), shared_from_this());
}

}  // namespace korvane::platform::ml::runtime
