// The speaker database: assignment, the id counters, searches, preloading and resets.

#include "speech/diarization/speakers/speaker_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/testing/log_capture.h"
#include "speech/diarization/l2_normalize.h"

namespace korvane::speech {
namespace {

std::vector<float> voice(std::size_t axis, float tilt = 0, std::size_t tiltAxis = 255) {
    std::vector<float> values(SpeakerManager::embeddingSize, 0.0f);
    values[axis] = 1.0f;
    values[tiltAxis] += tilt;
    return values;
}

// The vector at `distance` from the first axis, in the plane of axes 0 and 1.
std::vector<float> atDistance(float distance) {
    std::vector<float> values(SpeakerManager::embeddingSize, 0.0f);
    values[0] = 1 - distance;
    values[1] = std::sqrt(1 - values[0] * values[0]);
    return values;
}

SpeakerManager database() {
    return SpeakerManager(0.84f, 0.56f, 1.0f, 2.0f);
}

Speaker known(std::string id, std::size_t axis, bool permanent = false) {
    Speaker speaker = Speaker::make(std::move(id), std::nullopt, voice(axis), 10);
    speaker.isPermanent = permanent;
    return speaker;
}

class SpeakerManagerTest : public ::testing::Test {
protected:
    korvane::testing::LogCapture logs_{"SpeakerManager"};
};

TEST_F(SpeakerManagerTest, TheFirstSpeakerIsNumberOne) {
    auto speakers = database();
    const auto created = speakers.assignSpeaker(voice(0), 1.0f);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->id(), "1");
    EXPECT_EQ(created->name, "Speaker 1");
    EXPECT_EQ(created->rawEmbeddings.size(), 1u);
    EXPECT_EQ(created->updateCount, 1);
    EXPECT_EQ(created->currentEmbedding, voice(0));
    EXPECT_EQ(speakers.nextSpeakerId(), 2);
    EXPECT_EQ(speakers.highestSpeakerId(), 1);
    EXPECT_EQ(logs_.messages().back(), "Created new speaker 1 (distance to closest: inf)");

    // Another voice far enough away is number two; the first comes back for its own voice.
    EXPECT_EQ(speakers.assignSpeaker(voice(5), 3.0f)->id(), "2");
    EXPECT_EQ(speakers.assignSpeaker(voice(0, 0.1f), 3.0f)->id(), "1");
    EXPECT_EQ(speakers.speakerCount(), 2u);
}

TEST_F(SpeakerManagerTest, AssignmentNeedsADistanceStrictlyBelowTheThreshold) {
    auto speakers = database();
    ASSERT_TRUE(speakers.assignSpeaker(voice(0), 5));
    // The threshold is set to the very distance assignment will measure (of the normalised
    // embedding).
    const auto boundary = l2Normalize(atDistance(0.5f));
    const float distance = speakers.findClosestSpeaker(boundary).second;
    speakers.speakerThreshold = distance;
    EXPECT_EQ(speakers.findSpeaker(boundary), "1");
    EXPECT_EQ(speakers.assignSpeaker(boundary, 5)->id(), "2");
}

TEST_F(SpeakerManagerTest, UnusableSegmentsLeaveTheDatabaseAlone) {
    auto speakers = database();
    EXPECT_FALSE(speakers.assignSpeaker(std::vector<float>(255, 0.1f), 5));
    EXPECT_EQ(logs_.messages().back(), "Invalid embedding size: 255");
    EXPECT_FALSE(speakers.assignSpeaker(voice(0), 0.5f));
    EXPECT_FALSE(speakers.assignSpeaker(voice(0), NAN));
    EXPECT_EQ(speakers.speakerCount(), 0u);
    EXPECT_EQ(speakers.nextSpeakerId(), 1);
}

TEST_F(SpeakerManagerTest, AZeroEmbeddingFoundsASpeakerNothingCanMatch) {
    auto speakers = database();
    const auto silent = speakers.assignSpeaker(std::vector<float>(256, 0.0f), 5);
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->rawEmbeddings.empty());
    EXPECT_EQ(silent->currentEmbedding, std::vector<float>(256, 0.0f));
    EXPECT_EQ(speakers.assignSpeaker(std::vector<float>(256, 0.0f), 5)->id(), "2");
    EXPECT_EQ(speakers.findClosestSpeaker(voice(0)).first, std::nullopt);
}

