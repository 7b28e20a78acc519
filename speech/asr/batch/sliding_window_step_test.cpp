#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "speech/asr/asr_error.h"
#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/testing/asr_manager_test_support.h"
#include "speech/asr/testing/tiny_parakeet_programs.h"

namespace korvane::speech::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::size_t kSamplesPerFrame = 1280;

// The tiny bundle's vocabulary plus a word the previous window cut short.
TokenVocabulary slidingVocabulary() {
    auto vocabulary = tinyVocabulary();
    vocabulary[40] = "\u2581hel";
    vocabulary[41] = "\u2581hello";
    vocabulary[42] = "\u2581world";
    vocabulary[43] = "lo";
    return vocabulary;
}

class SlidingWindowTest : public RecogniserTest {
protected:
    void SetUp() override {
        setMinimumLogLevel(LogLevel::Debug);
        TinyParakeetOptions options;
        options.vocabulary = slidingVocabulary();
        bundle_ = std::make_unique<TinyParakeet>(makeBundle(std::move(options)));
        manager_ = makeManager(bundle_->models());
    }
    void TearDown() override { setMinimumLogLevel(LogLevel::Info); }

    Result<SlidingWindowStep> step(
        const std::vector<float>& samples, TdtDecoderState& state,
        const std::vector<std::int64_t>& previous,
        std::optional<std::vector<std::int64_t>> previousFrames, std::int64_t offset) {
        std::optional<std::span<const std::int64_t>> frames;
        if (previousFrames)
            frames = *previousFrames;
        return manager_->transcribeWindow(samples, state, previous, frames, offset, false,
                                          std::nullopt);
    }

    std::unique_ptr<TinyParakeet> bundle_;
    std::unique_ptr<AsrManager> manager_;
    LogCapture log_{"ASR"};
};

TEST_F(SlidingWindowTest, FirstWindowIsPaddedToAFrameAndDecodedAsItStands) {
    auto samples = tinySpeech({30, 31, 32});  // one@2, two@7, three@12
    samples.resize(21000);                    // not a whole number of frames
    auto state = freshState();

    const auto result = step(samples, state, {}, std::nullopt, 0);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_THAT(result->tokens, ElementsAre(30, 31, 32));
    EXPECT_THAT(result->frames, ElementsAre(2, 7, 12));
    EXPECT_THAT(result->confidences, ElementsAre(0.9f, 0.9f, 0.9f));
    EXPECT_EQ(result->dropPrevious, 0);
    EXPECT_GT(result->encoderFrameCount, 12);
    EXPECT_EQ(bundle_->encoderCalls().back().audioLength, 17 * kSamplesPerFrame);
}

TEST_F(SlidingWindowTest, PreviousTokensWithoutFramesMatchByIdAlone) {
    auto samples = tinySpeech({30, 31, 32});
    samples.resize(21000);
    auto state = freshState();

    const auto result = step(samples, state, {30, 31}, std::nullopt, 40);
    ASSERT_TRUE(result.ok()) << result.error().message;
    // Frames 2 and 7 of a window at frame 40 lie far from anything, but without previous frames
    // only the ids count.
    EXPECT_THAT(result->tokens, ElementsAre(32));
    EXPECT_THAT(result->frames, ElementsAre(12));
    EXPECT_EQ(result->dropPrevious, 0);
    EXPECT_EQ(bundle_->encoderCalls().back().audioLength, 21000);
}

TEST_F(SlidingWindowTest, OverlappingWindowRestartsAtThePreviousLastWord) {
    // The window covers the whole stream again; the previous context ends with "three" at 12.
    const auto samples = tinySpeech({30, 31, 32, 33});  // one@2, two@7, three@12, four@17
    auto state = freshState();

    const auto result = step(samples, state, {30, 31, 32}, std::vector<std::int64_t>{2, 7, 12}, 0);
    ASSERT_TRUE(result.ok()) << result.error().message;
    // "one" lies before frame 12 - 5 and is suppressed; "two" is an earlier word heard again and
    // "three" the boundary word's second copy: both go.
    EXPECT_THAT(result->tokens, ElementsAre(33));
    EXPECT_THAT(result->frames, ElementsAre(17));
    EXPECT_THAT(result->confidences, ElementsAre(0.9f));
    EXPECT_EQ(result->dropPrevious, 0);
    EXPECT_TRUE(log_.contains(LogLevel::Debug,
                              "Window seam: dropped 0 trailing previous "
                              "token(s), 2 leading current token(s)"));
}

TEST_F(SlidingWindowTest, CompletedWordReplacesTheCutPreviousWord) {
    // Previous: "one" at 2, "hel" at 7. The window starts at frame 5 and hears "hello" at global
    // frame 7 and "world" at 14.
    const auto samples = tinySpeech({41, 42}, 3, 4);  // hello@2, world@9 in the window
    auto state = freshState();

    const auto result = step(samples, state, {30, 40}, std::vector<std::int64_t>{2, 7}, 5);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_THAT(result->tokens, ElementsAre(41, 42));
    EXPECT_THAT(result->frames, ElementsAre(2, 9));  // window-local
    EXPECT_EQ(result->dropPrevious, 1);
    EXPECT_TRUE(log_.contains(LogLevel::Debug,
                              "Window seam: dropped 1 trailing previous "
                              "token(s), 0 leading current token(s)"));
}

TEST_F(SlidingWindowTest, ContextOfOneWordIsMergedWithoutTheSeam) {
    // "hel" "lo" is one word from the start: no word boundary, so the merge alone removes the
    // repeated tokens, with the frame tolerance of a reset state.
    const auto samples = tinySpeech({40, 43, 42});  // hel@2, lo@7, world@12
    auto state = freshState();

    const auto result = step(samples, state, {40, 43}, std::vector<std::int64_t>{2, 7}, 0);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_THAT(result->tokens, ElementsAre(42));
    EXPECT_THAT(result->frames, ElementsAre(12));
    EXPECT_EQ(result->dropPrevious, 0);
    EXPECT_TRUE(log_.contains(LogLevel::Debug, "Found exact suffix-prefix overlap of length 2"));
    for (const auto& line : log_.lines())
        EXPECT_THAT(line.message, ::testing::Not(::testing::StartsWith("Window seam")));
}

TEST_F(SlidingWindowTest, SilentWindowGivesNothingToAppend) {
    const std::vector<float> silence(16000, 0.0f);
    auto state = freshState();

    const auto result = step(silence, state, {30, 31}, std::vector<std::int64_t>{2, 7}, 10);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_THAT(result->tokens, IsEmpty());
    EXPECT_THAT(result->frames, IsEmpty());
    EXPECT_THAT(result->confidences, IsEmpty());
    EXPECT_EQ(result->dropPrevious, 0);
}

TEST_F(SlidingWindowTest, DecodeErrorsReachTheCaller) {
    const auto unloaded = makeManager(std::nullopt);
    auto state = freshState();
    const std::vector<std::int64_t> previous{30};
    const std::vector<std::int64_t> frames{2};
    const auto result =
        unloaded->transcribeWindow(tinySpeech({31}), state, previous,
                                   std::span<const std::int64_t>(frames), 0, true, std::nullopt);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(ASRError::matches(result.error(), ASRError::Kind::notInitialized));
}

}  // namespace
}  // namespace korvane::speech::testing
