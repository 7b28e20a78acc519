// The speaker database's maintenance: permanence, merges, removals, moved segments, upserts and
// statistics.

#include <gtest/gtest.h>

#include <cmath>

#include "core/testing/log_capture.h"
#include "speech/diarization/speakers/speaker_manager.h"

namespace korvane::speech {
namespace {

std::vector<float> maintenanceVoice(std::size_t axis, float lean = 0) {
    std::vector<float> values(SpeakerManager::embeddingSize, 0.0f);
    values[axis] = 1.0f;
    values[axis + 1] = lean;
    return values;
}

Speaker maintainedSpeaker(std::string id, std::size_t axis, bool permanent = false) {
    Speaker speaker = Speaker::make(std::move(id), std::nullopt, maintenanceVoice(axis), 10);
    speaker.isPermanent = permanent;
    return speaker;
}

class SpeakerMaintenanceTest : public ::testing::Test {
protected:
    SpeakerManager speakers_{0.84f, 0.56f, 1.0f, 2.0f};
    korvane::testing::LogCapture logs_{"SpeakerManager"};
};

TEST_F(SpeakerMaintenanceTest, PermanenceIsSetRevokedAndReportedForUnknownIds) {
    speakers_.upsertSpeaker(maintainedSpeaker("1", 0));
    speakers_.makeSpeakerPermanent("1");
    EXPECT_TRUE(speakers_.getSpeaker("1")->isPermanent);
    speakers_.makeSpeakerPermanent("2");
    speakers_.revokePermanence("1");
    EXPECT_FALSE(speakers_.getSpeaker("1")->isPermanent);
    speakers_.revokePermanence("2");
    const auto messages = logs_.messages();
    EXPECT_EQ(std::vector<std::string>(messages.end() - 4, messages.end()),
              (std::vector<std::string>{"Marking speaker 1 as permanent.",
                                        "Failed to mark speaker 2 as permanent (speaker not found).",
                                        "Revoking permanence from speaker 1.",
                                        "Failed to revoke permanence from speaker 2 (speaker not "
                                        "found)."}));
}

TEST_F(SpeakerMaintenanceTest, MergingMovesEverythingIntoTheDestination) {
    Speaker one = maintainedSpeaker("1", 0);
    one.updateCount = 3;
    one.rawEmbeddings = {RawEmbedding::make(Uuid::random(), maintenanceVoice(0), WallTime{})};
    Speaker two = maintainedSpeaker("2", 4);
    two.updateCount = 2;
    two.rawEmbeddings = {RawEmbedding::make(Uuid::random(), maintenanceVoice(4), WallTime{})};
    speakers_.upsertSpeaker(one);
    speakers_.upsertSpeaker(two);
    const auto next = speakers_.nextSpeakerId();

    speakers_.mergeSpeaker("2", "1", std::nullopt);
    EXPECT_FALSE(speakers_.hasSpeaker("2"));
    const auto merged = *speakers_.getSpeaker("1");
    EXPECT_EQ(merged.rawEmbeddings.size(), 2u);
    EXPECT_EQ(merged.duration, 20);
    EXPECT_EQ(merged.updateCount, 5);
    EXPECT_EQ(merged.name, "1");
    EXPECT_EQ(speakers_.nextSpeakerId(), next);

    // A permanent source stays where it is, silently; so does a merge into itself.
    speakers_.upsertSpeaker(maintainedSpeaker("3", 8, true));
    logs_.clear();
    speakers_.mergeSpeaker("3", "1", "X", true);
    speakers_.mergeSpeaker("1", "1", "X", true);
    EXPECT_TRUE(speakers_.hasSpeaker("3"));
    EXPECT_EQ(speakers_.getSpeaker("1")->name, "1");
    EXPECT_TRUE(logs_.lines().empty());
}

TEST_F(SpeakerMaintenanceTest, MergeablePairsPointAtTheEarlierOrThePermanentRecord) {
    // Two records at distance 1 - 1/sqrt(1.09), about 0.042.
    speakers_.upsertSpeaker(maintainedSpeaker("a", 0));
    Speaker close = Speaker::make("b", std::nullopt, maintenanceVoice(0, 0.3f), 1);
    speakers_.upsertSpeaker(close);
    EXPECT_EQ(speakers_.findMergeablePairs(0.5f),
              (std::vector<std::pair<std::string, std::string>>{{"b", "a"}}));
    speakers_.makeSpeakerPermanent("b");
    EXPECT_EQ(speakers_.findMergeablePairs(0.5f),
              (std::vector<std::pair<std::string, std::string>>{{"a", "b"}}));
    speakers_.makeSpeakerPermanent("a");
    logs_.clear();
    EXPECT_TRUE(speakers_.findMergeablePairs(0.5f).empty());
    EXPECT_EQ(logs_.messages(),
              (std::vector<std::string>{"findMergeablePairs: Skipping a and b as both are permanent"}));
    EXPECT_EQ(speakers_.findMergeablePairs(0.5f, false).size(), 1u);
}

TEST_F(SpeakerMaintenanceTest, RemovalsKeepPermanentRecordsWhenAsked) {
    speakers_.upsertSpeaker(maintainedSpeaker("1", 0, true));
    speakers_.upsertSpeaker(maintainedSpeaker("2", 2));
    speakers_.removeSpeaker("1", true);
    EXPECT_TRUE(speakers_.hasSpeaker("1"));
    speakers_.removeSpeaker("1", false);
    EXPECT_FALSE(speakers_.hasSpeaker("1"));
    EXPECT_EQ(logs_.messages().back(), "Removing speaker: 1");
    speakers_.removeSpeaker("1", false);
    EXPECT_EQ(logs_.messages().back(), "Failed to remove speaker: 1 (Speaker not found)");

    const WallTime now = systemClock().now();
    Speaker recent = maintainedSpeaker("3", 4);
    recent.updatedAt = now - std::chrono::seconds(59);
    Speaker stale = maintainedSpeaker("4", 6);
    stale.updatedAt = now - std::chrono::seconds(61);
    Speaker stalePermanent = maintainedSpeaker("5", 8, true);
    stalePermanent.updatedAt = now - std::chrono::seconds(600);
    for (const auto& speaker : {recent, stale, stalePermanent})
        speakers_.upsertSpeaker(speaker);
    speakers_.removeInactiveSpeakers(60.0, true);
    EXPECT_EQ(speakers_.speakerIds(), (std::vector<std::string>{"2", "3", "5"}));
    EXPECT_EQ(logs_.messages().back(), "Removing speaker 4 due to inactivity");

    std::size_t asked = 0;
    speakers_.removeSpeakers([&](const Speaker&) { return ++asked, true; });
    EXPECT_EQ(asked, 3u);
    EXPECT_EQ(speakers_.speakerIds(), (std::vector<std::string>{"5"}));
    speakers_.removeSpeakers([](const Speaker&) { return true; }, false);
    EXPECT_EQ(speakers_.speakerCount(), 0u);
}

TEST_F(SpeakerMaintenanceTest, AReassignedSegmentMovesWithoutRecomputingEither) {
    Speaker from = maintainedSpeaker("1", 0);
    const RawEmbedding moved = RawEmbedding::make(Uuid::random(), maintenanceVoice(2), WallTime{});
    from.rawEmbeddings = {moved};
    speakers_.upsertSpeaker(from);
    speakers_.upsertSpeaker(maintainedSpeaker("2", 4));
    EXPECT_TRUE(speakers_.reassignSegment(moved.segmentId, "1", "2"));
    EXPECT_TRUE(speakers_.getSpeaker("1")->rawEmbeddings.empty());
    EXPECT_EQ(speakers_.getSpeaker("2")->rawEmbeddings, std::vector<RawEmbedding>{moved});
    EXPECT_EQ(speakers_.getSpeaker("1")->currentEmbedding, maintenanceVoice(0));
    EXPECT_EQ(speakers_.getSpeaker("2")->currentEmbedding, maintenanceVoice(4));

    EXPECT_FALSE(speakers_.reassignSegment(moved.segmentId, "1", "2"));
    EXPECT_EQ(logs_.messages().back(),
              "Segment " + moved.segmentId.toString() + " not found in speaker 1");
    EXPECT_FALSE(speakers_.reassignSegment(moved.segmentId, "1", "9"));
    EXPECT_EQ(logs_.messages().back(), "One or both speakers not found: from=1, to=9");
}

TEST_F(SpeakerMaintenanceTest, UpsertsRaiseTheCountersAndStoreUpdatesAsPassed) {
    ASSERT_TRUE(speakers_.assignSpeaker(maintenanceVoice(0), 5));
    ASSERT_TRUE(speakers_.assignSpeaker(maintenanceVoice(10), 5));
    ASSERT_TRUE(speakers_.assignSpeaker(maintenanceVoice(20), 5));
    ASSERT_TRUE(speakers_.assignSpeaker(maintenanceVoice(30), 5));
    ASSERT_EQ(speakers_.nextSpeakerId(), 5);
    speakers_.upsertSpeaker(maintainedSpeaker("42", 40, true));
    EXPECT_EQ(speakers_.nextSpeakerId(), 43);
    EXPECT_EQ(speakers_.highestSpeakerId(), 42);
    speakers_.upsertSpeaker(maintainedSpeaker("guest", 50));
    EXPECT_EQ(speakers_.nextSpeakerId(), 43);

    SpeakerManager::UpsertFields update;
    update.id = "42";
    update.currentEmbedding = std::vector<float>(256, 2.0f);
    update.duration = 1;
    update.updateCount = 7;
    update.isPermanent = false;
    speakers_.upsertSpeaker(update);
    const auto updated = *speakers_.getSpeaker("42");
    EXPECT_EQ(updated.currentEmbedding, std::vector<float>(256, 2.0f));
    EXPECT_TRUE(updated.isPermanent);
    EXPECT_EQ(updated.updateCount, 7);
    EXPECT_EQ(updated.name, "42");
    EXPECT_EQ(logs_.messages().back(), "Updated existing speaker: 42");
}

TEST_F(SpeakerMaintenanceTest, StatisticsCapTheAverageButLogItWhole) {
    EXPECT_EQ(speakers_.globalSpeakerStats().speakerCount, 0u);
    Speaker a = maintainedSpeaker("1", 0);
    a.updateCount = 30;
    a.rawEmbeddings = {RawEmbedding::make(Uuid::random(), maintenanceVoice(0), WallTime{})};
    Speaker b = maintainedSpeaker("2", 2);
    b.updateCount = 20;
    speakers_.upsertSpeaker(a);
    speakers_.upsertSpeaker(b);
    const auto stats = speakers_.globalSpeakerStats();
    EXPECT_EQ(stats.speakerCount, 2u);
    EXPECT_EQ(stats.totalDuration, 20);
    EXPECT_EQ(stats.averageConfidence, 1.0f);
    EXPECT_EQ(stats.speakersWithHistory, 1u);
    EXPECT_EQ(logs_.messages().back(),
              "Global stats - Speakers: 2, Duration: 20.0s, Avg confidence: 2.50, With history: 1");
}

}  // namespace
}  // namespace korvane::speech
