#include "speech/vad/fsmn_vad_segments.h"

#include <array>

namespace korvane::speech {

namespace {

constexpr float kSpeechScoreLimit = 0.2f;
constexpr std::size_t kWindowFrames = 20;
constexpr int kStartCount = 14;
constexpr int kStayStrongCount = 15;
constexpr int kEndWeakFrames = 80;
constexpr std::int64_t kStartBackFrames = 35;
constexpr std::int64_t kEndBackFrames = 70;
constexpr std::int64_t kMaxSegmentFrames = 6000;
constexpr std::int64_t kFrameMs = 10;

}  // namespace

std::vector<FsmnVadSegment> fsmnVadSegments(std::span<const float> scores) {
    std::vector<FsmnVadSegment> segments;
    std::array<bool, kWindowFrames> window{};
    std::size_t oldest = 0;
    int speechCount = 0;
    bool inSpeech = false;
    bool strong = false;
    int weakFrames = 0;
    std::int64_t start = 0;
    const auto frames = static_cast<std::int64_t>(scores.size());

    const auto checkLength = [&](std::int64_t i) {
        if (i - start >= kMaxSegmentFrames) {
            segments.push_back({start * kFrameMs, i * kFrameMs});
            inSpeech = false;
            strong = false;
        } else if (i == frames - 1) {
            segments.push_back({start * kFrameMs, frames * kFrameMs});
        }
    };

    for (std::int64_t i = 0; i < frames; ++i) {
        const bool speech = scores[static_cast<std::size_t>(i)] <= kSpeechScoreLimit;
        speechCount += static_cast<int>(speech) - static_cast<int>(window[oldest]);
        window[oldest] = speech;
        oldest = (oldest + 1) % kWindowFrames;
        if (!inSpeech) {
            if (speechCount > kStartCount) {
                start = std::max<std::int64_t>(0, i - kStartBackFrames);
                inSpeech = true;
                strong = true;
                weakFrames = 0;
                checkLength(i);
            }
            continue;
        }
        if (speechCount > (strong ? kStayStrongCount : kStartCount)) {
            weakFrames = 0;
            strong = true;
            checkLength(i);
            continue;
        }
        ++weakFrames;
        strong = false;
        if (weakFrames >= kEndWeakFrames) {
            segments.push_back({start * kFrameMs, (i - kEndBackFrames) * kFrameMs});
            inSpeech = false;
        } else {
            checkLength(i);
        }
    }
    return segments;
}

}  // namespace korvane::speech
