// Re-decoding speech that fell into a gap between the tokens of two chunks: a loud stretch with
// no tokens near a seam gets a fresh window of its own, and the tokens found strictly inside the
// gap are put back.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/text/unicode_text.h"
#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/merge/internal/piece_text.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t frameSamples = ChunkProcessor::samplesPerFrame;
constexpr std::int64_t repairWindow =
    (ChunkProcessor::modelWindowSamples - 160) / frameSamples * frameSamples;
constexpr int maximumAttempts = 32;
constexpr int maximumPasses = 3;
constexpr double minimumSpeechSeconds = 0.5;
constexpr std::int64_t repeatDistanceFrames = 6;
constexpr float quietestThreshold = 0.0005f;
constexpr float loudestThreshold = 0.008f;
// Blocks read at once by the whole-recording scan, so that memory stays small.
constexpr std::int64_t blocksPerRead = 256;

std::string seamPieceOf(const TokenVocabulary& vocabulary, std::int64_t id) {
    const auto it = vocabulary.find(id);
    return it == vocabulary.end() ? std::string() : it->second;
}

bool isPunctuationOnly(const TokenVocabulary& vocabulary, const TokenRecord& token) {
    const std::string piece = seamPieceOf(vocabulary, token.token);
    return !piece.empty() && !internal::hasWordContent(piece);
}

// Sum of squares of each complete 1280-sample block of [from, to).
template <class Visit>
void forEachBlock(const AudioSampleSource& source, std::int64_t from, std::int64_t to,
                  Visit visit) {
    std::vector<float> buffer;
    for (std::int64_t start = from; start + frameSamples <= to;) {
        const std::int64_t blocks = std::min(blocksPerRead, (to - start) / frameSamples);
        buffer.assign(static_cast<std::size_t>(blocks * frameSamples), 0.0f);
        source.copySamples(buffer.data(), start, blocks * frameSamples);
        for (std::int64_t b = 0; b < blocks; ++b) {
            double sum = 0;
            for (std::int64_t i = b * frameSamples; i < (b + 1) * frameSamples; ++i) {
                const double x = buffer[static_cast<std::size_t>(i)];
                sum += x * x;
            }
            visit(sum);
        }
        start += blocks * frameSamples;
    }
}

double blockRms(double sumOfSquares) {
    return std::sqrt(sumOfSquares / frameSamples);
}

}  // namespace

float ChunkProcessor::speechThreshold() const {
    std::vector<double> levels;
    forEachBlock(sampleSource_, 0, totalSamples_, [&levels](double sum) {
        if (sum > 0) {
            levels.push_back(blockRms(sum));
        }
    });
    if (levels.empty()) {
        return loudestThreshold;
    }
    std::sort(levels.begin(), levels.end());
    const std::size_t position = std::min(
        levels.size() - 1, static_cast<std::size_t>(static_cast<double>(levels.size()) * 0.75));
    const auto p = static_cast<float>(levels[position]);
    return std::min(std::max(0.3f * p, quietestThreshold), loudestThreshold);
}

double ChunkProcessor::speechSeconds(std::int64_t from, std::int64_t to, float threshold) const {
    int count = 0;
    forEachBlock(sampleSource_, std::max<std::int64_t>(from, 0), std::min(to, totalSamples_),
                 [&](double sum) {
                     if (blockRms(sum) > static_cast<double>(threshold)) {
                         ++count;
                     }
                 });
    return count * 0.08;
}

