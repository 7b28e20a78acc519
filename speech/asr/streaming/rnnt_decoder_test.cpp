// The greedy end-of-utterance transducer decoder over scripted prediction and joint networks:
// frame limits, two symbols a frame, the end-of-utterance token that stops without changing the
// state, the decoder output cut to its last step, and missing outputs.

#include "speech/asr/streaming/rnnt_decoder.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "speech/asr/eou/testing/tiny_eou_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using testing::kTinyEouEndOfUtterance;

// An encoder output [1, 2, T] whose frame t names window 0, frame t.
std::shared_ptr<ml::MultiArray> rnntEncoderOutput(std::int64_t frames) {
    auto array = ml::MultiArray::create({1, 2, frames}, ml::MultiArrayDataType::Float32);
    for (std::int64_t t = 0; t < frames; ++t)
        (*array)->dataAs<float>()[t] = static_cast<float>(t);
    return *array;
}

class RnntDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyEouPrograms();
        testing::TinyEouOptions wide;
        wide.decoderTimeSteps = 3;
        testing::registerTinyEouPrograms(wide, "_wide");
        testing::TinyEouOptions noH;
        noH.decoderOmitsHState = true;
        testing::registerTinyEouPrograms(noH, "_noh");
        testing::setTinyEouScript({});
        testing::failTinyEouJointCall(0);
        testing::clearTinyEouCalls();
    }

    RnntDecoder decoder(const std::string& suffix = "", bool fused = false) {
        const fs::path models = folder_.path() / ("m" + suffix);
        testing::writeTinyEouFolder(models, true, suffix);
        auto load = [&](const char* name) { return *ml::Model::load(models / name); };
        return *RnntDecoder::make(load("decoder.mlmodelc"), load("joint_decision.mlmodelc"),
                                  fused ? load("decoder_joint_decision_fused.mlmodelc") : nullptr);
    }

    platform::testing::TempFolder folder_;
};

TEST_F(RnntDecoderTest, DecodesAtMostTheFramesThereAre) {
    testing::setTinyEouScript([](const testing::TinyEouFrame& frame) {
        return std::vector<std::int32_t>{static_cast<std::int32_t>(frame.frame + 1)};
    });
    auto rnnt = decoder();
    const auto output = rnntEncoderOutput(3);
    auto limited = rnnt.decode(*output, 0, 2, false);
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->tokenIds, (std::vector<std::int64_t>{1, 2}));
    auto all = rnnt.decode(*output, 0, 1, true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->tokenFrames, (std::vector<std::int64_t>{0, 1, 2}));
    auto longer = rnnt.decode(*output, 1, 10, false);
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->tokenIds, (std::vector<std::int64_t>{2, 3}));
}

TEST_F(RnntDecoderTest, TwoSymbolsAFrameAndNoThird) {
    testing::setTinyEouScript([](const testing::TinyEouFrame& frame) {
        return frame.frame == 0 ? std::vector<std::int32_t>{4, 5, 6} : std::vector<std::int32_t>{};
    });
    for (const bool fused : {false, true}) {
        testing::clearTinyEouCalls();
        auto rnnt = decoder("", fused);
        auto result = rnnt.decode(*rnntEncoderOutput(1), 0, 1, false);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->tokenIds, (std::vector<std::int64_t>{4, 5}));
        EXPECT_EQ(result->tokenFrames, (std::vector<std::int64_t>{0, 0}));
        EXPECT_EQ(rnnt.state().lastToken, 5);
    }
}

TEST_F(RnntDecoderTest, TheEndOfUtteranceStopsWithoutFeedingItself) {
    testing::setTinyEouScript([](const testing::TinyEouFrame& frame) -> std::vector<std::int32_t> {
        if (frame.frame == 0)
            return {8};
        if (frame.frame == 1)
            return {kTinyEouEndOfUtterance};
        return {9};
    });
    auto rnnt = decoder();
    auto result = rnnt.decode(*rnntEncoderOutput(3), 0, 3, false);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->eouDetected);
    EXPECT_EQ(result->tokenIds, std::vector<std::int64_t>{8});
    EXPECT_EQ(rnnt.state().lastToken, 8);
    auto next = rnnt.decode(*rnntEncoderOutput(3), 2, 3, false);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->eouDetected);
    EXPECT_EQ(next->tokenIds, std::vector<std::int64_t>{9});
}

TEST_F(RnntDecoderTest, OnlyTheDecodersLastStepReachesTheJoint) {
    testing::setTinyEouScript([](const testing::TinyEouFrame&) {
        return std::vector<std::int32_t>{3};
    });
    auto rnnt = decoder("_wide");
    ASSERT_TRUE(rnnt.decode(*rnntEncoderOutput(1), 0, 1, false));
    const auto calls = testing::tinyEouCalls();
    ASSERT_EQ(calls.jointDecoderSteps.size(), 2u);
    EXPECT_EQ(calls.jointDecoderSteps[0].first, static_cast<float>(RnntDecoder::kBlankId));
    EXPECT_EQ(calls.jointDecoderSteps[1].first, 3.0f);
}

TEST_F(RnntDecoderTest, AMissingOutputIsNamedAndLeavesTheState) {
    testing::setTinyEouScript([](const testing::TinyEouFrame&) {
        return std::vector<std::int32_t>{3};
    });
    auto rnnt = decoder("_noh");
    auto result = rnnt.decode(*rnntEncoderOutput(1), 0, 1, false);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message, "RNNT decoder missing expected output: h_out");
    EXPECT_EQ(rnnt.state().lastToken, RnntDecoder::kBlankId);
}

TEST_F(RnntDecoderTest, ResetReturnsToTheZeroState) {
    testing::setTinyEouScript([](const testing::TinyEouFrame&) {
        return std::vector<std::int32_t>{3};
    });
    auto rnnt = decoder();
    ASSERT_TRUE(rnnt.decode(*rnntEncoderOutput(1), 0, 1, false));
    ASSERT_TRUE(rnnt.reset());
    EXPECT_EQ(rnnt.state().lastToken, RnntDecoder::kBlankId);
    EXPECT_EQ(rnnt.state().hState->shape(), (std::vector<std::int64_t>{1, 1, 640}));
    EXPECT_EQ(rnnt.state().hState->dataAs<float>()[0], 0.0f);
}

}  // namespace
}  // namespace korvane::speech
