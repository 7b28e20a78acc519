#pragma once

// Supertonic3Voice: the ten voices of the Supertonic 3 repository, "F1" to "F5" and "M1" to
// "M5", each with its style file "voice_styles/<V>.json"; M1 is the default.
// Supertonic3VoiceStyle: a loaded style file: the text-encoder style "style_ttl" ([1, 50, 256])
// and the duration style "style_dp" ([1, 8, 16]), flattened, with the file's name. The file is
// one JSON object whose two members each hold "data" (arrays of arrays of arrays of numbers),
// "dims" (integers) and "type" (a text, read but not interpreted); other keys are ignored. The
// value count is not checked against the dims here: the synthesizer's tensors refuse a style
// that does not fit. Plain values; any thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

enum class Supertonic3Voice : std::uint8_t { f1, f2, f3, f4, f5, m1, m2, m3, m4, m5 };

inline constexpr std::array<Supertonic3Voice, 10> allSupertonic3Voices{
    Supertonic3Voice::f1, Supertonic3Voice::f2, Supertonic3Voice::f3, Supertonic3Voice::f4,
    Supertonic3Voice::f5, Supertonic3Voice::m1, Supertonic3Voice::m2, Supertonic3Voice::m3,
    Supertonic3Voice::m4, Supertonic3Voice::m5};
inline constexpr Supertonic3Voice kSupertonic3DefaultVoice = Supertonic3Voice::m1;

// "F1" ... "M5".
std::string_view rawValue(Supertonic3Voice voice);
// Exact match on the raw value.
std::optional<Supertonic3Voice> supertonic3VoiceFromRawValue(std::string_view text);
// The name upper-cased, then matched ("f3" and "F3" give f3).
std::optional<Supertonic3Voice> supertonic3VoiceNamed(std::string_view name);
// "voice_styles/<V>.json".
std::string styleFilePath(Supertonic3Voice voice);

struct Supertonic3VoiceStyle {
    std::string name;
    std::vector<float> ttlValues;
    std::vector<std::int64_t> ttlDims;
    std::vector<float> dpValues;
    std::vector<std::int64_t> dpDims;

    // Style files are small; a larger one is refused unread.
    static constexpr std::size_t kMaximumFileBytes = 64u << 20;

    // Supertonic3Error::voiceStyleLoadFailed for a file that cannot be read or decoded ("decode: "
    // + why), voiceStyleShapeMismatch for dims other than [1, 50, 256] and [1, 8, 16] (style_ttl
    // tested first).
    static Result<Supertonic3VoiceStyle> load(const std::filesystem::path& file);
};

}  // namespace korvane::speech
