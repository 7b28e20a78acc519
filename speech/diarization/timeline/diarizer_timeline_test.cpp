// The timeline's steps, stored predictions and look-ups, finalizing, resets, snapshots and the
// speakers of its slots.

#include "speech/diarization/timeline/diarizer_timeline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "speech/diarization/timeline/diarizer_timeline_error.h"

namespace korvane::speech {
namespace {

std::shared_ptr<DiarizerTimeline> makeTimeline(std::int64_t speakers,
                                               std::optional<std::int64_t> maxStored = {}) {
    auto config = DiarizerTimelineConfig::withSpeakers(speakers, 0.08f);
    config.maxStoredFrames = maxStored;
    return DiarizerTimeline::create(config).value();
}

std::vector<float> ramp(std::size_t count, float from = 0) {
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = from + static_cast<float>(i);
    return values;
}

TEST(DiarizerTimelineTest, ATimelineNeedsASpeakerSlot) {
    auto refused = DiarizerTimeline::create(DiarizerTimelineConfig::withSpeakers(0, 0.08f));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(DiarizerTimelineError::matches(refused.error(),
                                               DiarizerTimelineError::Kind::invalidConfiguration));
}

TEST(DiarizerTimelineTest, AMisalignedBlockIsRefusedAndChangesNothing) {
    auto timeline = makeTimeline(2);
    ASSERT_TRUE(timeline->addPredictions({0.9f, 0.9f}, {0.9f, 0.9f}));
    const auto before = timeline->snapshot();

    auto refused = timeline->addPredictions({0.1f, 0.2f, 0.3f}, {});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message,
              "The number of finalized predictions (3) isn't a multiple of the speaker count (2).");
    auto tentative = timeline->addPredictions({}, {0.1f});
    ASSERT_FALSE(tentative);
    EXPECT_TRUE(DiarizerTimelineError::matches(
        tentative.error(), DiarizerTimelineError::Kind::misalignedTentativePredictions));

    // A chunk that claims more frames than its block holds would misplace every later row.
    auto claimed = timeline->addChunk(DiarizerChunkResult::make(1, {0.1f, 0.2f}, 5, {}, 0));
    ASSERT_FALSE(claimed);
    EXPECT_TRUE(DiarizerTimelineError::matches(claimed.error(),
                                               DiarizerTimelineError::Kind::frameCountMismatch));

    EXPECT_EQ(timeline->finalizedPredictions(), before.finalizedPredictions);
    EXPECT_EQ(timeline->tentativePredictions(), before.tentativePredictions);
    EXPECT_EQ(timeline->numFinalizedFrames(), 1);
    EXPECT_EQ(timeline->speakers().at(0)->tentativeSegmentCount(), 1u);
}

TEST(DiarizerTimelineTest, StepsAdvanceTheCursorByTheirFinalizedRows) {
    auto timeline = makeTimeline(2);
    ASSERT_TRUE(timeline->addPredictions(std::vector<float>(20, 0), {}));
    auto update = timeline->addPredictions(std::vector<float>(12, 0), std::vector<float>(8, 0));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->chunkResult.startFrame, 10);
    EXPECT_EQ(update->chunkResult.finalizedFrameCount, 6);
    EXPECT_EQ(timeline->numFinalizedFrames(), 16);
    EXPECT_EQ(timeline->numTentativeFrames(), 4);
    EXPECT_EQ(timeline->numFrames(), 20);
    EXPECT_FLOAT_EQ(timeline->durationSeconds(), 20 * 0.08f);
}

TEST(DiarizerTimelineTest, StoredRowsAreTheMostRecentOnesUpToTheLimit) {
    auto timeline = makeTimeline(2, 8);
    ASSERT_TRUE(timeline->addPredictions(ramp(32), ramp(4, 100)));
    EXPECT_EQ(timeline->finalizedPredictions(), ramp(16, 16));
    EXPECT_TRUE(std::isnan(timeline->finalizedPrediction(0, 7)));
    EXPECT_EQ(timeline->finalizedPrediction(0, 8), 16.0f);
    EXPECT_EQ(timeline->finalizedPrediction(1, 15), 31.0f);
    EXPECT_TRUE(std::isnan(timeline->finalizedPrediction(0, 16)));
    EXPECT_TRUE(std::isnan(timeline->finalizedPrediction(2, 8)));
    EXPECT_TRUE(std::isnan(timeline->finalizedPrediction(0, std::numeric_limits<std::int64_t>::min())));
    EXPECT_EQ(timeline->tentativePrediction(1, 16), 101.0f);
    EXPECT_EQ(timeline->tentativePrediction(1, 17), 103.0f);
    EXPECT_TRUE(std::isnan(timeline->tentativePrediction(0, 15)));
    EXPECT_TRUE(std::isnan(timeline->tentativePrediction(0, 18)));
    EXPECT_TRUE(std::isnan(timeline->tentativePrediction(-1, 16)));

    auto nothingKept = makeTimeline(2, 0);
    ASSERT_TRUE(nothingKept->addPredictions(ramp(32), {}));
    EXPECT_TRUE(nothingKept->finalizedPredictions().empty());
    EXPECT_TRUE(std::isnan(nothingKept->finalizedPrediction(0, 15)));
}

