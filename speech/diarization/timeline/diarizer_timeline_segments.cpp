// Segment building of the diarizer timeline: per speaker slot a state machine with two
// thresholds (a run opens on a value strictly above the onset and lasts while values stay at
// least the offset), pads before and after every run, a shortest run and a longest gap across
// which two runs join into one segment. The state of each slot survives from one finalized block
// to the next in its scratch; a tentative pass works on a copy and reports what is still open.

#include <limits>

#include "speech/diarization/timeline/diarizer_timeline.h"

namespace korvane::speech {

namespace {

// Frame sums saturate instead of wrapping: pads and minimums are not validated.
std::int64_t frameSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return sum;
}

std::int64_t frameDifference(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    return difference;
}

}  // namespace

void DiarizerTimeline::closeSpanLocked(std::int64_t slot, std::int64_t startFrame,
                                       std::int64_t endFrame, bool isFinalized,
                                       float activitySum, std::int64_t activeFrameCount,
                                       Emitted& emitted) {
    const float activity =
        activeFrameCount >= 1 ? activitySum / static_cast<float>(activeFrameCount) : 0.0f;
    const DiarizerSegment segment = DiarizerSegment::make(
        slot, startFrame, endFrame, isFinalized, config_.frameDurationSeconds, activity);
    if (config_.storeSegments) {
        auto& speaker = speakers_[slot];
        if (!speaker)
            speaker = std::make_shared<DiarizerSpeaker>(Uuid::random(), slot);
        speaker->append(segment);
    }
    (isFinalized ? emitted.finalized : emitted.tentative).push_back(segment);
}

void DiarizerTimeline::rebuildSegmentsLocked(std::span<const float> block, bool finalizedPass,
                                             bool reportOpenRuns, Emitted& emitted) {
    if (block.empty() && !reportOpenRuns)
        return;
    const DiarizerTimelineConfig& c = config_;
    const std::int64_t n = c.numSpeakers;
    const auto frames = static_cast<std::int64_t>(block.size()) / n;
    const std::int64_t c0 = finalizedCursorFrame_;
    const std::int64_t blockEnd = frameSum(c0, frames);
    const std::int64_t pads = frameSum(c.onsetPadFrames, c.offsetPadFrames);
    // A span from a start to a padded end qualifies when end >= start + k: for one run, at least
    // minFramesOn active frames.
    const std::int64_t k = frameSum(pads, c.minFramesOn);
    // A pending segment ending at or after the cutoff may still be joined by the next block.
    const std::int64_t cutoff = frameDifference(frameDifference(blockEnd, c.minFramesOff), pads);

    for (std::int64_t s = 0; s < n; ++s) {
        DiarizerSegmentScratch sc = scratches_[static_cast<std::size_t>(s)];
        for (std::int64_t i = 0; i < frames; ++i) {
            const std::int64_t f = c0 + i;
            const float v = block[static_cast<std::size_t>(i * n + s)];
            if (sc.speaking) {
                if (v >= c.offsetThreshold) {
                    ++sc.unmergedActiveFrameCount;
                    sc.unmergedActivitySum += diarizerActivity(c.activityType, v);
                    continue;
                }
                // Below the offset (or NaN): the run ends on this frame, which is not part of it.
                const std::int64_t paddedEnd = frameSum(f, c.offsetPadFrames);
                if (paddedEnd >= frameSum(sc.unmergedStartFrame, k)) {
                    sc.activitySum += sc.unmergedActivitySum;
                    sc.activeFrameCount += sc.unmergedActiveFrameCount;
                    sc.endFrame = paddedEnd;
                    sc.hasSegment = true;
                } else {
                    // Too short: a pending segment the run had joined comes back as it was.
                    sc.hasSegment = sc.endFrame >= frameSum(sc.startFrame, k);
                }
                sc.speaking = false;
            } else if (v > c.onsetThreshold) {
                const std::int64_t runStart = frameDifference(f, c.onsetPadFrames);
                sc.unmergedStartFrame = runStart;
                sc.unmergedActivitySum = diarizerActivity(c.activityType, v);
                sc.unmergedActiveFrameCount = 1;
                sc.speaking = true;
                if (sc.hasSegment && frameSum(sc.endFrame, c.minFramesOff) >= runStart) {
                    // Joins the pending segment, which is open again.
                    sc.hasSegment = false;
                } else if (sc.hasSegment) {
                    closeSpanLocked(s, sc.startFrame, sc.endFrame, finalizedPass, sc.activitySum,
                                    sc.activeFrameCount, emitted);
                    sc.activitySum = 0;
                    sc.activeFrameCount = 0;
                    sc.startFrame = runStart;
                    sc.hasSegment = false;
                } else {
                    sc.startFrame = runStart;
                }
            }
        }
        if (finalizedPass) {
            if (sc.hasSegment && sc.endFrame < cutoff) {
                closeSpanLocked(s, sc.startFrame, sc.endFrame, true, sc.activitySum,
                                sc.activeFrameCount, emitted);
                sc.hasSegment = false;
                sc.activitySum = 0;
                sc.activeFrameCount = 0;
            }
            scratches_[static_cast<std::size_t>(s)] = sc;
            continue;
        }
        if (sc.hasSegment) {
            closeSpanLocked(s, sc.startFrame, sc.endFrame, false, sc.activitySum,
                            sc.activeFrameCount, emitted);
        }
        if (reportOpenRuns && sc.speaking) {
            const std::int64_t paddedBlockEnd = frameSum(blockEnd, c.offsetPadFrames);
            if (paddedBlockEnd < frameSum(sc.startFrame, k))
                continue;
            if (paddedBlockEnd >= frameSum(sc.unmergedStartFrame, k)) {
                closeSpanLocked(s, sc.startFrame, paddedBlockEnd, false,
                                sc.activitySum + sc.unmergedActivitySum,
                                sc.activeFrameCount + sc.unmergedActiveFrameCount, emitted);
            } else {
                // The open run is too short to count; only the segment it joined is reported.
                closeSpanLocked(s, sc.startFrame, sc.endFrame, false, sc.activitySum,
                                sc.activeFrameCount, emitted);
            }
        }
    }
}

}  // namespace korvane::speech
