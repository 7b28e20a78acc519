#pragma once

// PocketTtsModelPlacement: where the PocketTTS models run; the model registry picks the PocketTTS
// file set by it.

#include <cstdint>

namespace korvane::speech {

enum class PocketTtsModelPlacement : std::uint8_t { gpu, ane, aneState };

}  // namespace korvane::speech
