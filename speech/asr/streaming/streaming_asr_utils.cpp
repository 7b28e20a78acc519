#include "speech/asr/streaming/streaming_asr_utils.h"

#include <algorithm>
#include <cmath>

#include "speech/asr/asr_error.h"

namespace korvane::speech::StreamingAsrUtils {

Result<void> appendConverted(const PcmBuffer& buffer, const AudioConverter& converter,
                             std::vector<float>& samples) {
    std::vector<float> converted;
    if (converter.matchesTargetFormat(buffer.format())) {
        converted = AudioConverter::floatSamples(buffer);
    } else {
        auto made = converter.convert(buffer, converter.targetFormat());
        if (!made)
            return fail(made.error().toError());
        converted = std::move(*made);
    }
    if (!std::all_of(converted.begin(), converted.end(), [](float v) { return std::isfinite(v); }))
        return fail(ASRError::invalidAudioData().toError());
    samples.insert(samples.end(), converted.begin(), converted.end());
    return {};
}

Result<bool> flushRemainder(std::vector<float>& samples, std::size_t chunkSamples,
                            const std::function<Result<void>(std::span<const float>)>& process) {
    if (samples.empty())
        return false;
    if (samples.size() < chunkSamples)
        samples.resize(chunkSamples, 0.0f);
    if (auto done = process(std::span<const float>(samples.data(), chunkSamples)); !done)
        return fail(done.error());
    samples.clear();
    return true;
}

void resetState(std::vector<float>& audioBuffer, std::vector<std::int64_t>& tokenIds,
                std::int64_t& processedChunks) {
    audioBuffer.clear();
    tokenIds.clear();
    processedChunks = 0;
}

std::string decodeTokens(std::span<const std::int64_t> ids, const Tokenizer& tokenizer) {
    return tokenizer.decode(ids);
}

}  // namespace korvane::speech::StreamingAsrUtils
