#pragma once

// ASRConfig: the batch recogniser's settings. The constructor takes every field in order and
// clamps two of them: a chunk concurrency below 1 becomes 1, a minimum seam gap below 0.5 s becomes
// 0.5 s; nothing else is checked. defaultConfig() is the one process-wide default value. Plain
// value, copied on assignment.

#include <optional>

#include "speech/asr/decode/tdt_config.h"

namespace korvane::speech {

class ASRConfig {
public:
    ASRConfig(int sampleRate = 16000, TdtConfig tdtConfig = {}, int encoderHiddenSize = 1024,
              int parallelChunkConcurrency = 4, bool streamingEnabled = true,
              int streamingThreshold = 480000,
              std::optional<bool> melChunkContextOverride = std::nullopt,
              bool dualDecodeArbitration = false, bool seamGapRepair = true,
              double seamGapRepairMinGapSeconds = 1.5);

    // The defaults above, made once.
    static const ASRConfig& defaultConfig();

    int sampleRate() const { return sampleRate_; }
    const TdtConfig& tdtConfig() const { return tdtConfig_; }
    int encoderHiddenSize() const { return encoderHiddenSize_; }
    int parallelChunkConcurrency() const { return parallelChunkConcurrency_; }
    bool streamingEnabled() const { return streamingEnabled_; }
    // Estimated sample count above which a file is transcribed from disk.
    int streamingThreshold() const { return streamingThreshold_; }
    const std::optional<bool>& melChunkContextOverride() const { return melChunkContextOverride_; }
    bool dualDecodeArbitration() const { return dualDecodeArbitration_; }
    bool seamGapRepair() const { return seamGapRepair_; }
    double seamGapRepairMinGapSeconds() const { return seamGapRepairMinGapSeconds_; }

    // True when the override is absent or true.
    bool melChunkContextEnabled() const { return melChunkContextOverride_.value_or(true); }

    // A copy with other decoder settings and encoder width (the window decode adapts both to the
    // loaded model version).
    ASRConfig withDecoder(TdtConfig tdtConfig, int encoderHiddenSize) const;

    // The configuration for the model versions whose blank id is 1024: unchanged when the blank id
    // already is 1024, else a copy with that blank id, seam-gap repair on with a 1.5 s minimum gap
    // and at least one parallel chunk; every other field kept.
    ASRConfig withV2BlankId() const;

    bool operator==(const ASRConfig&) const = default;

private:
    int sampleRate_;
    TdtConfig tdtConfig_;
    int encoderHiddenSize_;
    int parallelChunkConcurrency_;
    bool streamingEnabled_;
    int streamingThreshold_;
    std::optional<bool> melChunkContextOverride_;
    bool dualDecodeArbitration_;
    bool seamGapRepair_;
    double seamGapRepairMinGapSeconds_;
};

}  // namespace korvane::speech
