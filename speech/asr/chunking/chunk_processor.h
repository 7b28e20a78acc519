#pragma once

// ChunkProcessor: transcribes a recording longer than one model window (240000 samples, 15 s at
// 16 kHz). It cuts the audio into overlapping chunks (on a fixed grid, or at quiet points near the
// grid), decodes them in parallel on a small pool of recognisers sharing one loaded bundle, puts
// the token lists back into chunk order, joins them across the overlaps, drops case-variant
// duplicate words at the seams, re-decodes speech that fell into gaps between chunks, and builds
// one ASRResult.
//
// Made per request by the recogniser (AsrManager) over its sample source; process() runs on the
// calling thread and blocks it while the chunks are decoded on the pool's threads. The sample
// source must outlive the processor; it is read from several threads at once. Units: samples at
// 16 kHz; one encoder frame is 1280 samples (0.08 s); sample positions and token frames are global
// to the recording. The pure steps are separate members so they can be tested on their own.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/chunking/chunk_recognizer.h"
#include "speech/asr/chunking/chunk_task.h"
#include "speech/asr/chunking/dual_decode_decision.h"
#include "speech/asr/decode/token_record.h"
#include "speech/asr/merge/sequence_alignment.h"
#include "speech/asr/token_vocabulary.h"
#include "speech/audio/audio_sample_source.h"
#include "speech/language.h"

namespace korvane::speech {

class ChunkWorkerPool;

class ChunkProcessor {
public:
    // Called with the fraction of the recording submitted so far, in [0, 1], on the calling thread.
    using ProgressHandler = std::function<void(double)>;
    using WordBoundarySet = std::unordered_set<std::int64_t>;
    using CaseFoldMap = std::unordered_map<std::int64_t, std::int64_t>;

    static constexpr std::int64_t samplesPerFrame = 1280;
    static constexpr std::int64_t modelWindowSamples = 240000;

    // The records of the chunk plan (chunk_task.h), by the names its users know them by.
    using ChunkStartDecision = speech::ChunkStartDecision;
    using ChunkGeometry = speech::ChunkGeometry;
    using ChunkWindow = speech::ChunkWindow;
    using ChunkTask = speech::ChunkTask;
    using TaskResult = ChunkTaskResult;

    // A token with its place in its list and its time span (frame x 0.08 s, + 0.08 s).
    struct IndexedToken {
        std::size_t index = 0;
        TokenRecord token;
        double start = 0;
        double end = 0;
    };

    // What the seam-gap repair needs beyond the processor itself.
    struct SeamGapRepairContext {
        ChunkRecognizer& worker;
        int decoderLayerCount = 2;
        double minGapSeconds = 1.5;
        float speechThreshold = 0.008f;
        const std::optional<WordBoundarySet>& wordBoundaryIds;
        const TokenVocabulary& vocabulary;
        std::optional<Language> language;
        CancellationToken cancel;
    };

    ChunkProcessor(const AudioSampleSource& sampleSource, std::int64_t totalSamples,
                   AppLogger logger = AppLogger("ChunkProcessor"), double overlapSeconds = 2.0,
                   std::int64_t melContextSamples = 1280, int noMelWarmupPrefixFrames = 0);

    // The entry point of the recognition core for audio longer than one window. Errors: a window
    // decode's error unchanged, "Token, timestamp, and confidence arrays are misaligned"
    // (processing failed), or cancellation (code "cancelled"); never a partial result.
    Result<ASRResult> process(ChunkRecognizer& manager, MonotonicTime startTime,
                              const ProgressHandler& progressHandler = {},
                              std::optional<Language> language = std::nullopt,
                              const CancellationToken& cancel = {}) const;

    std::int64_t totalSamples() const { return totalSamples_; }
    double overlapSeconds() const { return overlapSeconds_; }

    // --- Planning (chunk_planning.cpp) ---
    ChunkGeometry chunkGeometry(bool useMelContext, bool v3Family) const;
    // Whole frames of window minus the overlap, at least one frame.
    std::int64_t strideSamples(std::int64_t window) const;
    std::vector<ChunkStartDecision> uniformChunkStarts(std::int64_t stride) const;
    // Silence-aware plan: chunk starts at quiet frames near the grid.
    std::vector<ChunkStartDecision> planChunkStarts(std::int64_t window, std::int64_t stride,
                                                    bool warmupEnabled) const;
    bool speechFollows(std::int64_t position) const;
    double meanSquareEnergy(std::int64_t position, std::int64_t halfWidth) const;
    // End of the last 1280-sample block with RMS >= 0.0005; totalSamples when all is quiet.
    std::int64_t trailingSpeechEnd() const;
    static void enforceMonotonicFrames(std::vector<TokenRecord>& tokens);
    // The window of the k-th chunk starting at `decision`; none when nothing is left to read.
    // With `speechEnd` (end trimming) the last chunk stops there and reaches back over earlier
    // audio so that its window stays full.
    std::optional<ChunkWindow> chunkWindow(std::size_t k, const ChunkStartDecision& decision,
                                           const ChunkGeometry& geometry,
                                           std::optional<std::int64_t> speechEnd) const;
    // The chunk's samples read and its decode settings; the index is the dispatcher's.
    ChunkTask makeTask(const ChunkWindow& window, int decoderLayers,
                       std::optional<Language> language) const;

    // --- One chunk on one worker (chunk_processor.cpp) ---
    static Result<TaskResult> transcribeChunk(const ChunkTask& task, ChunkRecognizer& worker,
                                              std::size_t workerIndex,
                                              const CancellationToken& cancel);