Result<std::vector<TokenRecord>> ChunkProcessor::repairSeamGaps(
    std::vector<TokenRecord> tokens, const SeamGapRepairContext& context) const {
    const std::int64_t minimumGap =
        std::max<std::int64_t>(2, static_cast<std::int64_t>(context.minGapSeconds / 0.08));
    const TokenVocabulary& vocabulary = context.vocabulary;
    const auto& boundaries = context.wordBoundaryIds;
    const auto repeats = [&](const TokenRecord& a, const TokenRecord& b) {
        return (a.token == b.token || lowerCased(seamPieceOf(vocabulary, a.token)) ==
                                          lowerCased(seamPieceOf(vocabulary, b.token))) &&
               std::abs(a.frame - b.frame) <= repeatDistanceFrames;
    };
    const auto isBoundary = [&](const TokenRecord& t) { return boundaries->contains(t.token); };

    // One attempt at the gap after token i: the tokens recovered, possibly none.
    const auto attempt = [&](const std::vector<TokenRecord>& list, std::size_t i,
                             std::int64_t gapStart, std::int64_t next,
                             std::int64_t gapEnd) -> Result<std::vector<TokenRecord>> {
        std::size_t before = i;
        while (before > 0 && isPunctuationOnly(vocabulary, list[before])) {
            --before;
        }
        std::size_t after = i + 1;
        while (after + 1 < list.size() && isPunctuationOnly(vocabulary, list[after])) {
            ++after;
        }
        const std::int64_t candidates[] = {
            gapStart * frameSamples, (gapStart * frameSamples + gapEnd) / 2 - repairWindow / 2};
        for (const std::int64_t candidate : candidates) {
            const std::int64_t s =
                std::max<std::int64_t>(0, std::min(candidate, totalSamples_ - repairWindow));
            const std::int64_t a = s / frameSamples * frameSamples;
            const std::int64_t e = std::min(a + repairWindow, totalSamples_);
            if (e <= a) {
                continue;
            }
            if (context.cancel.cancelled()) {
                return fail(Error{"cancelled", "The transcription was canceled."});
            }
            ChunkWindowRequest request;
            request.samples = read(a, e);
            request.samples.resize(static_cast<std::size_t>(modelWindowSamples), 0.0f);
            request.actualLength = e - a;
            request.actualFrameCount = (e - a + frameSamples - 1) / frameSamples;
            request.isLastChunk = e >= totalSamples_;
            request.globalFrameOffset = a / frameSamples;
            request.language = context.language;
            request.decoderLayerCount = context.decoderLayerCount;
            auto decoded = context.worker.decodeFreshWindow(request, context.cancel);
            if (!decoded) {
                return fail(decoded.error());
            }
            auto window = timedTokens(*decoded);
            if (!window) {
                return fail(window.error());
            }
            std::vector<TokenRecord> found;
            for (const TokenRecord& t : *window) {
                if (t.frame > gapStart && t.frame < next - 1) {
                    found.push_back(t);
                }
            }
            auto first = found.begin();
            auto last = found.end();
            if (boundaries) {
                while (first != last && !isBoundary(*first)) {
                    ++first;
                }
            }
            while (first != last && repeats(*first, list[before])) {
                ++first;
            }
            while (first != last && repeats(*(last - 1), list[after])) {
                --last;
            }
            if (boundaries) {
                while (first != last &&
                       !(isBoundary(*first) &&
                         internal::hasWordContent(seamPieceOf(vocabulary, first->token)))) {
                    ++first;
                }
            }
            if (first == last) {
                continue;
            }
            logger_.info("Seam-gap repair: recovered {} tokens in {:.2f}s\u2013{:.2f}s gap",
                         last - first, static_cast<double>(gapStart) * 0.08,
                         static_cast<double>(next) * 0.08);
            return std::vector<TokenRecord>(first, last);
        }
        return std::vector<TokenRecord>{};
    };

    std::set<std::int64_t> processed;
    int attempts = 0;
    for (int pass = 0; pass < maximumPasses; ++pass) {
        std::vector<TokenRecord> repairs;
        for (std::size_t i = 0; i + 1 < tokens.size() && attempts < maximumAttempts; ++i) {
            const std::int64_t gapStart =
                tokens[i].frame + std::max<std::int64_t>(tokens[i].duration, 1);
            const std::int64_t next = tokens[i + 1].frame;
            const std::int64_t gapEnd = std::min(totalSamples_, next * frameSamples);
            if (next - gapStart < minimumGap || processed.contains(gapStart) ||
                gapStart * frameSamples >= gapEnd ||
                speechSeconds(gapStart * frameSamples, gapEnd, context.speechThreshold) <
                    minimumSpeechSeconds) {
                continue;
            }
            processed.insert(gapStart);
            auto recovered = attempt(tokens, i, gapStart, next, gapEnd);
            ++attempts;
            if (!recovered) {
                return fail(recovered.error());
            }
            repairs.insert(repairs.end(), recovered->begin(), recovered->end());
        }
        if (repairs.empty()) {
            return tokens;
        }
        tokens.insert(tokens.end(), repairs.begin(), repairs.end());
        std::stable_sort(
            tokens.begin(), tokens.end(),
            [](const TokenRecord& a, const TokenRecord& b) { return a.frame < b.frame; });
    }
    return tokens;
}

}  // namespace korvane::speech
