#include "speech/diarization/metrics/diarization_der.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane::speech {
namespace {

using Segments = std::vector<DERSpeakerSegment>;

TEST(DiarizationDERTest, AnIdenticalHypothesisUnderOtherLabelsScoresZero) {
    const Segments reference = {{"X", 0, 2}, {"Y", 2, 5}, {"X", 5, 6}};
    const Segments hypothesis = {{"b", 2, 5}, {"a", 0, 2}, {"a", 5, 6}};
    const auto result = DiarizationDER::compute(reference, hypothesis, 0.01).value();
    EXPECT_EQ(result.der, 0);
    EXPECT_EQ(result.confusion, 0);
    EXPECT_NEAR(result.totalRefSpeech, 6, 1e-9);
    EXPECT_EQ(result.mapping, (std::map<std::string, std::string>{{"a", "X"}, {"b", "Y"}}));
}

TEST(DiarizationDERTest, MissesAndFalseAlarmsAgainstEmptySides) {
    const Segments speech = {{"X", 1, 3}};
    const auto silent = DiarizationDER::compute(speech, {}, 0.01).value();
    EXPECT_NEAR(silent.miss, 2, 1e-9);
    EXPECT_NEAR(silent.der, 1, 1e-9);
    const auto noReference = DiarizationDER::compute({}, speech, 0.01).value();
    EXPECT_EQ(noReference.der, 0);
    EXPECT_EQ(noReference.totalRefSpeech, 0);
    EXPECT_NEAR(noReference.falseAlarm, 2, 1e-9);
    const auto nothing = DiarizationDER::compute({}, {}, 0.01).value();
    EXPECT_EQ(nothing.der, 0);
    EXPECT_TRUE(nothing.mapping.empty());
}

TEST(DiarizationDERTest, TheBestOverlappingSpeakerIsMappedAndTheOtherConfuses) {
    // Frames of 1 s: X speaks 0-4; A overlaps it on 0-3, B on 3-4; on 4-5 X, A and B speak.
    const Segments reference = {{"X", 0, 5}};
    const Segments hypothesis = {{"A", 0, 3}, {"B", 3, 4}, {"A", 4, 5}, {"B", 4, 5}, {"C", 7, 8}};
    const auto result = DiarizationDER::compute(reference, hypothesis, 1).value();
    EXPECT_EQ(result.mapping, (std::map<std::string, std::string>{{"A", "X"}}));
    EXPECT_NEAR(result.confusion, 1, 1e-9);
    EXPECT_NEAR(result.falseAlarm, 2, 1e-9);
    EXPECT_NEAR(result.miss, 0, 1e-9);
    EXPECT_NEAR(result.der, 3.0 / 5, 1e-9);
}

TEST(DiarizationDERTest, BoundariesSnapToTheNearestFrameAndHalvesRoundDown) {
    // 0.25 s / 0.1 s is 2.5: the start snaps down to frame 2; 0.46 s snaps up to frame 5.
    const auto result = DiarizationDER::compute({{"X", 0.25, 0.46}}, {}, 0.1).value();
    EXPECT_NEAR(result.totalRefSpeech, 0.3, 1e-9);
    // Overlapping reference speakers both count.
    const auto both = DiarizationDER::compute({{"X", 0, 1}, {"Y", 0, 1}}, {}, 0.1).value();
    EXPECT_NEAR(both.totalRefSpeech, 2, 1e-9);
}

TEST(DiarizationDERTest, TheCollarLeavesFramesNearReferenceBoundariesUnscored) {
    const auto mask = DiarizationDER::scoredFrameMask({{"X", 1, 2}}, 301, 0.01, 0.5);
    EXPECT_TRUE(mask[74]);
    EXPECT_FALSE(mask[75]);
    EXPECT_FALSE(mask[124]);
    EXPECT_TRUE(mask[125]);
    EXPECT_FALSE(mask[175]);
    EXPECT_TRUE(mask[225]);
    const auto none = DiarizationDER::scoredFrameMask({{"X", 1, 2}}, 301, 0.01, 0);
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 301);
    // The reference speech inside the collar is not counted.
    const auto collared = DiarizationDER::compute({{"X", 1, 2}}, {}, 0.01, 0.5).value();
    EXPECT_NEAR(collared.totalRefSpeech, 0.5, 1e-9);
}

TEST(DiarizationDERTest, InvalidSegmentsMarkNothingButStillCount) {
    const Segments reference = {{"X", 0, 1}, {"Z", 5, 4}, {"W", NAN, 9}};
    const auto result = DiarizationDER::compute(reference, {{"a", 0, 1}}, 0.5).value();
    EXPECT_EQ(result.der, 0);
    EXPECT_NEAR(result.totalRefSpeech, 1, 1e-9);
}

TEST(DiarizationDERTest, BadStepsCollarsAndEndTimesAreRefused) {
    const Segments speech = {{"X", 0, 1}};
    for (const double step : {0.0, -0.01, double(NAN)})
        EXPECT_FALSE(DiarizationDER::compute(speech, speech, step)) << step;
    EXPECT_FALSE(DiarizationDER::compute(speech, speech, 0.01, -1));
    EXPECT_FALSE(DiarizationDER::compute(speech, speech, 0.01, NAN));
    EXPECT_FALSE(DiarizationDER::compute({{"X", 0, INFINITY}}, {}, 0.01));
    const auto huge = DiarizationDER::compute({{"X", 0, 1e12}}, {}, 0.01);
    ASSERT_FALSE(huge);
    EXPECT_EQ(huge.error().code, "der.invalid-input");
}

}  // namespace
}  // namespace korvane::speech
