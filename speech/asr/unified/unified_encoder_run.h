#pragma once

// One run of a Parakeet Unified encoder over one window: the window's normalised mel features in
// ("mel", "mel_length"), the encoder frames out ("encoder" [1, D, T]) with the count of those that
// hold audio (the smaller of T and "encoder_length"). Either output missing fails with
// ASRError::processingFailed "Unified encoder failed to produce output".

#include <cstdint>
#include <memory>
#include <span>

#include "core/result.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/asr/unified/unified_mel_extractor.h"

namespace korvane::speech {

struct UnifiedEncoderOutput {
    std::shared_ptr<platform::ml::MultiArray> output;
    std::int64_t validFrames = 0;
};

Result<UnifiedEncoderOutput> runUnifiedEncoder(const platform::ml::Model& encoder,
                                               UnifiedMelExtractor& melFrontEnd,
                                               std::span<const float> window,
                                               std::int64_t validSampleCount);

}  // namespace korvane::speech