TEST(DiarizerTimelineTest, FinalizingTurnsTheTentativeBlockFinal) {
    auto timeline = makeTimeline(1);
    ASSERT_TRUE(timeline->addPredictions({0, 0}, {0.9f, 0.9f, 0.9f, 0.9f}));
    ASSERT_EQ(timeline->speakers().at(0)->tentativeSegmentCount(), 1u);
    timeline->finalize();
    EXPECT_EQ(timeline->numFinalizedFrames(), 6);
    EXPECT_EQ(timeline->numTentativeFrames(), 0);
    const auto speaker = timeline->speakers().at(0);
    EXPECT_EQ(speaker->tentativeSegmentCount(), 0u);
    ASSERT_EQ(speaker->finalizedSegmentCount(), 1u);
    EXPECT_EQ(speaker->finalizedSegments()[0].startFrame, 2);
    EXPECT_EQ(timeline->finalizedPrediction(0, 5), 0.9f);
}

TEST(DiarizerTimelineTest, ASlotIsTheGivenOneOrTheLowestFree) {
    auto timeline = makeTimeline(4);
    ASSERT_TRUE(timeline->addSpeaker("A", 0));
    ASSERT_TRUE(timeline->addSpeaker("C", 2));
    const auto free = timeline->addSpeaker("B", std::nullopt);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->index(), 1);
    ASSERT_TRUE(timeline->addSpeaker(std::nullopt, std::nullopt));
    EXPECT_EQ(timeline->addSpeaker("E", std::nullopt), nullptr);
    EXPECT_EQ(timeline->addSpeaker("E", 4), nullptr);
    EXPECT_EQ(timeline->addSpeaker("E", -1), nullptr);
    // A taken slot is renamed in place.
    EXPECT_EQ(timeline->addSpeaker(std::nullopt, 0), timeline->speakers().at(0));
    EXPECT_EQ(timeline->speakers().at(0)->name(), std::nullopt);
}

TEST(DiarizerTimelineTest, ResetsKeepTheChosenSpeakersEmpty) {
    auto timeline = makeTimeline(2);
    const auto named = timeline->addSpeaker("Ann", 0);
    ASSERT_TRUE(timeline->addPredictions({0.9f, 0.9f, 0.1f, 0.1f}, {}));
    timeline->reset(true);
    EXPECT_EQ(timeline->numFinalizedFrames(), 0);
    EXPECT_EQ(timeline->speakers().at(0), named);
    EXPECT_EQ(named->name(), "Ann");
    EXPECT_FALSE(named->hasSegments());
    EXPECT_EQ(timeline->speakers().size(), 2u);

    ASSERT_TRUE(timeline->addPredictions({0.9f, 0.9f, 0.1f, 0.1f}, {}));
    timeline->reset(DiarizerKeptOnReset::namedSpeakers);
    EXPECT_EQ(timeline->speakers().size(), 1u);
    EXPECT_FALSE(timeline->hasSegments());
    timeline->reset(false);
    EXPECT_TRUE(timeline->speakers().empty());
}

TEST(DiarizerTimelineTest, RestoreUndoesAddedSpeakersAndNamesUnlessPreserved) {
    for (const bool preservingNames : {false, true}) {
        SCOPED_TRACE(preservingNames);
        auto timeline = makeTimeline(3);
        const auto first = timeline->addSpeaker("Old", 0);
        ASSERT_TRUE(timeline->addPredictions({0.9f, 0, 0, 0.1f, 0, 0}, {}));
        const auto saved = timeline->snapshot();

        const auto added = timeline->addSpeaker("New", 1);
        first->rename("Renamed");
        ASSERT_TRUE(timeline->addPredictions({0.9f, 0, 0}, {}));
        ASSERT_TRUE(timeline->restore(saved, preservingNames));

        EXPECT_EQ(timeline->numFinalizedFrames(), 2);
        EXPECT_EQ(first->finalizedSegments(), saved.speakers.at(0).finalizedSegments);
        EXPECT_EQ(first->name(), preservingNames ? "Renamed" : "Old");
        EXPECT_EQ(timeline->speakers().contains(1), preservingNames);
        EXPECT_EQ(added->name(), "New");
    }
}

