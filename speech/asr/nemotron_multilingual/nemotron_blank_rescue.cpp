// The blank-span rescue: after each decoded chunk a tracker follows its audio in 80 ms windows
// and marks runs of loud windows (spans). When a span ends and no token with letters or digits
// was decoded inside its time range, its audio is decoded a second time from a fresh encoder and
// decoder state, and tokens with lexical content are inserted into the transcript at their place
// in time. The stream's state is then put back as it was. A failed second pass takes back what it
// appended and never fails the stream: the live transcript simply goes without the rescue.

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "speech/asr/nemotron_multilingual/internal/signal_level.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

constexpr std::int64_t kRescueWindowSamples = 1280;
constexpr double kRescueFrameSeconds = 0.08;
constexpr std::size_t kPreRollSamples = 3840;
constexpr std::size_t kSpanAudioCap = 240000;
constexpr std::int64_t kSilentWindowsEndingSpan = 2;
constexpr std::int64_t kSpeechWindowsForRescue = 2;
constexpr double kRescueSampleRate = 16000.0;

// True when the text holds a letter, mark or number of any script.
bool hasLexicalContent(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t at = 0;
    while (at < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0)
            continue;
        if (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK))
            return true;
    }
    return false;
}

}  // namespace

bool StreamingNemotronMultilingualAsrManager::isTrackingOn() const {
    const NemotronTuning& tuning = nemotronTuning(environment_.environment);
    return tuning.isBlankRescueEnabled && tuning.rescueRmsThreshold > 0.0f &&
           !tracker_.inBlankRescue;
}

Result<void> StreamingNemotronMultilingualAsrManager::processChunkTracked(
    std::span<const float> chunk, std::optional<std::span<const float>> nextChunk) {
    if (!isTrackingOn())
        return processChunk(chunk, nextChunk);
    const std::int64_t startFrame = tracker_.rescueFrameCursor;
    if (auto decoded = processChunk(chunk, nextChunk); !decoded)
        return decoded;
    tracker_.rescueFrameCursor += static_cast<std::int64_t>(chunk.size()) / kRescueWindowSamples;
    trackBlankSpans(chunk, startFrame);
    return {};
}

void StreamingNemotronMultilingualAsrManager::trackBlankSpans(std::span<const float> chunk,
                                                              std::int64_t startFrame) {
    const float threshold = nemotronTuning(environment_.environment).rescueRmsThreshold;
    const std::int64_t windows = static_cast<std::int64_t>(chunk.size()) / kRescueWindowSamples;
    BlankSpanTracker& t = tracker_;
    for (std::int64_t w = 0; w < windows; ++w) {
        const std::int64_t frame = startFrame + w;
        const std::span<const float> window =
            chunk.subspan(static_cast<std::size_t>(w * kRescueWindowSamples),
                          static_cast<std::size_t>(kRescueWindowSamples));
        const float rms = internal::rootMeanSquare(window);
        // A level that is not a number counts as speech.
        const bool quiet = rms < threshold;
        if (t.rescueSpanOpen) {
            if (quiet) {
                t.rescueSilentWindowRun += 1;
            } else {
                t.rescueSilentWindowRun = 0;
                t.rescueSpanLastSpeechFrame = frame;
                t.rescueSpanSpeechWindows += 1;
            }
        } else if (!quiet) {
            t.rescueSpanOpen = true;
            t.rescueSpanStartFrame = frame;
            t.rescueSpanLastSpeechFrame = frame;
            t.rescueSpanSpeechWindows = 1;
            t.rescueSilentWindowRun = 0;
            t.rescueSpanAudio.assign(t.rescuePreRollTail.begin(), t.rescuePreRollTail.end());
            t.rescueSpanPreRollFrames =
                static_cast<std::int64_t>(t.rescuePreRollTail.size()) / kRescueWindowSamples;
            t.rescueSpanOverflowed = false;
        }
        if (t.rescueSpanOpen) {
            if (!t.rescueSpanOverflowed) {
                t.rescueSpanAudio.insert(t.rescueSpanAudio.end(), window.begin(), window.end());
                if (t.rescueSpanAudio.size() > kSpanAudioCap) {
                    t.rescueSpanOverflowed = true;
                    t.rescueSpanAudio.clear();
                }
            }
        } else {
            t.rescuePreRollTail.insert(t.rescuePreRollTail.end(), window.begin(), window.end());
            if (t.rescuePreRollTail.size() > kPreRollSamples) {
                t.rescuePreRollTail.erase(
                    t.rescuePreRollTail.begin(),
                    t.rescuePreRollTail.begin() +
                        static_cast<std::ptrdiff_t>(t.rescuePreRollTail.size() - kPreRollSamples));
            }
        }
        if (t.rescueSpanOpen && t.rescueSilentWindowRun >= kSilentWindowsEndingSpan)
            closeBlankSpan();
    }
}

