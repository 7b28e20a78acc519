// Segment building: runs, thresholds, pads, minimum lengths, joinable gaps and what a step
// reports as finalized and as tentative.

#include <gtest/gtest.h>

#include <cmath>

#include "speech/diarization/timeline/diarizer_timeline.h"

namespace korvane::speech {
namespace {

struct SpanWant {
    std::int64_t start;
    std::int64_t end;
};

std::vector<SpanWant> spansOf(const std::vector<DiarizerSegment>& segments) {
    std::vector<SpanWant> spans;
    for (const auto& segment : segments)
        spans.push_back({segment.startFrame, segment.endFrame});
    return spans;
}

bool operator==(const SpanWant& a, const SpanWant& b) {
    return a.start == b.start && a.end == b.end;
}

void PrintTo(const SpanWant& span, std::ostream* out) {
    *out << span.start << ".." << span.end;
}

std::shared_ptr<DiarizerTimeline> oneSpeakerTimeline(DiarizerTimelineConfig::FrameSettings settings) {
    return DiarizerTimeline::create(DiarizerTimelineConfig::fromFrames(settings)).value();
}

TEST(DiarizerTimelineSegmentsTest, OneFinalizedBlockGivesTheseSegments) {
    struct Case {
        const char* name;
        DiarizerTimelineConfig::FrameSettings settings;
        std::vector<float> block;
        std::vector<SpanWant> finalized;
        float activity;
    };
    const Case cases[] = {
        {.name = "a run ends on the first frame below the offset",
         .settings = {},
         .block = {0.2f, 0.7f, 0.8f, 0.3f},
         .finalized = {{1, 3}},
         .activity = 0.75f},
        {.name = "pads widen the run",
         .settings = {.onsetPadFrames = 2, .offsetPadFrames = 1},
         .block = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0, 0, 0, 0, 0, 0, 0},
         .finalized = {{8, 16}},
         .activity = 0.9f},
        {.name = "a value equal to the onset opens nothing but keeps a run going",
         .settings = {},
         .block = {0.5f, 0.6f, 0.5f, 0.4f, 0.5f},
         .finalized = {{1, 3}},
         .activity = 0.55f},
        {.name = "NaN never opens a run and always ends one",
         .settings = {},
         .block = {NAN, 0.9f, NAN, 0.9f, 0.9f, 0.1f},
         .finalized = {{1, 2}, {3, 5}},
         .activity = 0.9f},
        {.name = "logits carry the mean logit",
         .settings = {.activityType = DiarizerActivityType::logits},
         .block = {0.2f, 0.7f, 0.8f, 0.3f},
         .finalized = {{1, 3}},
         .activity = (std::log(0.7f / 0.3f) + std::log(0.8f / 0.2f)) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto timeline = oneSpeakerTimeline(c.settings);
        auto update = timeline->addPredictions(c.block, {});
        ASSERT_TRUE(update);
        EXPECT_EQ(spansOf(update->finalizedSegments), c.finalized);
        EXPECT_TRUE(update->tentativeSegments.empty());
        ASSERT_FALSE(update->finalizedSegments.empty());
        EXPECT_NEAR(update->finalizedSegments.back().activity, c.activity, 1e-5f);
        EXPECT_TRUE(update->finalizedSegments.back().isFinalized);
        EXPECT_EQ(spansOf(timeline->speakers().at(0)->finalizedSegments()), c.finalized);
    }
}

TEST(DiarizerTimelineSegmentsTest, APendingSegmentIsTentativeUntilNoRunCanJoinIt) {
    auto timeline = oneSpeakerTimeline({.minFramesOff = 2});
    auto first = timeline->addPredictions({0.2f, 0.7f, 0.8f, 0.3f}, {});
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->finalizedSegments.empty());
    EXPECT_EQ(spansOf(first->tentativeSegments), (std::vector<SpanWant>{{1, 3}}));
    EXPECT_FALSE(first->tentativeSegments[0].isFinalized);

