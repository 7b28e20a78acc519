#include "speech/asr/asr_config.h"

#include <algorithm>

namespace korvane::speech {

ASRConfig::ASRConfig(int sampleRate, TdtConfig tdtConfig, int encoderHiddenSize,
                     int parallelChunkConcurrency, bool streamingEnabled, int streamingThreshold,
                     std::optional<bool> melChunkContextOverride, bool dualDecodeArbitration,
                     bool seamGapRepair, double seamGapRepairMinGapSeconds)
    : sampleRate_(sampleRate),
      tdtConfig_(std::move(tdtConfig)),
      encoderHiddenSize_(encoderHiddenSize),
      parallelChunkConcurrency_(std::max(1, parallelChunkConcurrency)),
      streamingEnabled_(streamingEnabled),
      streamingThreshold_(streamingThreshold),
      melChunkContextOverride_(melChunkContextOverride),
      dualDecodeArbitration_(dualDecodeArbitration),
      seamGapRepair_(seamGapRepair),
      // Written as a comparison so that a NaN gap also becomes the 0.5 s floor.
      seamGapRepairMinGapSeconds_(seamGapRepairMinGapSeconds >= 0.5 ? seamGapRepairMinGapSeconds
                                                                    : 0.5) {}

const ASRConfig& ASRConfig::defaultConfig() {
    static const ASRConfig instance;
    return instance;
}

ASRConfig ASRConfig::withDecoder(TdtConfig tdtConfig, int encoderHiddenSize) const {
    ASRConfig copy = *this;
    copy.tdtConfig_ = std::move(tdtConfig);
    copy.encoderHiddenSize_ = encoderHiddenSize;
    return copy;
}

ASRConfig ASRConfig::withV2BlankId() const {
    constexpr int kV2BlankId = 1024;
    if (tdtConfig_.blankId == kV2BlankId)
        return *this;
    ASRConfig copy = *this;
    copy.tdtConfig_.blankId = kV2BlankId;
    copy.parallelChunkConcurrency_ = std::max(1, parallelChunkConcurrency_);
    copy.seamGapRepair_ = true;
    copy.seamGapRepairMinGapSeconds_ = 1.5;
    return copy;
}

}  // namespace korvane::speech