TEST(DiarizerTimelineTest, ARebuiltTimelineTakesTheSnapshotsSpeakersOnlyWhenStoringSegments) {
    auto timeline = makeTimeline(1);
    ASSERT_TRUE(timeline->addSpeaker("Ann", 0));
    ASSERT_TRUE(timeline->addPredictions({0.9f, 0.9f}, {0.9f}));
    const auto saved = timeline->snapshot();

    auto rebuilt = DiarizerTimeline::create(DiarizerConfiguredTimelineSnapshot{
        DiarizerTimelineConfig::withSpeakers(1, 0.08f), saved});
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ((*rebuilt)->speakers().at(0)->name(), "Ann");
    EXPECT_NE((*rebuilt)->speakers().at(0)->id(), timeline->speakers().at(0)->id());

    auto config = DiarizerTimelineConfig::withSpeakers(1, 0.08f);
    config.storeSegments = false;
    auto bare = DiarizerTimeline::create(config, saved);
    ASSERT_TRUE(bare);
    EXPECT_TRUE((*bare)->speakers().empty());
    EXPECT_EQ((*bare)->numFinalizedFrames(), 2);
    EXPECT_EQ((*bare)->tentativePredictions(), saved.tentativePredictions);
    EXPECT_EQ((*bare)->snapshot().scratches, saved.scratches);

    auto otherCount = DiarizerTimeline::create(DiarizerTimelineConfig::withSpeakers(2, 0.08f), saved);
    ASSERT_FALSE(otherCount);
    EXPECT_TRUE(DiarizerTimelineError::matches(otherCount.error(),
                                               DiarizerTimelineError::Kind::invalidSnapshot));
}

TEST(DiarizerTimelineTest, ReplacingPredictionsBuildsTheWholeStreamAtOnce) {
    auto timeline = makeTimeline(1);
    ASSERT_TRUE(timeline->addSpeaker("Ann", 0));
    auto update = timeline->replacePredictions({0.9f, 0.9f, 0.1f, 0.1f}, {0.9f, 0.9f}, false, true);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->finalizedSegments.size(), 1u);
    EXPECT_EQ(update->tentativeSegments.size(), 1u);
    EXPECT_EQ(update->chunkResult.startFrame, 0);
    EXPECT_EQ(update->chunkResult.tentativeFrameCount, 2);
    EXPECT_EQ(timeline->numFinalizedFrames(), 6);
    const auto speaker = timeline->speakers().at(0);
    EXPECT_EQ(speaker->name(), std::nullopt);
    EXPECT_EQ(speaker->finalizedSegmentCount(), 2u);

    auto offline = DiarizerTimeline::create(DiarizerTimelineConfig::withSpeakers(1, 0.08f),
                                            {0.9f, 0.1f}, {}, true);
    ASSERT_TRUE(offline);
    EXPECT_EQ((*offline)->speakers().at(0)->finalizedSegmentCount(), 1u);
    EXPECT_FALSE(DiarizerTimeline::create(DiarizerTimelineConfig::withSpeakers(2, 0.08f), {0.9f},
                                          {}, true));
}

TEST(DiarizerTimelineTest, AnInsertedSpeakerCanTakeOverTheRunInProgress) {
    auto timeline = makeTimeline(1);
    ASSERT_TRUE(timeline->addPredictions({0.1f, 0.9f, 0.9f}, {}));
    const auto replacement = std::make_shared<DiarizerSpeaker>(Uuid::random(), 5, "Ann");
    ASSERT_EQ(timeline->insertSpeaker(replacement, 0, true), replacement);
    EXPECT_EQ(replacement->index(), 0);
    EXPECT_EQ(replacement->tentativeSegmentCount(), 1u);
    // The run goes on under the new speaker.
    ASSERT_TRUE(timeline->addPredictions({0.9f, 0.1f}, {}));
    EXPECT_EQ(replacement->finalizedSegments().back().startFrame, 1);

    const auto removed = timeline->removeSpeaker(0, true);
    EXPECT_EQ(removed, replacement);
    EXPECT_EQ(timeline->removeSpeaker(0, true), nullptr);
    EXPECT_EQ(timeline->removeSpeaker(3, true), nullptr);
}

}  // namespace
}  // namespace korvane::speech
