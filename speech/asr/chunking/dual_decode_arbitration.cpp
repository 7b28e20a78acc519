// The dual-decode road for long audio: decode the first chunk, probe up to three more under three
// chunk plans, keep the plan the evidence favours and decode the rest under it alone.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/chunking/chunk_worker_pool.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t kArbitrationFrameSamples = ChunkProcessor::samplesPerFrame;
constexpr std::int64_t dualWindow = 239360;
constexpr std::int64_t longestWarmup = 8960;
constexpr std::size_t maximumProbeChunks = 3;

Error arbitrationCancelledError() {
    return Error{"cancelled", "The transcription was canceled."};
}

// Shortest text that reads back to the same float, always with a decimal point or exponent
// ("1.0", "0.9", "-inf").
std::string floatText(float value) {
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".eni") == std::string::npos) {
        text += ".0";
    }
    return text;
}

char planLetter(ChunkProcessor::DualDecodePlan plan) {
    switch (plan) {
        case ChunkProcessor::DualDecodePlan::b:
            return 'B';
        case ChunkProcessor::DualDecodePlan::c:
            return 'C';
        case ChunkProcessor::DualDecodePlan::a:
            break;
    }
    return 'A';
}

struct ProbeTally {
    std::vector<std::vector<TokenRecord>> lists;
    std::size_t count = 0;
    float sum = 0;

    void add(const std::vector<TokenRecord>& tokens) {
        lists.push_back(tokens);
        count += tokens.size();
        for (const TokenRecord& t : tokens) {
            sum += t.confidence;
        }
    }
};

}  // namespace

Result<std::vector<TokenRecord>> ChunkProcessor::transcribeChunkWindow(
    std::int64_t start, std::int64_t warmupSamples, std::int64_t speechEnd,
    ChunkRecognizer& manager, int decoderLayers, std::optional<Language> language,
    const CancellationToken& cancel) const {
    const std::int64_t total = totalSamples_;
    std::int64_t lookBack = std::max<std::int64_t>(warmupSamples, 0);
    // The last window reaches back over the previous chunk's ground rather than fill with
    // silence, never before the recording's start.
    const std::int64_t remaining = std::min(total, speechEnd) - start;
    if (start + std::max(dualWindow - lookBack, kArbitrationFrameSamples) >= total && start >= 1 &&
        remaining >= 1) {
        std::int64_t backfill =
            (dualWindow - remaining) / kArbitrationFrameSamples * kArbitrationFrameSamples;
        if (backfill >= 1) {
            backfill =
                std::min(backfill, start / kArbitrationFrameSamples * kArbitrationFrameSamples);
            lookBack = std::max(lookBack, backfill);
        }
    }
    const std::int64_t end = start + std::max(dualWindow - lookBack, kArbitrationFrameSamples);
    if (start >= std::min(end, total)) {
        return std::vector<TokenRecord>{};
    }
    const std::int64_t readEnd = end < total ? end : std::min(speechEnd, total);
    if (start >= readEnd) {
        return std::vector<TokenRecord>{};
    }
    const std::int64_t readStart = start - lookBack;

    ChunkWindowRequest request;
    request.samples = read(readStart, readEnd);
    const auto unpadded = static_cast<std::int64_t>(request.samples.size());
    if (unpadded < modelWindowSamples) {
        request.samples.resize(static_cast<std::size_t>(modelWindowSamples), 0.0f);
    }
    request.actualLength = unpadded;
    request.actualFrameCount = (unpadded + kArbitrationFrameSamples - 1) / kArbitrationFrameSamples;
    request.isLastChunk = end >= total;
    request.globalFrameOffset = readStart / kArbitrationFrameSamples;
    request.language = language;
    if (lookBack >= 1) {
        request.suppressBeforeFrame = start / kArbitrationFrameSamples;
        request.startFrameOverride = 0;
    }
    // A chunk whose own stretch decoded to nothing is repaired even when its look-back prefix
    // gave tokens: those are set aside and do not make the chunk's text.
    request.recoverWhenOnlySetAside = true;
    request.decoderLayerCount = decoderLayers;
    auto decoded = manager.decodeFreshWindow(request, cancel);
    if (!decoded) {
        return fail(decoded.error());
    }
    return timedTokens(*decoded);
}

