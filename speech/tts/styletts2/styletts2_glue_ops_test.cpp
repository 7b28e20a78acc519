// The array work between the StyleTTS2 models, and the multi-array conversions it reads through.

#include "speech/tts/styletts2/styletts2_glue_ops.h"

#include <gtest/gtest.h>

#include "platform/ml/multi_array.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/styletts2/styletts2_multi_array.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using GlueFloats = std::vector<float>;

std::shared_ptr<ml::MultiArray> durationLogits(std::vector<std::int64_t> shape, float value) {
    auto array = ml::MultiArray::create(std::move(shape), ml::MultiArrayDataType::Float32).value();
    for (std::int64_t i = 0; i < array->count(); ++i)
        array->dataAs<float>()[i] = value;
    return array;
}

TEST(StyleTTS2GlueOpsTest, DurationsAreRoundedLogisticSumsOfAtLeastOne) {
    auto counted = StyleTTS2GlueOps::durations(*durationLogits({1, 3, 4}, 20.0f));
    ASSERT_TRUE(counted.ok());
    EXPECT_EQ(*counted, (std::vector<int>{4, 4, 4}));
    // A half rounds away from zero: 4 x logistic(0) = 2, 5 x logistic(0) = 2.5 -> 3.
    EXPECT_EQ(*StyleTTS2GlueOps::durations(*durationLogits({1, 1, 5}, 0.0f)),
              (std::vector<int>{3}));
    EXPECT_EQ(*StyleTTS2GlueOps::durations(*durationLogits({1, 2, 50}, -80.0f)),
              (std::vector<int>{1, 1}));
    auto rank2 = StyleTTS2GlueOps::durations(*durationLogits({57, 50}, 0.0f));
    ASSERT_FALSE(rank2.ok());
    EXPECT_TRUE(StyleTTS2Error::matches(rank2.error(), StyleTTS2Error::Kind::invalidTensorShape));
    EXPECT_EQ(rank2.error().message,
              "StyleTTS2 duration_logits tensor shape mismatch: expected [1, T, C], got [57, 50]");
    EXPECT_FALSE(StyleTTS2GlueOps::durations(*durationLogits({1, 2, 3}, NAN)).ok());
}

TEST(StyleTTS2GlueOpsTest, AlignmentGivesEachTokenItsRunOfFrames) {
    auto aligned = StyleTTS2GlueOps::alignment(std::vector<int>{1, 2, 0});
    ASSERT_TRUE(aligned.ok());
    EXPECT_EQ(aligned->frames, 3);
    EXPECT_EQ(aligned->matrix, (GlueFloats{1, 0, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(StyleTTS2GlueOps::alignment(std::vector<int>{2, -1}).ok());
}

TEST(StyleTTS2GlueOpsTest, MatrixProductTransposeAndShift) {
    const GlueFloats a{1, 2, 3, 4, 5, 6};  // 2 x 3
    const GlueFloats b{1, 0, 0, 1, 1, 1};  // 3 x 2
    EXPECT_EQ(*StyleTTS2GlueOps::matmul(a, 2, 3, b, 2), (GlueFloats{4, 5, 10, 11}));
    EXPECT_EQ(*StyleTTS2GlueOps::transpose(a, 2, 3), (GlueFloats{1, 4, 2, 5, 3, 6}));
    EXPECT_EQ(*StyleTTS2GlueOps::shiftRight(a, 2, 3), (GlueFloats{1, 1, 2, 4, 4, 5}));
    // Lengths that do not fit the dimensions are refused, never read past.
    EXPECT_FALSE(StyleTTS2GlueOps::matmul(a, 3, 3, b, 2).ok());
    EXPECT_FALSE(StyleTTS2GlueOps::matmul(a, 2, 3, b, 3).ok());
    EXPECT_FALSE(StyleTTS2GlueOps::matmul({}, 1LL << 32, 0, {}, 1).ok());
    EXPECT_FALSE(StyleTTS2GlueOps::transpose(a, 2, 2).ok());
    EXPECT_FALSE(StyleTTS2GlueOps::shiftRight(GlueFloats{}, 1, 0).ok());
}

TEST(StyleTTS2GlueOpsTest, StyleBlendWeighsTheSampledHalves) {
    GlueFloats sampled(256);
    GlueFloats reference(256);
    for (std::size_t i = 0; i < 256; ++i) {
        sampled[i] = static_cast<float>(i);
        reference[i] = -static_cast<float>(i);
    }
    const auto sampledOnly = StyleTTS2GlueOps::mixStyles(sampled, reference, 1, 1).value();
    EXPECT_EQ(sampledOnly.reference, GlueFloats(sampled.begin(), sampled.begin() + 128));
    EXPECT_EQ(sampledOnly.prosody, GlueFloats(sampled.begin() + 128, sampled.end()));
    const auto referenceOnly = StyleTTS2GlueOps::mixStyles(sampled, reference, 0, 0).value();
    EXPECT_EQ(referenceOnly.reference, GlueFloats(reference.begin(), reference.begin() + 128));
    EXPECT_EQ(referenceOnly.prosody, GlueFloats(reference.begin() + 128, reference.end()));
    const auto mixed = StyleTTS2GlueOps::mixStyles(sampled, reference, 0.25f, 0.75f).value();
    EXPECT_FLOAT_EQ(mixed.reference[100], 0.25f * 100 - 0.75f * 100);
    EXPECT_FLOAT_EQ(mixed.prosody[0], 0.75f * 128 - 0.25f * 128);
    EXPECT_FALSE(StyleTTS2GlueOps::mixStyles(GlueFloats(255), reference, 1, 1).ok());
}

TEST(StyleTTS2MultiArrayTest, ReadsEveryElementTypeThroughItsStrides) {
    // A 2 x 3 view over rows padded to 4 elements, in each element type.
    for (const auto type : {ml::MultiArrayDataType::Float16, ml::MultiArrayDataType::Float32,
                            ml::MultiArrayDataType::Float64, ml::MultiArrayDataType::Int32}) {
        SCOPED_TRACE(std::string(ml::dataTypeName(type)));
        auto array = ml::MultiArray::create({2, 3}, type, std::vector<std::int64_t>{4, 1}).value();
        for (std::int64_t i = 0; i < 8; ++i)
            array->setValueAtOffset(i, static_cast<double>(i));
        EXPECT_EQ(StyleTTS2MultiArray::floats(*array), (GlueFloats{0, 1, 2, 4, 5, 6}));
    }
}

TEST(StyleTTS2MultiArrayTest, BuildsArraysOnlyOfMatchingShape) {
    auto made = StyleTTS2MultiArray::int32(std::vector<std::int32_t>{1, 2, 3, 4},
                                           std::vector<std::int64_t>{1, 4});
    ASSERT_TRUE(made.ok());
    EXPECT_EQ((*made)->dataType(), ml::MultiArrayDataType::Int32);
    EXPECT_EQ(StyleTTS2MultiArray::shape(**made), (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(StyleTTS2MultiArray::floats(**made), (GlueFloats{1, 2, 3, 4}));
    EXPECT_FALSE(
        StyleTTS2MultiArray::float32(GlueFloats{1, 2, 3}, std::vector<std::int64_t>{2, 2}).ok());
    EXPECT_FALSE(StyleTTS2MultiArray::float32(GlueFloats{1}, std::vector<std::int64_t>{}).ok());
}

}  // namespace
}  // namespace korvane::speech