    // 3 + 2 >= 4: the run on frame 4 joins the segment that began on frame 1.
    auto second = timeline->addPredictions({0.9f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {});
    ASSERT_TRUE(second);
    EXPECT_EQ(spansOf(second->finalizedSegments), (std::vector<SpanWant>{{1, 5}}));
    EXPECT_NEAR(second->finalizedSegments[0].activity, 0.8f, 1e-6f);
    EXPECT_EQ(timeline->speakers().at(0)->tentativeSegmentCount(), 0u);
}

TEST(DiarizerTimelineSegmentsTest, ARunShorterThanTheMinimumLeavesTheEarlierSegmentAsItWas) {
    auto timeline = oneSpeakerTimeline({.minFramesOn = 3, .minFramesOff = 3});
    // Frames 0-2 make a segment; frames 4-5 make a run of two that joins it and is dropped.
    auto update = timeline->addPredictions({0.9f, 0.9f, 0.9f, 0, 0.9f, 0.9f, 0, 0, 0, 0, 0, 0}, {});
    ASSERT_TRUE(update);
    EXPECT_EQ(spansOf(update->finalizedSegments), (std::vector<SpanWant>{{0, 3}}));
    EXPECT_NEAR(update->finalizedSegments[0].activity, 0.9f, 1e-6f);
}

TEST(DiarizerTimelineSegmentsTest, AnOpenRunIsReportedTentativelyWhenLongEnough) {
    auto timeline = oneSpeakerTimeline({.offsetPadFrames = 1, .minFramesOn = 2});
    // Tentative block frames 4-7; the run opens on frame 5 and is still open at the end (8).
    auto update = timeline->addPredictions({0, 0, 0, 0}, {0, 0.9f, 0.9f, 0.9f});
    ASSERT_TRUE(update);
    EXPECT_EQ(spansOf(update->tentativeSegments), (std::vector<SpanWant>{{5, 9}}));
    EXPECT_NEAR(update->tentativeSegments[0].activity, 0.9f, 1e-6f);

    // Opened on frame 7: the padded end 9 is below 7 + k = 10, so nothing is reported.
    auto shortRun = timeline->addPredictions({}, {0, 0, 0, 0.9f});
    ASSERT_TRUE(shortRun);
    EXPECT_TRUE(shortRun->tentativeSegments.empty());
    EXPECT_EQ(timeline->speakers().at(0)->tentativeSegmentCount(), 0u);
}

TEST(DiarizerTimelineSegmentsTest, WithoutStoringSegmentsOnlyUpdatesCarryThem) {
    auto timeline = oneSpeakerTimeline({.storeSegments = false});
    auto update = timeline->addPredictions({0.9f, 0.9f, 0.1f}, {});
    ASSERT_TRUE(update);
    EXPECT_EQ(update->finalizedSegments.size(), 1u);
    EXPECT_TRUE(timeline->speakers().empty());
}

TEST(DiarizerTimelineSegmentsTest, OutputListsAreGroupedBySlotWhateverTheTimes) {
    auto timeline = DiarizerTimeline::create(DiarizerTimelineConfig::withSpeakers(2, 0.08f)).value();
    // Slot 1 speaks on frames 0-1, slot 0 on frames 3-4.
    auto update = timeline->addPredictions({0, 0.9f, 0, 0.9f, 0, 0, 0.9f, 0, 0.9f, 0, 0, 0}, {});
    ASSERT_TRUE(update);
    ASSERT_EQ(update->finalizedSegments.size(), 2u);
    EXPECT_EQ(update->finalizedSegments[0].speakerIndex, 0);
    EXPECT_EQ(update->finalizedSegments[0].startFrame, 3);
    EXPECT_EQ(update->finalizedSegments[1].speakerIndex, 1);
    EXPECT_EQ(update->finalizedSegments[1].startFrame, 0);
}

}  // namespace
}  // namespace korvane::speech