float ChunkProcessor::probeAgreement(const std::vector<std::vector<TokenRecord>>& probeA,
                                     const std::vector<std::vector<TokenRecord>>& probeC,
                                     std::int64_t tolerance) {
    std::size_t countA = 0;
    std::size_t agreeing = 0;
    for (std::size_t j = 0; j < probeA.size(); ++j) {
        static const std::vector<TokenRecord> none;
        const auto& other = j < probeC.size() ? probeC[j] : none;
        for (const TokenRecord& a : probeA[j]) {
            ++countA;
            const bool found = std::any_of(other.begin(), other.end(), [&](const TokenRecord& c) {
                return c.token == a.token && std::abs(c.frame - a.frame) <= tolerance;
            });
            agreeing += found ? 1 : 0;
        }
    }
    return countA == 0 ? 1.0f : static_cast<float>(agreeing) / static_cast<float>(countA);
}

ChunkProcessor::DualDecodeDecision ChunkProcessor::decideDualDecodePlan(
    std::size_t countA, std::size_t countB, std::size_t countC, float sumA, float sumB, float sumC,
    float agreement) {
    constexpr float none = -std::numeric_limits<float>::infinity();
    DualDecodeDecision d;
    d.confidenceB = countB >= 1 ? sumB / static_cast<float>(countB) : none;
    d.confidenceC = countC >= 1 ? sumC / static_cast<float>(countC) : none;
    if (countA == 0) {
        d.confidenceA = none;
        d.ratioB = d.ratioC = d.agreement = 1.0f;
        d.plan = DualDecodePlan::a;
        return d;
    }
    d.confidenceA = sumA / static_cast<float>(countA);
    d.ratioB = static_cast<float>(countB) / static_cast<float>(countA);
    d.ratioC = static_cast<float>(countC) / static_cast<float>(countA);
    d.agreement = agreement;
    if (d.ratioC >= 1.15f && d.agreement >= 0.75f && d.confidenceC >= d.confidenceA - 0.03f &&
        d.confidenceC <= d.confidenceA + 0.03f) {
        d.plan = DualDecodePlan::c;
    } else if (d.ratioB < 0.6f || d.ratioB > 0.9f) {
        d.plan = DualDecodePlan::a;
    } else {
        d.plan = d.confidenceB > d.confidenceA + 0.001f ? DualDecodePlan::b : DualDecodePlan::a;
    }
    return d;
}

