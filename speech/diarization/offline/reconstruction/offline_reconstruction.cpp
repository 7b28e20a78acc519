#include "speech/diarization/offline/reconstruction/offline_reconstruction.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace korvane::speech {

namespace {

constexpr double kReconstructionFrameLimit = 2147483647.0;

TimedSpeakerSegment reconstructionSegment(std::int64_t cluster, const std::vector<std::vector<double>>& centroids,
                                          double start, double end, double quality) {
    std::vector<float> embedding;
    if (cluster >= 0 && static_cast<std::size_t>(cluster) < centroids.size()) {
        const auto& centre = centroids[static_cast<std::size_t>(cluster)];
        embedding.assign(centre.begin(), centre.end());
    } else if (!centroids.empty()) {
        embedding.assign(centroids.front().size(), 0.0f);
    }
    return TimedSpeakerSegment::make("S" + std::to_string(cluster + 1), std::move(embedding),
                                     static_cast<float>(start), static_cast<float>(end),
                                     static_cast<float>(std::clamp(quality, 0.0, 1.0)));
}

// The first centroid of largest cosine to `embedding`, with every cosine; none when the
// embedding is empty or not finite, a centroid is of another length or a cosine is not finite.
std::optional<std::pair<std::size_t, std::vector<double>>> reconstructionClosestCentroid(
    const std::vector<float>& embedding, const std::vector<std::vector<double>>& centroids) {
    if (embedding.empty() || centroids.empty())
        return std::nullopt;
    std::vector<double> values(embedding.begin(), embedding.end());
    double norm = 0;
    for (const double value : values) {
        if (!std::isfinite(value))
            return std::nullopt;
        norm += value * value;
    }
    std::vector<double> cosines;
    std::size_t best = 0;
    for (std::size_t c = 0; c < centroids.size(); ++c) {
        const auto& centre = centroids[c];
        if (centre.size() != values.size())
            return std::nullopt;
        double dot = 0, squares = 0;
        for (std::size_t k = 0; k < values.size(); ++k) {
            dot += values[k] * centre[k];
            squares += centre[k] * centre[k];
        }
        const double cosine = dot / std::sqrt(norm * squares);
        if (!std::isfinite(cosine))
            return std::nullopt;
        cosines.push_back(cosine);
        if (cosine > cosines[best])
            best = c;
    }
    return std::pair{best, std::move(cosines)};
}

}  // namespace