void StreamingNemotronMultilingualAsrManager::closeBlankSpan() {
    BlankSpanTracker& t = tracker_;
    std::vector<float> audio = std::move(t.rescueSpanAudio);
    const std::int64_t start = t.rescueSpanStartFrame;
    const std::int64_t lastSpeech = t.rescueSpanLastSpeechFrame;
    const std::int64_t speechWindows = t.rescueSpanSpeechWindows;
    const std::int64_t preRoll = t.rescueSpanPreRollFrames;
    const bool overflowed = t.rescueSpanOverflowed;
    t.rescueSpanOpen = false;
    t.rescueSpanAudio.clear();
    t.rescuePreRollTail.clear();
    t.rescueSpanSpeechWindows = 0;
    t.rescueSilentWindowRun = 0;
    t.rescueSpanOverflowed = false;
    if (overflowed || speechWindows < kSpeechWindowsForRescue)
        return;
    const double from = static_cast<double>(start - 1) * kRescueFrameSeconds;
    const double to = static_cast<double>(lastSpeech + 5) * kRescueFrameSeconds;
    for (const TokenTiming& timing : decoded_.tokenTimings) {
        if (timing.startTime >= from && timing.startTime <= to && hasLexicalContent(timing.token)) {
            return;
        }
    }
    statistics_.detectedBlankSpanCount += 1;
    if (auto rescued = rescueBlankSpan(audio, start - preRoll, lastSpeech + 1); !rescued) {
        logger_.warning("Blank-span rescue failed at frame {}: {}; keeping the live transcript",
                        start - preRoll, rescued.error().message);
    }
}

Result<void> StreamingNemotronMultilingualAsrManager::resetStatesForRescue() {
    const BlankSpanTracker kept = tracker_;
    const std::int64_t spans = statistics_.detectedBlankSpanCount;
    const std::int64_t rescues = statistics_.blankRescueCount;
    auto reset = resetStates();
    tracker_ = kept;
    statistics_.detectedBlankSpanCount = spans;
    statistics_.blankRescueCount = rescues;
    return reset;
}

void StreamingNemotronMultilingualAsrManager::resetBlankRescueState() {
    tracker_ = BlankSpanTracker{};
    statistics_.detectedBlankSpanCount = 0;
    statistics_.blankRescueCount = 0;
}

