// Where the chunks of a long recording start: the geometry of one chunk, the plain grid, the
// silence-aware plan that moves chunk starts to quiet frames near the grid, and the scans of the
// audio those decisions read.

#include <algorithm>
#include <cmath>
#include <limits>

#include "speech/asr/chunking/chunk_processor.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t frame = ChunkProcessor::samplesPerFrame;
// A chunk must begin at least 6 frames before the previous chunk's window ends.
constexpr std::int64_t minimumOverlap = 6 * frame;
constexpr std::int64_t melHop = 160;
constexpr std::int64_t energyHalfWidth = frame;
constexpr int wideSearchFrames = 50;
constexpr int narrowSearchFrames = 6;
constexpr double wideQuietRatio = 0.05;
constexpr double narrowQuietRatio = 0.35;
constexpr double warmupLoudRatio = 0.8;
constexpr double trailingSpeechRms = 0.0005;
constexpr std::int64_t speechFollowsBlock = 320;
constexpr std::int64_t speechFollowsSpan = 3200;
constexpr double speechFollowsRms = 0.003;

std::int64_t wholeFrames(std::int64_t samples) {
    return samples / frame * frame;
}

struct Search {
    bool found = false;
    std::int64_t best = 0;
    double bestEnergy = 0;
    double median = 0;
};

}  // namespace

std::vector<float> ChunkProcessor::read(std::int64_t from, std::int64_t to) const {
    from = std::max<std::int64_t>(from, 0);
    to = std::min(to, totalSamples_);
    if (to <= from) {
        return {};
    }
    std::vector<float> samples(static_cast<std::size_t>(to - from), 0.0f);
    sampleSource_.copySamples(samples.data(), from, to - from);
    return samples;
}