std::vector<TimedSpeakerSegment> OfflineReconstruction::reconstruct(
    const SegmentationOutput& segmentation, const std::vector<std::vector<std::int64_t>>& assignments,
    const std::vector<std::vector<double>>& centroids, const Reembed& reembed) const {
    const double delta = segmentation.frameDuration;
    if (segmentation.numChunks <= 0 || segmentation.numFrames <= 0 || !(delta > 0))
        return {};
    const std::int64_t k = static_cast<std::int64_t>(centroids.size());
    const std::int64_t c = std::max<std::int64_t>(1, k);
    const auto offsetOf = [&](std::int64_t chunk) {
        return static_cast<std::size_t>(chunk) < segmentation.chunkOffsets.size()
                   ? segmentation.chunkOffsets[static_cast<std::size_t>(chunk)]
                   : static_cast<double>(chunk) * config_.segmentation.windowDurationSeconds;
    };
    double length = 0;
    for (std::int64_t chunk = 0; chunk < segmentation.numChunks; ++chunk) {
        const double end = offsetOf(chunk) + delta * static_cast<double>(segmentation.numFrames);
        // A chunk end that is not a number spoils the length instead of being passed over.
        length = std::isnan(end) ? end : std::max(length, end);
        if (std::isnan(length))
            break;
    }
    const double gridFrames = std::ceil(length / delta);
    if (!(gridFrames <= kReconstructionFrameLimit)) {
        logger_.error("Reconstruction: a recording of {} s at {} s a frame does not fit a frame grid; no segments",
                      length, delta);
        return {};
    }
    const std::int64_t t = std::max<std::int64_t>(1, static_cast<std::int64_t>(gridFrames));
    const auto cell = [c](std::int64_t g, std::int64_t cluster) { return static_cast<std::size_t>(g * c + cluster); };

    std::vector<double> activity(static_cast<std::size_t>(t), 0.0);
    std::vector<std::int64_t> contributions(static_cast<std::size_t>(t), 0);
    std::vector<double> activation(static_cast<std::size_t>(t * c), 0.0);
    std::vector<std::int64_t> activationCount(static_cast<std::size_t>(t * c), 0);
    std::vector<double> votes(static_cast<std::size_t>(c));
    const std::int64_t chunks = std::min<std::int64_t>(segmentation.numChunks,
                                                       static_cast<std::int64_t>(segmentation.speakerWeights.size()));
    static const std::vector<std::int64_t> noAssignments;
    for (std::int64_t chunk = 0; chunk < chunks; ++chunk) {
        const auto& weights = segmentation.speakerWeights[static_cast<std::size_t>(chunk)];
        if (weights.empty())
            continue;
        const auto& row = static_cast<std::size_t>(chunk) < assignments.size()
                              ? assignments[static_cast<std::size_t>(chunk)]
                              : noAssignments;
        const double offset = offsetOf(chunk);
        for (std::size_t f = 0; f < weights.size(); ++f) {
            const double position = std::round((offset + delta * static_cast<double>(f)) / delta);
            const std::int64_t g = static_cast<std::int64_t>(std::clamp(position, 0.0, static_cast<double>(t - 1)));
            std::fill(votes.begin(), votes.end(), 0.0);
            double sum = 0;
            const auto& frame = weights[f];
            for (std::size_t s = 0; s < frame.size(); ++s) {
                sum += frame[s];
                // Speakers without a cluster (-2) or a row entry vote for nothing.
                if (s < row.size() && row[s] >= 0 && row[s] < c)
                    votes[static_cast<std::size_t>(row[s])] =
                        std::max(votes[static_cast<std::size_t>(row[s])], static_cast<double>(frame[s]));
            }
            activity[static_cast<std::size_t>(g)] += sum;
            ++contributions[static_cast<std::size_t>(g)];
            for (std::int64_t cluster = 0; cluster < c; ++cluster) {
                if (votes[static_cast<std::size_t>(cluster)] > 0) {
                    activation[cell(g, cluster)] += votes[static_cast<std::size_t>(cluster)];
                    ++activationCount[cell(g, cluster)];
                }
            }
        }
    }

    std::vector<std::int64_t> speakerCount(static_cast<std::size_t>(t), 0);
    std::map<std::int64_t, std::int64_t> histogram;
    const std::int64_t maxCount = std::min(segmentation.numSpeakers, c);
    for (std::int64_t g = 0; g < t; ++g) {
        if (contributions[static_cast<std::size_t>(g)] == 0)
            continue;
        const double mean = activity[static_cast<std::size_t>(g)] / static_cast<double>(contributions[static_cast<std::size_t>(g)]);
        const auto count = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::nearbyint(mean)), 0,
                                                    std::max<std::int64_t>(maxCount, 0));
        speakerCount[static_cast<std::size_t>(g)] = count;
        ++histogram[count];
    }
    if (!histogram.empty()) {
        std::string text;
        for (const auto& [count, frames] : histogram)
            text += fmt::format("{}{}:{}", text.empty() ? "" : ", ", count, frames);
        logger_.debug("Speaker-count histogram {}", text);
    }

    std::vector<std::vector<std::int64_t>> frameClusters(static_cast<std::size_t>(t));
    std::vector<std::int64_t> order(static_cast<std::size_t>(c));
    for (std::int64_t g = 0; g < t; ++g) {
        const std::int64_t count = speakerCount[static_cast<std::size_t>(g)];
        if (count <= 0)
            continue;
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::int64_t a, std::int64_t b) {
            return activation[cell(g, a)] > activation[cell(g, b)];
        });
        frameClusters[static_cast<std::size_t>(g)].assign(order.begin(), order.begin() + std::min(c, count));
    }

    if (k > 0 && config_.zeroVoteReembed.enabled && reembed) {
        const auto zeroVote = [&](std::int64_t g) {
            if (speakerCount[static_cast<std::size_t>(g)] != 1)
                return false;
            for (std::int64_t cluster = 0; cluster < c; ++cluster) {
                if (activation[cell(g, cluster)] != 0)
                    return false;
            }
            return true;
        };
        std::vector<std::pair<std::int64_t, std::int64_t>> runs;
        for (std::int64_t g = 0; g < t;) {
            if (!zeroVote(g)) {
                ++g;
                continue;
            }
            const std::int64_t start = g;
            while (g < t && zeroVote(g))
                ++g;
            if (static_cast<double>(g - start) * delta >= config_.zeroVoteReembed.minDurationSeconds)
                runs.emplace_back(start, g);
        }
        for (const auto& [start, end] : runs) {
            const double from = static_cast<double>(start) * delta, to = static_cast<double>(end) * delta;
            const auto embedding = reembed(from, to);
            const auto best = embedding ? reconstructionClosestCentroid(*embedding, centroids) : std::nullopt;
            if (!best) {
                logger_.warning("Zero-vote re-embed [{:.2f}s–{:.2f}s]: embedding failed; keeping tie-break assignment",
                                from, to);
                continue;
            }
            for (std::int64_t g = start; g < end; ++g)
                frameClusters[static_cast<std::size_t>(g)] = {static_cast<std::int64_t>(best->first)};
            std::string cosines;
            for (const double cosine : best->second)
                cosines += fmt::format("{}{:.3f}", cosines.empty() ? "" : ", ", cosine);
            logger_.info("Zero-vote re-embed [{:.2f}s–{:.2f}s]: assigned S{} (cosines [{}])", from, to,
                         best->first + 1, cosines);
        }
    }

    std::vector<TimedSpeakerSegment> segments;
    std::map<std::int64_t, Accumulator> open;
    const auto average = [&](std::int64_t g, std::int64_t cluster) {
        const auto count = activationCount[cell(g, cluster)];
        return count > 0 ? activation[cell(g, cluster)] / static_cast<double>(count) : 0.0;
    };
    const auto close = [&](std::int64_t cluster, const Accumulator& a, double end) {
        if (a.start < end)
            segments.push_back(reconstructionSegment(cluster, centroids, a.start, end,
                                                     a.scoreSum / static_cast<double>(a.frameCount)));
    };
    for (std::int64_t g = 0; g < t; ++g) {
        const double time = static_cast<double>(g) * delta;
        const auto& active = frameClusters[static_cast<std::size_t>(g)];
        for (auto it = open.begin(); it != open.end();) {
            if (std::find(active.begin(), active.end(), it->first) == active.end()) {
                close(it->first, it->second, time);
                it = open.erase(it);
            } else {
                ++it;
            }
        }
        for (const std::int64_t cluster : active) {
            auto [it, opened] = open.try_emplace(cluster, Accumulator{time, time + delta, average(g, cluster), 1});
            if (!opened) {
                it->second.end = time + delta;
                it->second.scoreSum += average(g, cluster);
                ++it->second.frameCount;
            }
        }
    }
    for (const auto& [cluster, a] : open)
        close(cluster, a, a.end);

    const auto byStart = [](const TimedSpeakerSegment& a, const TimedSpeakerSegment& b) {
        return a.startTimeSeconds < b.startTimeSeconds;
    };
    std::stable_sort(segments.begin(), segments.end(), byStart);
    const double gap = std::max(config_.postProcessing.minGapDurationSeconds, config_.segmentation.minDurationOff);
    std::vector<TimedSpeakerSegment> merged;
    for (auto& next : segments) {
        if (!merged.empty()) {
            auto& current = merged.back();
            if (current.speakerId == next.speakerId &&
                static_cast<double>(next.startTimeSeconds) - static_cast<double>(current.endTimeSeconds) <= gap) {
                const double a = current.durationSeconds(), b = next.durationSeconds();
                const double quality = a + b > 0 ? (current.qualityScore * a + next.qualityScore * b) / (a + b)
                                                 : (current.qualityScore + next.qualityScore) / 2.0;
                current = TimedSpeakerSegment::make(current.speakerId, current.embedding, current.startTimeSeconds,
                                                    std::max(current.endTimeSeconds, next.endTimeSeconds),
                                                    static_cast<float>(std::clamp(quality, 0.0, 1.0)));
                continue;
            }
        }
        merged.push_back(std::move(next));
    }

    std::stable_sort(merged.begin(), merged.end(), byStart);
    const float shortest = std::max(static_cast<float>(config_.embedding.minSegmentDurationSeconds),
                                    static_cast<float>(config_.segmentation.minDurationOn));
    std::vector<TimedSpeakerSegment> kept;
    for (auto& segment : merged) {
        if (segment.endTimeSeconds - segment.startTimeSeconds >= shortest)
            kept.push_back(std::move(segment));
    }
    if (!config_.postProcessing.exclusiveSegments)
        return kept;
    std::vector<TimedSpeakerSegment> exclusive;
    const float minimum = static_cast<float>(config_.embedding.minSegmentDurationSeconds);
    for (const auto& segment : kept) {
        const float start = exclusive.empty() ? segment.startTimeSeconds
                                              : std::max(segment.startTimeSeconds, exclusive.back().endTimeSeconds);
        if (!(segment.endTimeSeconds > start) || segment.endTimeSeconds - start < minimum)
            continue;
        const float old = segment.endTimeSeconds - segment.startTimeSeconds;
        const float factor = old > 0 ? (segment.endTimeSeconds - start) / old : 1.0f;
        exclusive.push_back(TimedSpeakerSegment::make(segment.speakerId, segment.embedding, start,
                                                      segment.endTimeSeconds,
                                                      std::clamp(segment.qualityScore * factor, 0.0f, 1.0f)));
    }
    return exclusive;
}

std::map<std::string, std::vector<float>> OfflineReconstruction::speakerDatabase(
    const std::vector<TimedSpeakerSegment>& segments) {
    std::map<std::string, std::vector<float>> sums;
    std::map<std::string, std::int64_t> counts;
    for (const auto& segment : segments) {
        auto& sum = sums[segment.speakerId];
        if (sum.size() < segment.embedding.size())
            sum.resize(segment.embedding.size(), 0.0f);
        for (std::size_t i = 0; i < segment.embedding.size(); ++i)
            sum[i] += segment.embedding[i];
        ++counts[segment.speakerId];
    }
    for (auto& [speaker, sum] : sums) {
        for (float& value : sum)
            value /= static_cast<float>(counts[speaker]);
    }
    return sums;
}

}  // namespace korvane::speech