Result<void> StreamingNemotronMultilingualAsrManager::rescueBlankSpan(std::span<const float> audio,
                                                                      std::int64_t startFrame,
                                                                      std::int64_t endFrame) {
    const std::int64_t chunkSamples = config_.samplesPerChunk();
    if (!models_.encoder || chunkSamples < 1 || !tokenizer_)
        return {};
    // The live stream's state, put back whatever the second pass does.
    const NemotronEncoderMemory savedEncoder = encoder_;
    const NemotronDecoderMemory savedDecoder = decoder_;
    const std::int64_t savedFrameBase = decoded_.absoluteFrameBase;
    const std::int64_t savedChunkCount = statistics_.chunkCount;
    const std::int64_t savedProcessed = decoded_.processedChunks;
    const std::int64_t savedLowChunks = vadConsecutiveLowChunks_;
    PartialCallback savedCallback = std::move(partialCallback_);
    partialCallback_ = nullptr;
    tracker_.inBlankRescue = true;
    const std::size_t idCount = decoded_.tokenIds.size();
    const std::size_t timingCount = decoded_.tokenTimings.size();
    const auto restore = [&] {
        encoder_ = savedEncoder;
        decoder_ = savedDecoder;
        decoded_.absoluteFrameBase = savedFrameBase;
        statistics_.chunkCount = savedChunkCount;
        decoded_.processedChunks = savedProcessed;
        vadConsecutiveLowChunks_ = savedLowChunks;
        partialCallback_ = std::move(savedCallback);
        tracker_.inBlankRescue = false;
    };

    const auto secondPass = [&]() -> Result<void> {
        if (auto reset = resetStatesForRescue(); !reset)
            return reset;
        if (auto seeded = seedForcedPrefixLocked(); !seeded)
            return seeded;
        decoded_.absoluteFrameBase = std::max<std::int64_t>(startFrame, 0);
        const auto size = static_cast<std::int64_t>(audio.size());
        const std::int64_t padded =
            (size + chunkSamples - 1) / chunkSamples * chunkSamples + chunkSamples;
        std::vector<float> samples(static_cast<std::size_t>(padded), 0.0f);
        std::copy(audio.begin(), audio.end(), samples.begin());
        for (std::int64_t at = 0; at < padded; at += chunkSamples) {
            const std::span<const float> chunk(samples.data() + at,
                                               static_cast<std::size_t>(chunkSamples));
            if (auto decoded = processChunk(chunk, std::nullopt); !decoded)
                return decoded;
        }
        return {};
    };
    if (auto passed = secondPass(); !passed) {
        decoded_.tokenIds.resize(idCount);
        decoded_.tokenTimings.resize(timingCount);
        restore();
        return passed;
    }

    std::vector<std::int64_t> newIds(
        decoded_.tokenIds.begin() + static_cast<std::ptrdiff_t>(idCount), decoded_.tokenIds.end());
    std::vector<TokenTiming> newTimings(
        decoded_.tokenTimings.begin() + static_cast<std::ptrdiff_t>(timingCount),
        decoded_.tokenTimings.end());
    decoded_.tokenIds.resize(idCount);
    decoded_.tokenTimings.resize(timingCount);
    std::vector<std::int64_t> rescued;
    for (const std::int64_t id : newIds) {
        if (!config_.langTagTokenIds.contains(id))
            rescued.push_back(id);
    }
    const double spanEnd = static_cast<double>(endFrame) * kRescueFrameSeconds;
    for (TokenTiming& timing : newTimings) {
        if (timing.startTime > spanEnd) {
            timing.startTime = spanEnd;
            timing.endTime = spanEnd + kRescueFrameSeconds;
        }
    }
    const bool lexical = std::any_of(rescued.begin(), rescued.end(), [&](std::int64_t id) {
        const std::string* piece = tokenizer_->piece(id);
        return piece && hasLexicalContent(*piece);
    });
    const double seconds = static_cast<double>(audio.size()) / kRescueSampleRate;
    if (!lexical) {
        logger_.info("Blank-span rescue found no lexical content in a {:.2f}s span at frame {}",
                     seconds, startFrame);
        restore();
        return {};
    }
    const double t0 =
        newTimings.empty()
            ? static_cast<double>(std::max<std::int64_t>(startFrame, 0)) * kRescueFrameSeconds
            : newTimings.front().startTime;
    const auto later =
        std::find_if(decoded_.tokenTimings.begin(), decoded_.tokenTimings.end(),
                     [&](const TokenTiming& timing) { return timing.startTime > t0; });
    const auto j = static_cast<std::size_t>(later - decoded_.tokenTimings.begin());
    // Timing j belongs to the j-th id that is not a language tag.
    std::size_t i = decoded_.tokenIds.size();
    std::size_t passed = 0;
    for (std::size_t at = 0; at < decoded_.tokenIds.size(); ++at) {
        const bool tag = config_.langTagTokenIds.contains(decoded_.tokenIds[at]);
        if (passed == j && !tag) {
            i = at;
            break;
        }
        if (!tag)
            ++passed;
    }
    decoded_.tokenIds.insert(decoded_.tokenIds.begin() + static_cast<std::ptrdiff_t>(i),
                             rescued.begin(), rescued.end());
    decoded_.tokenTimings.insert(later, newTimings.begin(), newTimings.end());
    statistics_.blankRescueCount += 1;
    logger_.info("Blank-span rescue recovered {} token(s) from a {:.2f}s span at frame {}",
                 rescued.size(), seconds, startFrame);
    restore();
    if (partialCallback_)
        partialCallback_(partialText());
    return {};
}

}  // namespace korvane::speech
