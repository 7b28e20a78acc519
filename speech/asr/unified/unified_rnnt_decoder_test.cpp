#include "speech/asr/unified/unified_rnnt_decoder.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/unified/testing/tiny_unified_models.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
using Emission = UnifiedRnntDecoder::Emission;

class UnifiedRnntDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyUnifiedPrograms();
        testing::setTinyUnifiedScript({});
        testing::failTinyUnifiedJointCall(0);
        testing::clearTinyUnifiedCalls();
    }
    void TearDown() override {
        testing::setTinyUnifiedScript({});
        testing::failTinyUnifiedJointCall(0);
    }

    UnifiedRnntDecoder decoder(const std::string& suffix = "") {
        const auto folder = folder_.path() / ("set" + suffix);
        testing::writeTinyUnifiedFolder(folder, {}, suffix);
        auto decoderModel = ml::Model::load(folder / "parakeet_unified_decoder.mlmodelc");
        auto joint =
            ml::Model::load(folder / "parakeet_unified_joint_decision_single_step.mlmodelc");
        EXPECT_TRUE(decoderModel && joint);
        auto made = UnifiedRnntDecoder::make(*decoderModel, *joint, UnifiedConfig::parakeet(7, 7));
        EXPECT_TRUE(made);
        return std::move(*made);
    }

    // An encoder output of `frames` frames of window 0.
    static std::shared_ptr<ml::MultiArray> encoderOutput(std::int64_t frames) {
        auto array = ml::MultiArray::create({1, 2, frames}, ml::MultiArrayDataType::Float32);
        float* values = (*array)->dataAs<float>();
        for (std::int64_t t = 0; t < frames; ++t) {
            values[t] = static_cast<float>(t);
            values[frames + t] = 1.0f;
        }
        return *array;
    }

    platform::testing::TempFolder folder_;
};

TEST_F(UnifiedRnntDecoderTest, TokensFollowTheJointUntilBlankAtMostTenAFrame) {
    testing::setTinyUnifiedScript([](const testing::TinyUnifiedFrame& frame) {
        if (frame.frame == 2)
            return std::vector<std::int32_t>{5, 6};
        if (frame.frame == 3)
            return std::vector<std::int32_t>(11, 7);
        return std::vector<std::int32_t>{};
    });
    auto unified = decoder();
    auto emissions = unified.decode(*encoderOutput(5), 1, 5, 100);
    ASSERT_TRUE(emissions) << emissions.error().message;
    const auto prob = [](int token) { return 0.5f + static_cast<float>(token) / 10000.0f; };
    std::vector<Emission> expected{{5, 102, prob(5)}, {6, 102, prob(6)}};
    for (int i = 0; i < 10; ++i)
        expected.push_back({7, 103, prob(7)});
    EXPECT_EQ(*emissions, expected);
    EXPECT_EQ(unified.lastToken(), 7);
    // The prediction network ran once to start, then once after every token, each fed the token
    // before it with the state it left.
    const auto feeds = testing::tinyUnifiedCalls().decoderFeeds;
    ASSERT_EQ(feeds.size(), 13u);
    EXPECT_EQ(feeds[0], (std::pair<std::int32_t, float>{testing::kTinyUnifiedBlank, 0.0f}));
    EXPECT_EQ(feeds[1], (std::pair<std::int32_t, float>{5, 1.0f}));
    EXPECT_EQ(feeds[12], (std::pair<std::int32_t, float>{7, 12.0f}));
    // The state kept is the one from before the last token was fed.
    EXPECT_EQ(unified.hState()->dataAs<float>()[0], 12.0f);
}

TEST_F(UnifiedRnntDecoderTest, AnEmptyRangeOrAFailedDecodeLeavesTheStateAsItWas) {
    testing::setTinyUnifiedScript([](const testing::TinyUnifiedFrame& frame) {
        return frame.frame == 1 ? std::vector<std::int32_t>{3, 4} : std::vector<std::int32_t>{};
    });
    auto unified = decoder();
    ASSERT_TRUE(unified.decode(*encoderOutput(3), 0, 2, 0));
    const std::int32_t last = unified.lastToken();
    const auto h = unified.hState();
    const auto c = unified.cState();

    auto none = unified.decode(*encoderOutput(8), 5, 5, 0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    // The joint answers the frame's first token, then fails.
    testing::clearTinyUnifiedCalls();
    testing::failTinyUnifiedJointCall(2);
    auto failed = unified.decode(*encoderOutput(3), 1, 2, 0);
    ASSERT_FALSE(failed);
    for (const char* step : {"empty range", "failed decode"}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(unified.lastToken(), last);
        EXPECT_EQ(unified.hState(), h);
        EXPECT_EQ(unified.cState(), c);
    }

    ASSERT_TRUE(unified.reset());
    testing::clearTinyUnifiedCalls();
    ASSERT_TRUE(unified.decode(*encoderOutput(1), 0, 1, 0));
    EXPECT_EQ(testing::tinyUnifiedCalls().decoderFeeds.front(),
              (std::pair<std::int32_t, float>{testing::kTinyUnifiedBlank, 0.0f}));
}

TEST_F(UnifiedRnntDecoderTest, MissingOutputsAreProcessingFailures) {
    struct Case {
        const char* suffix;
        testing::TinyUnifiedOptions options;
        const char* message;
    };
    const Case cases[] = {
        {"_no_h", {.decoderOmitsHState = true}, "ASR processing failed: Unified decoder failed"},
        {"_no_token",
         {.jointOmitsTokenId = true},
         "ASR processing failed: Unified joint decision missing token_id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        testing::registerTinyUnifiedPrograms(c.options, c.suffix);
        auto unified = decoder(c.suffix);
        auto decoded = unified.decode(*encoderOutput(2), 0, 2, 0);
        ASSERT_FALSE(decoded);
        EXPECT_TRUE(ASRError::matches(decoded.error(), ASRError::Kind::processingFailed));
        EXPECT_EQ(decoded.error().message, c.message);
    }
}

}  // namespace
}  // namespace korvane::speech