    // --- Chunk token merge (chunk_token_merge.cpp) ---
    std::vector<TokenRecord> mergeChunks(const std::vector<TokenRecord>& left,
                                         const std::vector<TokenRecord>& right,
                                         const std::optional<WordBoundarySet>& wordBoundaryIds,
                                         const std::optional<CaseFoldMap>& caseFoldMap) const;
    // Absent for an empty vocabulary.
    static std::optional<WordBoundarySet> wordBoundaryTokenIds(const TokenVocabulary& vocabulary);
    // Absent when the vocabulary is empty or no two pieces are equal after lowercasing.
    static std::optional<CaseFoldMap> caseFoldMap(const TokenVocabulary& vocabulary);
    // True when the UTF-8 text has a character that is neither punctuation nor a symbol.
    static bool hasWordContent(std::string_view text);
    static bool tokensMatch(const IndexedToken& a, const IndexedToken& b, double tolerance,
                            const std::optional<CaseFoldMap>& caseFoldMap);
    // Anchors are (left overlap position, right overlap position) pairs in ascending order.
    static std::vector<TokenRecord> mergeAtAnchors(
        const std::vector<std::pair<std::size_t, std::size_t>>& anchors,
        const std::vector<IndexedToken>& leftOverlap, const std::vector<IndexedToken>& rightOverlap,
        const std::vector<TokenRecord>& left, const std::vector<TokenRecord>& right,
        const std::optional<WordBoundarySet>& wordBoundaryIds);
    static std::optional<std::size_t> lastWordStart(const std::vector<TokenRecord>& tokens,
                                                    std::size_t atOrBefore,
                                                    const std::optional<WordBoundarySet>& ids);
    // Removes the output from its last word-boundary token on; false (nothing removed) when it
    // has none.
    static bool dropTrailingPartialWord(std::vector<TokenRecord>& tokens,
                                        const std::optional<WordBoundarySet>& ids);

    // --- Seam words and gaps (overlapping_word_merge.cpp, seam_gap_repair.cpp) ---
    // Drops case-variant duplicates of one word heard at a seam.
    std::vector<TokenRecord> mergeOverlappingWords(const std::vector<TokenRecord>& tokens,
                                                   const TokenVocabulary& vocabulary) const;
    float speechThreshold() const;
    double speechSeconds(std::int64_t from, std::int64_t to, float threshold) const;
    Result<std::vector<TokenRecord>> repairSeamGaps(std::vector<TokenRecord> tokens,
                                                    const SeamGapRepairContext& context) const;

    // --- Dual-decode arbitration (dual_decode_arbitration.cpp) ---
    using DualDecodePlan = speech::DualDecodePlan;
    using DualDecodeDecision = speech::DualDecodeDecision;
    // Plan A (quiet-point starts), B (with warm-up prefixes) or C (the grid) from the probe's
    // token counts and confidence sums; `agreement` is C's agreement with A.
    static DualDecodeDecision decideDualDecodePlan(std::size_t countA, std::size_t countB,
                                                   std::size_t countC, float sumA, float sumB,
                                                   float sumC, float agreement);
    // Share of A's probe tokens that C also has (same id, frames within `tolerance`).
    static float probeAgreement(const std::vector<std::vector<TokenRecord>>& probeA,
                                const std::vector<std::vector<TokenRecord>>& probeC,
                                std::int64_t tolerance);
    // Decodes a whole recording chunk by chunk, one at a time on worker 0, following whichever
    // plan a probe of the first chunks favours.
    Result<ASRResult> processDualDecode(ChunkRecognizer& manager, ChunkWorkerPool& pool,
                                        MonotonicTime startTime,
                                        const ProgressHandler& progressHandler,
                                        std::optional<Language> language,
                                        const CancellationToken& cancel) const;
    // One chunk of the dual-decode road: a window of 239360 samples from `start` with up to
    // `warmupSamples` of look-back, the last window backfilled and cut at `speechEnd`.
    Result<std::vector<TokenRecord>> transcribeChunkWindow(
        std::int64_t start, std::int64_t warmupSamples, std::int64_t speechEnd,
        ChunkRecognizer& manager, int decoderLayers, std::optional<Language> language,
        const CancellationToken& cancel) const;

private:
    // The decoded columns as timed tokens; "Token, timestamp, and confidence arrays are
    // misaligned" when ids, frames and confidences differ in length. Durations of another length
    // become zeros.
    static Result<std::vector<TokenRecord>> timedTokens(const DecodedWindow& decoded);
    // Wanted overlap in samples for a window: whole frames, at most half the window.
    std::int64_t overlapSamples(std::int64_t window) const;
    // The result of a finished token list.
    ASRResult buildResult(ChunkRecognizer& manager, const std::vector<TokenRecord>& tokens,
                          MonotonicTime startTime) const;
    Result<ASRResult> assemble(ChunkRecognizer& manager, ChunkWorkerPool& pool,
                               std::vector<std::vector<TokenRecord>> chunks,
                               MonotonicTime startTime, std::optional<Language> language,
                               const CancellationToken& cancel) const;
    // RMS of samples [from, to), clamped to the recording; 0 for an empty range.
    double rms(std::int64_t from, std::int64_t to) const;
    std::vector<float> read(std::int64_t from, std::int64_t to) const;

    const AudioSampleSource& sampleSource_;
    std::int64_t totalSamples_;
    AppLogger logger_;
    double overlapSeconds_;
    std::int64_t melContextSamples_;
    int noMelWarmupPrefixFrames_;
};

}  // namespace korvane::speech
