#include "speech/diarization/timeline/diarizer_speaker.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

DiarizerSegment speakerSegment(std::int64_t start, std::int64_t end, bool finalized) {
    return DiarizerSegment::make(0, start, end, finalized, 0.1f, 1.0f);
}

TEST(DiarizerSpeakerTest, DisplayNameFollowsTheName) {
    DiarizerSpeaker speaker(Uuid::random(), 2);
    EXPECT_EQ(speaker.displayName(), "Speaker 2");
    speaker.rename("Ann");
    EXPECT_EQ(speaker.displayName(), "Ann");
    speaker.rename(std::nullopt);
    EXPECT_EQ(speaker.displayName(), "Speaker 2");
}

TEST(DiarizerSpeakerTest, TotalsCoverBothListsAndFinalizingMovesTheTentativeOnes) {
    DiarizerSpeaker speaker(Uuid::random(), 0);
    speaker.append(speakerSegment(0, 10, true));
    speaker.append(speakerSegment(20, 25, true));
    speaker.append(speakerSegment(30, 40, false));
    EXPECT_EQ(speaker.segmentCount(), 3u);
    EXPECT_EQ(speaker.speechFrameCount(), 25);
    EXPECT_FLOAT_EQ(speaker.speechDurationSeconds(), 2.5f);
    EXPECT_EQ(speaker.lastSegment(), speakerSegment(30, 40, false));
    EXPECT_EQ(speaker.lastSegmentIn(true), speakerSegment(20, 25, true));
    EXPECT_EQ(speaker.lastSegmentStartingAtOrAfter(30), speakerSegment(30, 40, false));
    EXPECT_EQ(speaker.lastSegmentStartingAtOrAfter(31), std::nullopt);
    EXPECT_EQ(speaker.lastSegmentWhere([](const DiarizerSegment& s) { return s.isFinalized; }),
              std::nullopt);

    speaker.finalizeTentativeSegments();
    EXPECT_EQ(speaker.finalizedSegmentCount(), 3u);
    EXPECT_EQ(speaker.tentativeSegmentCount(), 0u);
    EXPECT_FALSE(speaker.finalizedSegments().back().isFinalized);
}

TEST(DiarizerSpeakerTest, AppendFilesByTheSegmentsFlag) {
    DiarizerSpeaker speaker(Uuid::random(), 0);
    speaker.append(speakerSegment(0, 4, false));
    EXPECT_EQ(speaker.tentativeSegmentCount(), 1u);
    EXPECT_EQ(speaker.finalizedSegmentCount(), 0u);
}

TEST(DiarizerSpeakerTest, RestoreCanKeepTheCurrentName) {
    DiarizerSpeaker speaker(Uuid::random(), 1, "Bea");
    const DiarizerSpeaker::Snapshot saved{"Old", 3, {speakerSegment(0, 5, true)}, {}};
    speaker.restore(saved, true);
    EXPECT_EQ(speaker.name(), "Bea");
    EXPECT_EQ(speaker.index(), 3);
    EXPECT_EQ(speaker.finalizedSegments().size(), 1u);
    speaker.restore(saved, false);
    EXPECT_EQ(speaker.name(), "Old");

    const DiarizerSpeaker rebuilt(saved);
    EXPECT_NE(rebuilt.id(), speaker.id());
    EXPECT_EQ(rebuilt.snapshot().finalizedSegments, saved.finalizedSegments);
}

}  // namespace
}  // namespace korvane::speech