double ChunkProcessor::rms(std::int64_t from, std::int64_t to) const {
    const std::vector<float> samples = read(from, to);
    if (samples.empty()) {
        return 0;
    }
    double sum = 0;
    for (const float x : samples) {
        sum += static_cast<double>(x) * x;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

ChunkProcessor::ChunkGeometry ChunkProcessor::chunkGeometry(bool useMelContext,
                                                            bool v3Family) const {
    ChunkGeometry geometry;
    geometry.melContext = useMelContext ? melContextSamples_ : 0;
    geometry.window =
        wholeFrames(std::max(modelWindowSamples - melHop - geometry.melContext, frame));
    geometry.overlap = overlapSamples(geometry.window);
    geometry.stride = strideSamples(geometry.window);
    if (!useMelContext && v3Family) {
        geometry.warmupLength = static_cast<std::int64_t>(noMelWarmupPrefixFrames_) * frame;
    }
    return geometry;
}

std::int64_t ChunkProcessor::strideSamples(std::int64_t window) const {
    return wholeFrames(std::max(window - overlapSamples(window), frame));
}

std::int64_t ChunkProcessor::overlapSamples(std::int64_t window) const {
    // A non-finite or negative overlap setting counts as no overlap; a huge one is capped at half
    // the window below.
    const double wanted = overlapSeconds_ * 16000.0;
    std::int64_t samples = 0;
    if (std::isfinite(wanted) && wanted > 0) {
        samples = wanted >= static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2)
                      ? std::numeric_limits<std::int64_t>::max() / 2
                      : static_cast<std::int64_t>(wanted);
    }
    return wholeFrames(std::min(window / 2, samples));
}

std::vector<ChunkProcessor::ChunkStartDecision> ChunkProcessor::uniformChunkStarts(
    std::int64_t stride) const {
    stride = std::max<std::int64_t>(stride, 1);
    std::vector<ChunkStartDecision> decisions;
    for (std::int64_t start = 0; start < totalSamples_; start += stride) {
        decisions.push_back({start, false});
    }
    return decisions;
}

double ChunkProcessor::meanSquareEnergy(std::int64_t position, std::int64_t halfWidth) const {
    const std::vector<float> samples = read(position - halfWidth, position + halfWidth);
    if (samples.empty()) {
        return 0;
    }
    double sum = 0;
    for (const float x : samples) {
        sum += static_cast<double>(x) * x;
    }
    return sum / static_cast<double>(samples.size());
}

bool ChunkProcessor::speechFollows(std::int64_t position) const {
    for (std::int64_t scanned = 0; scanned < speechFollowsSpan; scanned += speechFollowsBlock) {
        const std::int64_t blockStart = position + scanned;
        if (blockStart >= totalSamples_) {
            return true;
        }
        if (rms(blockStart, std::min(blockStart + speechFollowsBlock, totalSamples_)) >=
            speechFollowsRms) {
            return true;
        }
    }
    return false;
}

std::int64_t ChunkProcessor::trailingSpeechEnd() const {
    if (totalSamples_ <= 0) {
        return 0;
    }
    std::int64_t end = totalSamples_;
    while (true) {
        const std::int64_t blockStart = std::max<std::int64_t>(end - frame, 0);
        if (rms(blockStart, end) >= trailingSpeechRms) {
            return end;
        }
        if (end <= frame) {
            return totalSamples_;
        }
        end = blockStart;
    }
}

std::vector<ChunkProcessor::ChunkStartDecision> ChunkProcessor::planChunkStarts(
    std::int64_t window, std::int64_t stride, bool warmupEnabled) const {
    std::vector<ChunkStartDecision> decisions;
    if (totalSamples_ <= 0) {
        return decisions;
    }
    stride = std::max<std::int64_t>(stride, 1);
    decisions.push_back({0, false});
    const std::int64_t lastFrame = (totalSamples_ - 1) / frame;
    const auto energy = [this](std::int64_t p) { return meanSquareEnergy(p, energyHalfWidth); };

    std::int64_t previous = 0;
    for (std::int64_t nominal = stride; nominal < totalSamples_; nominal += stride) {
        const std::int64_t latest = previous + window - minimumOverlap;
        const std::int64_t nominalFrame = nominal / frame;
        const std::int64_t fallback =
            std::min(latest, std::max(nominalFrame * frame, previous + frame));

        // The quietest frame within `reach` frames of the grid point that keeps the overlap;
        // equal energies keep the earliest.
        const auto search = [&](int reach) {
            Search result;
            std::vector<double> energies;
            const std::int64_t first = std::max<std::int64_t>(1, nominalFrame - reach);
            const std::int64_t last = std::min(nominalFrame + reach, lastFrame);
            for (std::int64_t j = first; j <= last; ++j) {
                const std::int64_t p = j * frame;
                if (p <= previous || p > latest) {
                    continue;
                }
                const double e = energy(p);
                energies.push_back(e);
                if (!result.found || e < result.bestEnergy) {
                    result.found = true;
                    result.best = p;
                    result.bestEnergy = e;
                }
            }
            if (result.found) {
                std::sort(energies.begin(), energies.end());
                result.median = energies[energies.size() / 2];
            }
            return result;
        };
        const auto isQuiet = [](const Search& s, double ratio) {
            return s.median > 0 ? s.bestEnergy <= ratio * s.median : s.bestEnergy <= 0;
        };

        std::int64_t start = fallback;
        bool prefix = false;
        const Search wide = search(wideSearchFrames);
        if (wide.found && isQuiet(wide, wideQuietRatio)) {
            start = wide.best;
            if (warmupEnabled) {
                prefix = speechFollows(wide.best);
                const std::int64_t windowEnd = wide.best + window - minimumOverlap;
                if (wide.median > 0 && prefix && wide.best < fallback &&
                    windowEnd < totalSamples_) {
                    // Speech at both the grid point and the end of the moved window: stay on the
                    // grid rather than decode a prefix into loud audio.
                    const double loud = warmupLoudRatio * wide.median;
                    if (energy(fallback) > loud && energy(windowEnd) > loud) {
                        start = fallback;
                        prefix = false;
                    }
                }
            }
        } else {
            const Search narrow = search(narrowSearchFrames);
            if (narrow.found && isQuiet(narrow, narrowQuietRatio)) {
                start = narrow.best;
            }
        }
        if (start <= previous) {
            start = std::min(totalSamples_, previous + stride);
        }
        decisions.push_back({start, prefix});
        previous = start;
    }
    return decisions;
}

void ChunkProcessor::enforceMonotonicFrames(std::vector<TokenRecord>& tokens) {
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        tokens[i].frame = std::max(tokens[i].frame, tokens[i - 1].frame);
    }
}

}  // namespace korvane::speech
