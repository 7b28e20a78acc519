#pragma once

// StreamingAsrUtils: what the buffered streaming engines share: appending a PCM buffer converted
// to the engine's 16 kHz mono format, flushing the last partial chunk padded with zeros, clearing
// a stream's state, the text of token ids, and the longest-common-subsequence matcher the batch
// recogniser merges chunk tokens with. Plain functions over the caller's buffers; an engine calls
// them with its own state under its own lock.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "speech/asr/merge/sequence_alignment.h"
#include "speech/asr/streaming/tokenizer.h"
#include "speech/audio/audio_converter.h"
#include "speech/audio/pcm_buffer.h"

namespace korvane::speech::StreamingAsrUtils {

// The buffer's first channel as is when its format is the converter's target, else converted.
// A conversion failure is passed on (as the project's Error) and nothing is appended; so is a
// buffer holding a sample that is not a finite number (ASRError::invalidAudioData), which would
// otherwise turn every later feature of the stream into not-a-number.
Result<void> appendConverted(const PcmBuffer& buffer, const AudioConverter& converter,
                             std::vector<float>& samples);

// Runs `process` on the first chunkSamples samples (zeros appended up to that many when fewer
// are held) and empties the list: false, doing nothing, for an empty list. A failure of
// `process` is passed on with the list holding its samples and the appended zeros.
Result<bool> flushRemainder(std::vector<float>& samples, std::size_t chunkSamples,
                            const std::function<Result<void>(std::span<const float>)>& process);

void resetState(std::vector<float>& audioBuffer, std::vector<std::int64_t>& tokenIds,
                std::int64_t& processedChunks);

std::string decodeTokens(std::span<const std::int64_t> ids, const Tokenizer& tokenizer);

template <class L, class R, class Predicate>
std::vector<SequenceMatch> longestCommonSubsequence(const std::vector<L>& left,
                                                    const std::vector<R>& right,
                                                    Predicate matches) {
    return alignLongestCommonSubsequence(left, right, matches);
}

}  // namespace korvane::speech::StreamingAsrUtils
