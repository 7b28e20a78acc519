#include "speech/diarization/speakers/speaker_utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/testing/log_capture.h"

namespace korvane::speech {
namespace {

namespace SU = SpeakerUtilities;
constexpr float kInf = std::numeric_limits<float>::infinity();

std::vector<float> unit(std::size_t index, std::size_t size = 8) {
    std::vector<float> values(size, 0.0f);
    values[index] = 1.0f;
    return values;
}

class SpeakerUtilitiesTest : public ::testing::Test {
protected:
    korvane::testing::LogCapture logs_{"SpeakerUtilities"};
};

TEST_F(SpeakerUtilitiesTest, CosineDistanceRunsFromZeroToTwo) {
    EXPECT_FLOAT_EQ(SU::cosineDistance(unit(0), unit(0)), 0.0f);
    std::vector<float> opposite = unit(0);
    opposite[0] = -1;
    EXPECT_FLOAT_EQ(SU::cosineDistance(unit(0), opposite), 2.0f);
    EXPECT_FLOAT_EQ(SU::cosineDistance(unit(0), unit(1)), 1.0f);
    // Not at unit length: divided by the norms.
    EXPECT_NEAR(SU::cosineDistance({{3, 0}}, {{3, 3}}), 1 - 1 / std::sqrt(2.0f), 1e-6f);
    // Within 0.001 of unit length on both sides: the plain dot product.
    const float a = std::sqrt(1.0005f), b = std::sqrt(0.9995f);
    EXPECT_FLOAT_EQ(SU::cosineDistance({{a, 0}}, {{b, 0}}), 1 - a * b);
    EXPECT_TRUE(std::isnan(SU::cosineDistance({{NAN, 1}}, {{1, 0}})));
    EXPECT_TRUE(logs_.lines().empty());
}

TEST_F(SpeakerUtilitiesTest, UnusablePairsAreInfinitelyFarAndLogged) {
    EXPECT_EQ(SU::cosineDistance(unit(0, 256), unit(0, 128)), kInf);
    EXPECT_EQ(SU::cosineDistance(unit(0), std::vector<float>(8, 0)), kInf);
    EXPECT_EQ(logs_.messages(), (std::vector<std::string>{"Invalid embeddings: a.count=256, b.count=128",
                                                          "Zero magnitude embedding detected"}));
}

TEST_F(SpeakerUtilitiesTest, ValidationWantsANormAboveTheMinimumAndFiniteValues) {
    struct Case {
        std::vector<float> embedding;
        bool valid;
        const char* log;
    };
    const Case cases[] = {
        {{0.1f}, false, "Low magnitude embedding: 0.1"},
        {{0.11f}, true, nullptr},
        {{1, INFINITY}, false, "Embedding contains NaN or Inf"},
        {{1, NAN}, false, "Low magnitude embedding: nan"},
        {{}, false, "Empty embedding"},
    };
    for (const Case& c : cases) {
        logs_.clear();
        EXPECT_EQ(SU::validateEmbedding(c.embedding, 0.1f), c.valid);
        EXPECT_EQ(logs_.messages(), c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{});
    }
}

TEST_F(SpeakerUtilitiesTest, AssignmentDecisionsFollowDistanceAndDuration) {
    struct Case {
        float distance;
        float duration;
        bool assign;
        bool update;
        const char* reason;
    };
    const Case cases[] = {
        {0.1f, 2.0f, true, false, "Very high confidence match"},
        {0.1f, 5.0f, true, true, "Very high confidence match"},
        {0.2f, 0.5f, false, false, "Duration too short"},
        {0.4f, 5.0f, true, true, "Sufficient confidence and duration"},
        {0.5f, 5.0f, true, false, "Sufficient confidence and duration"},
        {0.5f, 0.5f, false, false, "Duration too short"},
        {0.65f, 10.0f, false, false, "Distance too far"},
        {0.7f, 10.0f, false, false, "Distance too far"},
        {NAN, 10.0f, false, false, "Distance too far"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const auto decision =
            SU::makeAssignmentDecision(c.distance, c.duration, SU::AssignmentConfig::defaults());
        EXPECT_EQ(decision.shouldAssign, c.assign);
        EXPECT_EQ(decision.shouldUpdate, c.update);
        EXPECT_EQ(decision.reason, c.reason);
    }
    EXPECT_FLOAT_EQ(SU::makeAssignmentDecision(2, 1, SU::AssignmentConfig::strict()).confidence, -1);
    EXPECT_EQ(SU::makeAssignmentDecision(0.6f, 5, SU::AssignmentConfig::strict()).reason,
              "Distance too far");
}

TEST_F(SpeakerUtilitiesTest, TheClosestSpeakerIsTheFirstAtTheSmallestDistance) {
    const std::vector<Speaker> candidates = {Speaker::make("a", std::nullopt, unit(1), 1),
                                             Speaker::make("b", std::nullopt, unit(0), 1),
                                             Speaker::make("c", std::nullopt, unit(0), 1)};
    const auto [closest, distance] = SU::findClosestSpeaker(unit(0), candidates);
    ASSERT_TRUE(closest);
    EXPECT_EQ(closest->id(), "b");
    EXPECT_EQ(distance, 0.0f);
    EXPECT_FALSE(SU::findClosestSpeaker(unit(0), {}).first);
}

TEST_F(SpeakerUtilitiesTest, HistoriesStayBoundedAndMergeUnsortedWhenTheyFit) {
    std::vector<RawEmbedding> full;
    for (int i = 0; i < 50; ++i)
        full.push_back(RawEmbedding::make(Uuid::random(), unit(0), WallTime{}));
    const Uuid segment = Uuid::random();
    auto added = SU::addRawEmbedding(full, segment, unit(1), WallTime{}, 50);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->rawEmbeddings.size(), 50u);
    EXPECT_EQ(added->rawEmbeddings.back().segmentId, segment);
    EXPECT_TRUE(added->shouldRecalculate);
    EXPECT_FALSE(SU::addRawEmbedding({}, segment, std::vector<float>(8, 0), WallTime{}, 50));
    EXPECT_EQ(logs_.messages().back(), "Invalid embedding for segment " + segment.toString());

    std::vector<RawEmbedding> a(10, RawEmbedding::make(Uuid::random(), unit(0), WallTime{}));
    std::vector<RawEmbedding> b;
    for (int i = 0; i < 20; ++i)
        b.push_back(RawEmbedding::make(Uuid::random(), unit(1), WallTime{} + std::chrono::seconds(i)));
    const auto [merged, mean] = SU::mergeRawEmbeddings(a, b, 50);
    ASSERT_EQ(merged.size(), 30u);
    EXPECT_EQ(merged.front(), a.front());
    EXPECT_EQ(merged.back(), b.back());
    ASSERT_TRUE(mean);
    EXPECT_NEAR((*mean)[1] / (*mean)[0], 2.0f, 1e-5f);

    const auto removal = SU::removeRawEmbedding(b[3].segmentId, b);
    EXPECT_EQ(removal.removed, b[3]);
    EXPECT_EQ(removal.rawEmbeddings.size(), 19u);
    EXPECT_TRUE(removal.shouldRecalculate);
    EXPECT_FALSE(SU::removeRawEmbedding(Uuid::random(), b).shouldRecalculate);
}

TEST_F(SpeakerUtilitiesTest, EmbeddingUpdatesBlendAndRefuseShortSegmentsSilently) {
    EXPECT_FALSE(SU::updateSpeakerEmbedding(unit(0), {}, unit(1), Uuid::random(), 2, 0.5f, 0.9f, 1.0f));
    EXPECT_TRUE(logs_.lines().empty());

    auto updated = SU::updateSpeakerEmbedding(unit(0), {}, unit(1), Uuid::random(), 2, 3, 0.9f, 1.0f);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->updatedDuration, 5);
    EXPECT_EQ(updated->updatedRawEmbeddings.size(), 1u);
    EXPECT_FALSE(updated->shouldRecalculate);
    ASSERT_TRUE(updated->updatedMainEmbedding);
    EXPECT_NEAR((*updated->updatedMainEmbedding)[0] / (*updated->updatedMainEmbedding)[1], 9.0f, 1e-4f);

