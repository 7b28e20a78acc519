#pragma once

// LSEENDMetadata: the LS-EEND model's own configuration, stored as a JSON text under the key
// "config" of the compiled model's creator metadata; every other LS-EEND part takes its sizes from
// it. Keys are matched after dropping underscores and upper-casing the letter after each
// ("max_nspks" fills maxNspks, "enc_n_layers" encNLayers); a key written as the field name matches
// too. Every field is required. Plain value.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct LSEENDMetadata {
    // Output frames per model call.
    std::int64_t chunkSize = 0;
    float frameDurationSeconds = 0;
    std::int64_t maxSpeakers = 0;
    std::int64_t sampleRate = 0;
    std::int64_t maxNspks = 0;
    std::int64_t hopLength = 0;
    std::int64_t winLength = 0;
    std::int64_t nMels = 0;
    // Mel frames of left context of each chunk.
    std::int64_t contextSize = 0;
    // Mel frames per output frame.
    std::int64_t subsampling = 0;
    // Output frames by which the output lags the input.
    std::int64_t convDelay = 0;
    std::int64_t nUnits = 0;
    std::int64_t nHeads = 0;
    std::int64_t encNLayers = 0;
    std::int64_t decNLayers = 0;
    std::int64_t convKernelSize = 0;

    // The smallest power of two not below winLength (1 for 1).
    std::int64_t nFFT() const;
    // (chunkSize - 1) x subsampling + 2 x contextSize + 1 mel frames per model call.
    std::int64_t featureFrames() const;
    std::int64_t headDim() const { return nHeads > 0 ? nUnits / nHeads : 0; }

    // Decodes the "config" text. A missing key or a value of the wrong kind is refused with the
    // code "lseend.metadata" naming the field; so is metadata the diarizer cannot run (no
    // heads, sizes not positive, a sample rate no audio format has): LSEENDError
    // initializationFailed.
    static Result<LSEENDMetadata> decode(std::string_view text);
    nlohmann::ordered_json toJson() const;

    bool operator==(const LSEENDMetadata&) const = default;
};

}  // namespace korvane::speech
