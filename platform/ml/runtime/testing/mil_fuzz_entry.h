#pragma once

// The fuzzing entry shared by the libFuzzer target (fuzz/mil_loader_fuzz.cpp) and the
// mutation test run with the unit tests: feeds arbitrary bytes to the model.mil parser, to the
// weight-file reader or to the protobuf model reader's decoding. The first byte picks which (its
// value modulo 3: text, weights, protobuf); the rest is the input. For a weight file every record
// position is read and every element of what it yields is touched, so that a reader handing out a
// view past the data shows under AddressSanitizer. Nothing may crash or hang; errors are the
// expected outcome for most inputs. Test code only.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ml/runtime/internal/ml_model_decoding.h"
#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/weight_blob_file.h"

namespace korvane::platform::ml::runtime::testing {

inline DType dtypeOfBlob(BlobDataType type) {
    switch (type) {
        case BlobDataType::Float16:
            return DType::Float16;
        case BlobDataType::Float32:
            return DType::Float32;
        case BlobDataType::UInt8:
            return DType::UInt8;
        case BlobDataType::Int8:
            return DType::Int8;
        case BlobDataType::BFloat16:
            return DType::BFloat16;
        case BlobDataType::Int16:
            return DType::Int16;
        case BlobDataType::UInt16:
            return DType::UInt16;
        case BlobDataType::Int4:
            return DType::Int4;
        case BlobDataType::UInt1:
            return DType::UInt1;
        case BlobDataType::UInt2:
            return DType::UInt2;
        case BlobDataType::UInt4:
            return DType::UInt4;
        case BlobDataType::UInt3:
            return DType::UInt3;
        case BlobDataType::UInt6:
            return DType::UInt6;
        case BlobDataType::Int32:
            return DType::Int32;
        case BlobDataType::UInt32:
            return DType::UInt32;
        default:
            return DType::UInt8;
    }
}

// Returns a checksum of what was read, so that the reads cannot be optimised away.
inline double fuzzMilInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    double sum = 0;
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    if (data[0] % 3 == 0) {
        auto program = parseMilProgram(std::string_view(rest, size - 1));
        if (program)
            sum += static_cast<double>(program->functions.size());
        return sum;
    }
    if (data[0] % 3 == 2) {
        auto model = internal::decodeMlModel(
            std::span(reinterpret_cast<const std::byte*>(data + 1), size - 1), "model.mlmodel");
        if (model)
            sum += static_cast<double>(model->program.functions.size());
        return sum;
    }
    std::vector<std::byte> bytes(reinterpret_cast<const std::byte*>(data + 1),
                                 reinterpret_cast<const std::byte*>(data + size));
    auto file = WeightBlobFile::fromBytes(std::move(bytes), "weights/weight.bin");
    if (!file)
        return sum;
    for (std::uint64_t offset = 0; offset + 64 <= (*file)->size() + 64; offset += 64) {
        auto record = (*file)->record(offset);
        if (!record)
            continue;
        const DType type = dtypeOfBlob(record->dataType);
        auto tensor =
            (*file)->tensor(offset, type, Shape{static_cast<std::int64_t>(record->elementCount)});
        if (!tensor)
            continue;
        for (std::int64_t i = 0; i < tensor->count(); ++i)
            sum += isSubByte(type) ? tensor->subByteAt(i) : tensor->doubleAt(i);
    }
    return sum;
}

}  // namespace korvane::platform::ml::runtime::testing