Result<ASRResult> ChunkProcessor::processDualDecode(ChunkRecognizer& manager, ChunkWorkerPool& pool,
                                                    MonotonicTime startTime,
                                                    const ProgressHandler& progressHandler,
                                                    std::optional<Language> language,
                                                    const CancellationToken& cancel) const {
    ChunkRecognizer& decoder = pool.worker(0);
    const int layers = manager.decoderLayerCount();
    const std::int64_t stride = strideSamples(dualWindow);
    const std::int64_t speechEnd = trailingSpeechEnd();
    const auto planA = planChunkStarts(dualWindow, stride, false);
    const auto planB = planChunkStarts(dualWindow, stride, true);
    const auto planC = uniformChunkStarts(stride);
    if (planA.empty()) {
        return buildResult(manager, {}, startTime);
    }
    const auto decode = [&](std::int64_t start, std::int64_t warmup) {
        return transcribeChunkWindow(start, warmup, speechEnd, decoder, layers, language, cancel);
    };
    const auto report = [&](std::size_t done) {
        if (progressHandler) {
            progressHandler(
                std::min(static_cast<double>(done) / static_cast<double>(planA.size()), 1.0));
        }
    };

    std::vector<std::vector<TokenRecord>> chunks;
    chunks.reserve(planA.size());
    auto first = decode(planA.front().start, 0);
    if (!first) {
        return fail(first.error());
    }
    chunks.push_back(std::move(*first));
    report(1);

    const std::size_t probeCount =
        planA.size() == 1 ? 0 : std::min(planA.size() - 1, maximumProbeChunks);
    ProbeTally tallyA;
    ProbeTally tallyB;
    ProbeTally tallyC;
    for (std::size_t s = 1; s <= probeCount; ++s) {
        if (cancel.cancelled()) {
            return fail(arbitrationCancelledError());
        }
        const ChunkStartDecision& a = planA[s];
        auto resultA = decode(a.start, 0);
        if (!resultA) {
            return fail(resultA.error());
        }
        tallyA.add(*resultA);

        std::vector<TokenRecord> listB = *resultA;
        if (s < planB.size()) {
            const ChunkStartDecision& b = planB[s];
            const bool sameAsA =
                b.useWarmupPrefix ? (b.start == 0 && a.start == 0) : b.start == a.start;
            if (!sameAsA) {
                auto resultB =
                    decode(b.start, b.useWarmupPrefix ? std::min(b.start, longestWarmup) : 0);
                if (!resultB) {
                    return fail(resultB.error());
                }
                listB = std::move(*resultB);
            }
        }
        tallyB.add(listB);

        std::vector<TokenRecord> listC = *resultA;
        if (s < planC.size() && planC[s].start != a.start) {
            auto resultC = decode(planC[s].start, 0);
            if (!resultC) {
                return fail(resultC.error());
            }
            listC = std::move(*resultC);
        }
        tallyC.add(listC);
    }

    const auto tolerance = static_cast<std::int64_t>(std::trunc(overlapSeconds_ / 0.08)) / 2;
    const DualDecodeDecision decision = decideDualDecodePlan(
        tallyA.count, tallyB.count, tallyC.count, tallyA.sum, tallyB.sum, tallyC.sum,
        tallyA.count >= 1 ? probeAgreement(tallyA.lists, tallyC.lists, tolerance) : 1.0f);
    logger_.debug(
        "[dual-decode probe] A=(n={}, conf={}) B=(n={}, conf={}) C=(n={}, conf={}) B/A={} "
        "C/A={} C-agree={} -> {}",
        tallyA.count, floatText(decision.confidenceA), tallyB.count,
        floatText(decision.confidenceB), tallyC.count, floatText(decision.confidenceC),
        floatText(decision.ratioB), floatText(decision.ratioC), floatText(decision.agreement),
        planLetter(decision.plan));

    const ProbeTally& winnerTally = decision.plan == DualDecodePlan::b   ? tallyB
                                    : decision.plan == DualDecodePlan::c ? tallyC
                                                                         : tallyA;
    const auto& winner = decision.plan == DualDecodePlan::b   ? planB
                         : decision.plan == DualDecodePlan::c ? planC
                                                              : planA;
    chunks.insert(chunks.end(), winnerTally.lists.begin(), winnerTally.lists.end());
    if (probeCount > 0) {
        report(probeCount + 1);
    }
    for (std::size_t i = probeCount + 1; i < winner.size(); ++i) {
        if (cancel.cancelled()) {
            return fail(arbitrationCancelledError());
        }
        const ChunkStartDecision& entry = winner[i];
        const std::int64_t warmup = decision.plan == DualDecodePlan::b && entry.useWarmupPrefix
                                        ? std::min(entry.start, longestWarmup)
                                        : 0;
        auto list = decode(entry.start, warmup);
        if (!list) {
            return fail(list.error());
        }
        chunks.push_back(std::move(*list));
        report(i + 1);
    }

    const auto byFrame = [](const TokenRecord& x, const TokenRecord& y) {
        return x.frame < y.frame;
    };
    std::vector<TokenRecord> tokens = std::move(chunks.front());
    if (chunks.size() == 1) {
        std::stable_sort(tokens.begin(), tokens.end(), byFrame);
    } else {
        const TokenVocabulary& vocabulary = manager.vocabulary();
        const auto boundaries = wordBoundaryTokenIds(vocabulary);
        const auto caseFold = caseFoldMap(vocabulary);
        for (std::size_t i = 1; i < chunks.size(); ++i) {
            tokens = mergeChunks(tokens, chunks[i], boundaries, caseFold);
        }
        std::stable_sort(tokens.begin(), tokens.end(), byFrame);
        tokens = mergeOverlappingWords(tokens, vocabulary);
    }
    return buildResult(manager, tokens, startTime);
}

}  // namespace korvane::speech
