#pragma once

// decodeMlModel: readMlModel's work (ml_model_reader.h says what it reads and answers). It is the
// one part of the runtime that uses protobuf, so it is built, with the generated message classes
// and libprotobuf-lite, as a module of its own beside the program (korvane_ml_model_reader), which
// readMlModel loads at the first model read: a program that loads no model never maps them. The
// module takes the runtime's tensors and types from the program, which exports them.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/result.h"
#include "platform/ml/runtime/ml_model_reader.h"

namespace korvane::platform::ml::runtime::internal {

Result<MlModelContents> decodeMlModel(std::span<const std::byte> bytes,
                                      std::string_view sourceName);

// The module's one entry point, looked up by this name: decodes the `size` bytes at `data` into
// `decoded`.
inline constexpr char kDecodeMlModelEntry[] = "korvaneDecodeMlModel";
using DecodeMlModelEntry = void (*)(const std::byte* data, std::size_t size, const char* sourceName,
                                    std::size_t sourceNameSize,
                                    std::optional<Result<MlModelContents>>* decoded);

}  // namespace korvane::platform::ml::runtime::internal

extern "C" void korvaneDecodeMlModel(
    const std::byte* data, std::size_t size, const char* sourceName, std::size_t sourceNameSize,
    std::optional<korvane::Result<korvane::platform::ml::runtime::MlModelContents>>* decoded);