    auto mismatched = SU::updateSpeakerEmbedding(unit(0, 4), {}, unit(1), Uuid::random(), 0, 3);
    ASSERT_TRUE(mismatched);
    EXPECT_FALSE(mismatched->updatedMainEmbedding);
    EXPECT_EQ(logs_.messages().back(), "Invalid embeddings for update");
}

TEST_F(SpeakerUtilitiesTest, CreationNeedsDurationAndAUsableEmbedding) {
    const auto config = SU::AssignmentConfig::defaults();
    auto made = SU::validateSpeakerCreation("7", std::nullopt, 5, {{2, 0}}, config);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "Speaker 7");
    EXPECT_EQ(made->embedding, (std::vector<float>{1, 0}));

    auto tooShort = SU::validateSpeakerCreation("7", std::nullopt, 2.5f, unit(0), config);
    ASSERT_FALSE(tooShort);
    EXPECT_EQ(tooShort.error(), "Duration 2.5 < minimum 4.0");
    auto silent = SU::validateSpeakerCreation("7", "Ann", 5, std::vector<float>(8, 0), config);
    ASSERT_FALSE(silent);
    EXPECT_EQ(silent.error(), "Invalid embedding: failed quality checks");

    logs_.clear();
    EXPECT_FALSE(SU::createSpeaker("7", std::nullopt, 1, unit(0), config));
    EXPECT_EQ(logs_.messages(),
              (std::vector<std::string>{"Failed to create speaker: Duration 1.0 < minimum 4.0"}));
    const auto speaker = SU::createSpeaker("7", "Ann", 5, unit(0), config);
    ASSERT_TRUE(speaker);
    EXPECT_EQ(speaker->name, "Ann");
    EXPECT_FALSE(speaker->isPermanent);
}

}  // namespace
}  // namespace korvane::speech
