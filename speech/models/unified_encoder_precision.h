#pragma once

// UnifiedEncoderPrecision: the encoder builds of the unified offline/streaming Parakeet
// recogniser; the model registry chooses the file with or without "_int8" by it.

#include <cstdint>

namespace korvane::speech {

enum class UnifiedEncoderPrecision : std::uint8_t { int8, fp16 };

}  // namespace korvane::speech
