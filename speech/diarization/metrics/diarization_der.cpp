#include "speech/diarization/metrics/diarization_der.h"

#include <algorithm>
#include <cmath>

#include "speech/diarization/metrics/optimal_assignment.h"

namespace korvane::speech {

namespace {

Unexpected<Error> derRefusal(std::string message) {
    return fail("der.invalid-input", std::move(message));
}

// Labels in order of first appearance.
std::vector<std::string> derSpeakers(const std::vector<DERSpeakerSegment>& segments,
                                     std::map<std::string, std::size_t>& index) {
    std::vector<std::string> labels;
    for (const auto& segment : segments) {
        if (index.emplace(segment.speaker, labels.size()).second)
            labels.push_back(segment.speaker);
    }
    return labels;
}

// Frames of each speaker, one byte per frame.
std::vector<std::vector<std::uint8_t>> derGrid(const std::vector<DERSpeakerSegment>& segments,
                                               const std::map<std::string, std::size_t>& index,
                                               std::size_t speakers, std::int64_t frames,
                                               double step) {
    std::vector<std::vector<std::uint8_t>> grid(
        speakers, std::vector<std::uint8_t>(static_cast<std::size_t>(frames), 0));
    for (const auto& segment : segments) {
        if (!(segment.start < segment.end))
            continue;
        const double first = std::max(0.0, std::ceil(segment.start / step - 0.5));
        const double last = std::min(static_cast<double>(frames), std::ceil(segment.end / step - 0.5));
        auto& row = grid[index.at(segment.speaker)];
        for (auto f = static_cast<std::int64_t>(first); f < static_cast<std::int64_t>(last); ++f)
            row[static_cast<std::size_t>(f)] = 1;
    }
    return grid;
}

}  // namespace

std::vector<bool> DiarizationDER::scoredFrameMask(const std::vector<DERSpeakerSegment>& reference,
                                                  std::int64_t frameCount, double frameStep,
                                                  double collar) {
    std::vector<bool> scored(static_cast<std::size_t>(std::max<std::int64_t>(frameCount, 0)), true);
    if (!(collar > 0))
        return scored;
    const double half = collar / 2;
    for (const auto& segment : reference) {
        if (!(segment.start < segment.end))
            continue;
        for (const double boundary : {segment.start, segment.end}) {
            const double first = std::max(0.0, std::floor((boundary - half) / frameStep));
            const double last =
                std::min(static_cast<double>(frameCount), std::ceil((boundary + half) / frameStep));
            for (auto f = static_cast<std::int64_t>(first); f < static_cast<std::int64_t>(last); ++f)
                scored[static_cast<std::size_t>(f)] = false;
        }
    }
    return scored;
}

Result<DERResult> DiarizationDER::compute(const std::vector<DERSpeakerSegment>& reference,
                                          const std::vector<DERSpeakerSegment>& hypothesis,
                                          double frameStep, double collar) {
    if (!(frameStep > 0) || !std::isfinite(frameStep))
        return derRefusal("The frame step must be a number above 0.");
    if (!(collar >= 0) || !std::isfinite(collar))
        return derRefusal("The collar must be a number of at least 0.");
    std::map<std::string, std::size_t> refIndex, hypIndex;
    const auto refLabels = derSpeakers(reference, refIndex);
    const auto hypLabels = derSpeakers(hypothesis, hypIndex);
    double latestEnd = 0;
    for (const auto* list : {&reference, &hypothesis}) {
        for (const auto& segment : *list) {
            if (std::isinf(segment.end))
                return derRefusal("A segment ends at an infinite time.");
            if (!std::isnan(segment.end))
                latestEnd = std::max(latestEnd, segment.end);
        }
    }
    if (refLabels.empty() && hypLabels.empty())
        return DERResult{};
    const double frameSpan = std::ceil(latestEnd / frameStep) + 1;
    const double cells = frameSpan * static_cast<double>(refLabels.size() + hypLabels.size());
    if (!(frameSpan <= static_cast<double>(maxFrames)) || cells > 1e9)
        return derRefusal("The segments span more frames than the error rate is computed over.");
    const auto frames = static_cast<std::int64_t>(frameSpan);

    const auto ref = derGrid(reference, refIndex, refLabels.size(), frames, frameStep);
    const auto hyp = derGrid(hypothesis, hypIndex, hypLabels.size(), frames, frameStep);

    // The mapping maximises the frames a hypothesis speaker shares with its reference speaker.
    std::vector<std::vector<std::int64_t>> overlap(hypLabels.size(),
                                                   std::vector<std::int64_t>(refLabels.size(), 0));
    std::int64_t most = 0;
    for (std::size_t h = 0; h < hypLabels.size(); ++h) {
        for (std::size_t r = 0; r < refLabels.size(); ++r) {
            std::int64_t shared = 0;
            for (std::int64_t f = 0; f < frames; ++f)
                shared += hyp[h][static_cast<std::size_t>(f)] & ref[r][static_cast<std::size_t>(f)];
            overlap[h][r] = shared;
            most = std::max(most, shared);
        }
    }
    const std::size_t n = std::max(hypLabels.size(), refLabels.size());
    std::vector<std::int64_t> costs(n * n, most);
    for (std::size_t h = 0; h < hypLabels.size(); ++h) {
        for (std::size_t r = 0; r < refLabels.size(); ++r)
            costs[h * n + r] = most - overlap[h][r];
    }
    const auto assignment = hungarianAssignment(costs, n);
    std::vector<std::int64_t> mapped(hypLabels.size(), -1);
    DERResult result;
    for (std::size_t h = 0; h < hypLabels.size(); ++h) {
        const std::int64_t r = assignment[h];
        if (r >= 0 && static_cast<std::size_t>(r) < refLabels.size() &&
            overlap[h][static_cast<std::size_t>(r)] > 0) {
            mapped[h] = r;
            result.mapping[hypLabels[h]] = refLabels[static_cast<std::size_t>(r)];
        }
    }

    const auto scored = scoredFrameMask(reference, frames, frameStep, collar);
    std::int64_t missFrames = 0, falseAlarmFrames = 0, confusionFrames = 0, referenceFrames = 0;
    for (std::int64_t f = 0; f < frames; ++f) {
        const auto frame = static_cast<std::size_t>(f);
        if (!scored[frame])
            continue;
        std::int64_t activeRef = 0, activeHyp = 0, correct = 0;
        for (const auto& row : ref)
            activeRef += row[frame];
        for (std::size_t h = 0; h < hyp.size(); ++h) {
            if (!hyp[h][frame])
                continue;
            ++activeHyp;
            if (mapped[h] >= 0 && ref[static_cast<std::size_t>(mapped[h])][frame])
                ++correct;
        }
        missFrames += std::max<std::int64_t>(0, activeRef - activeHyp);
        falseAlarmFrames += std::max<std::int64_t>(0, activeHyp - activeRef);
        confusionFrames += std::min(activeRef, activeHyp) - correct;
        referenceFrames += activeRef;
    }
    result.miss = static_cast<double>(missFrames) * frameStep;
    result.falseAlarm = static_cast<double>(falseAlarmFrames) * frameStep;
    result.confusion = static_cast<double>(confusionFrames) * frameStep;
    result.totalRefSpeech = static_cast<double>(referenceFrames) * frameStep;
    if (result.totalRefSpeech > 0)
        result.der = (result.confusion + (result.falseAlarm + result.miss)) / result.totalRefSpeech;
    return result;
}

}  // namespace korvane::speech