TEST_F(SpeakerManagerTest, OnlyCloseSegmentsUpdateTheMatchedSpeakersEmbedding) {
    auto speakers = database();
    ASSERT_TRUE(speakers.assignSpeaker(voice(0), 5));
    // Distance 0.7: assigned (below 0.84) but not below 0.56, so only the duration grows.
    const auto far = speakers.assignSpeaker(atDistance(0.7f), 2);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->updateCount, 1);
    EXPECT_EQ(far->rawEmbeddings.size(), 1u);
    EXPECT_FLOAT_EQ(far->duration, 7);
    const auto near = speakers.assignSpeaker(atDistance(0.1f), 2);
    EXPECT_EQ(near->updateCount, 2);
    EXPECT_EQ(near->rawEmbeddings.size(), 2u);
    EXPECT_FLOAT_EQ(near->duration, 9);

    speakers.updateExistingSpeaker("9", voice(0), 1, 0);
    EXPECT_EQ(logs_.messages().back(), "Speaker 9 not found in database");
}

TEST_F(SpeakerManagerTest, SearchesListMatchesClosestFirstAndIdsByText) {
    auto speakers = database();
    for (int i = 1; i <= 10; ++i)
        speakers.upsertSpeaker(known(std::to_string(i), static_cast<std::size_t>(i)));
    EXPECT_EQ(speakers.speakerIds(), (std::vector<std::string>{"1", "10", "2", "3", "4", "5", "6",
                                                               "7", "8", "9"}));
    auto query = voice(3);
    query[4] = 0.5f;
    const auto matches = speakers.findMatchingSpeakers(query, 0.9f);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].first, "3");
    EXPECT_EQ(matches[1].first, "4");
    EXPECT_TRUE(speakers.findMatchingSpeakers(query, 0.05f).empty());
    EXPECT_EQ(speakers.findSpeakers([](const Speaker& s) { return s.id().size() == 2; }),
              (std::vector<std::string>{"10"}));
}

TEST_F(SpeakerManagerTest, ResetKeepingPermanentSpeakersCountsFromTheirIds) {
    auto speakers = database();
    speakers.upsertSpeaker(known("3", 3, true));
    speakers.upsertSpeaker(known("abc", 4, true));
    speakers.upsertSpeaker(known("7", 7));
    speakers.upsertSpeaker(known("8", 8));
    speakers.reset(true);
    EXPECT_EQ(speakers.speakerIds(), (std::vector<std::string>{"3", "abc"}));
    EXPECT_EQ(speakers.permanentSpeakerIds(), (std::vector<std::string>{"3", "abc"}));
    EXPECT_EQ(speakers.nextSpeakerId(), 4);
    EXPECT_EQ(speakers.highestSpeakerId(), 3);
    speakers.reset(false);
    EXPECT_EQ(speakers.speakerCount(), 0u);
    EXPECT_EQ(speakers.nextSpeakerId(), 1);
}

TEST_F(SpeakerManagerTest, PreloadingActsByMode) {
    auto speakers = database();
    speakers.upsertSpeaker(known("9", 9));
    speakers.upsertSpeaker(known("5", 5, true));
    logs_.clear();

    speakers.initializeKnownSpeakers({known("9", 1)}, SpeakerInitializationMode::skip, true);
    EXPECT_EQ(speakers.getSpeaker("9")->currentEmbedding, voice(9));
    EXPECT_EQ(logs_.messages(),
              (std::vector<std::string>{"Speaker 9 is already initialized. Skipping new speaker.",
                                        "Initialized with 2 known speakers, next ID will be: 10"}));

    logs_.clear();
    speakers.initializeKnownSpeakers({known("5", 1)}, SpeakerInitializationMode::merge, true);
    EXPECT_EQ(logs_.messages().front(),
              "Failed to merge Speaker 5 into Speaker 5 because the existing speaker is permanent. "
              "Skipping");
    EXPECT_EQ(speakers.getSpeaker("5")->duration, 10);

    speakers.initializeKnownSpeakers({known("1", 1), known("2", 2)}, SpeakerInitializationMode::merge,
                                     true);
    EXPECT_EQ(speakers.nextSpeakerId(), 10);
    speakers.initializeKnownSpeakers({known("9", 3)}, SpeakerInitializationMode::merge, true);
    EXPECT_EQ(speakers.getSpeaker("9")->duration, 20);

    logs_.clear();
    speakers.initializeKnownSpeakers({known("5", 1)}, SpeakerInitializationMode::overwrite, false);
    EXPECT_EQ(speakers.getSpeaker("5")->currentEmbedding, voice(1));
    EXPECT_EQ(logs_.messages().front(), "Speaker 5 is already initialized. Overwriting old speaker.");

    Speaker wrongSize = Speaker::make("12", std::nullopt, std::vector<float>(255, 1), 1);
    speakers.initializeKnownSpeakers({wrongSize}, SpeakerInitializationMode::reset, false);
    EXPECT_EQ(speakers.speakerCount(), 0u);
    EXPECT_EQ(logs_.messages()[logs_.messages().size() - 2],
              "Skipping speaker 12 - invalid embedding size: 255");
    EXPECT_EQ(speakers.nextSpeakerId(), 1);
}

}  // namespace
}  // namespace korvane::speech
