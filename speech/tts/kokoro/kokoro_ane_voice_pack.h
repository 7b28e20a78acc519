#pragma once

// KokoroAneVoicePack: one Kokoro voice, a table of 510 style rows of 256 floats, one row per
// phoneme-sequence length 1...510; in each row the first 128 values are the timbre half and the
// last 128 the prosody half. Two file forms: the binary one (the 130560 floats as little-endian
// 32-bit floats, 522240 bytes, nothing else) and the JSON one (an object whose members "1" ...
// "510" each hold 256 numbers; other members are ignored). Failures are invalidVoicePack or
// voicePackMissing; file and JSON errors pass on unchanged. Plain value.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/tts/kokoro/kokoro_ane_variant.h"

namespace korvane::speech {

class KokoroAneVoicePack {
public:
    static constexpr std::size_t kValueCount = static_cast<std::size_t>(
        KokoroAneConstants::voicePackRows * KokoroAneConstants::styleRowLength);
    static constexpr std::size_t kBinaryBytes = kValueCount * sizeof(float);
    static constexpr std::size_t kHalfRow = 128;

    // The two style inputs of one row: prosody ("style_s") and timbre ("style_timbre").
    struct StyleVectors {
        std::vector<float> prosody;
        std::vector<float> timbre;
    };

    // invalidVoicePack unless exactly 130560 values.
    static Result<KokoroAneVoicePack> fromStorage(std::vector<float> storage);
    static Result<KokoroAneVoicePack> fromJson(std::string_view text);
    static Result<KokoroAneVoicePack> fromBinary(std::string_view bytes);
    // Reads the binary form from a file; voicePackMissing when there is none.
    static Result<KokoroAneVoicePack> load(const std::filesystem::path& file);

    // The binary form.
    std::string binaryData() const;
    // The row for `phonemeCount` scalars: count - 1, kept within 0...509.
    StyleVectors styleVectors(long long phonemeCount) const;

    std::span<const float> storage() const { return storage_; }

private:
    explicit KokoroAneVoicePack(std::vector<float> storage) : storage_(std::move(storage)) {}

    std::vector<float> storage_;
};

}  // namespace korvane::speech
