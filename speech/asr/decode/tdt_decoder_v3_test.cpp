#include "speech/asr/decode/tdt_decoder_v3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/testing/tiny_transducer.h"

namespace korvane::speech {
namespace {

using platform::ml::MultiArray;
using testing::TinyFrame;
using testing::TinyToken;
using testing::TinyTopK;
using testing::TinyTransducer;
using testing::TinyTransducerOptions;

constexpr std::int64_t kHidden = 32;
constexpr std::int64_t kDecoderBlank = 8192;

TinyFrame tokenFrame(std::vector<TinyToken> tokens) {
    TinyFrame frame;
    frame.tokens = std::move(tokens);
    return frame;
}

// `count` frames, each deciding its own token 1000 + f with advance 1.
std::vector<TinyFrame> tokenEveryFrame(std::int64_t count) {
    std::vector<TinyFrame> frames;
    for (std::int64_t f = 0; f < count; ++f)
        frames.push_back(tokenFrame({{1000 + f, 1, 0.5f}}));
    return frames;
}

class TdtDecoderV3Test : public ::testing::Test {
protected:
    void SetUp() override { useTransducer({}); }

    void useTransducer(TinyTransducerOptions options) {
        options.encoderHiddenSize = kHidden;
        auto made = TinyTransducer::create(folder_.path() / std::to_string(++serial_), options);
        ASSERT_TRUE(made.ok()) << made.error().message;
        transducer_ = std::make_unique<TinyTransducer>(std::move(*made));
    }

    static TdtDecoderState freshState() {
        auto state = TdtDecoderState::make(2);
        EXPECT_TRUE(state.ok());
        return *state;
    }

    // Decodes `frames` (all valid, all audio unless `audioFrames` says otherwise).
    Result<TdtHypothesis> decode(const std::vector<TinyFrame>& frames, TdtDecoderState& state,
                                 const TdtDecodeOptions& options = {}, TdtConfig tdt = {},
                                 std::optional<std::int64_t> audioFrames = std::nullopt,
                                 std::optional<std::int64_t> encoderLength = std::nullopt) {
        auto output = testing::makeTinyEncoderOutput(frames, kHidden);
        EXPECT_TRUE(output.ok());
        const auto length = encoderLength.value_or(static_cast<std::int64_t>(frames.size()));
        TdtDecoderV3 decoder(ASRConfig(16000, tdt, kHidden));
        return decoder.greedyDecode(*output, length, audioFrames.value_or(length),
                                    *transducer_->decoder(), *transducer_->joint(), state, options);
    }

    platform::testing::TempFolder folder_;
    int serial_ = 0;
    std::unique_ptr<TinyTransducer> transducer_;
};

TEST_F(TdtDecoderV3Test, DecodesTokensWithFramesDurationsAndConfidences) {
    std::vector<TinyFrame> frames(10);
    frames[2] = tokenFrame({{100, 2, 0.8f}});
    frames[5] = tokenFrame({{200, 1, 0.7f}});
    TdtDecoderState state = freshState();
    const auto hiddenArray = state.hiddenState;
    TdtDecodeOptions options;
    options.globalFrameOffset = 40;

    auto hypothesis = decode(frames, state, options);
    ASSERT_TRUE(hypothesis.ok()) << hypothesis.error().message;
    EXPECT_EQ(hypothesis->ySequence, (std::vector<std::int64_t>{100, 200}));
    EXPECT_EQ(hypothesis->timestamps, (std::vector<std::int64_t>{42, 45}));
    EXPECT_EQ(hypothesis->tokenDurations, (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(hypothesis->tokenConfidences, (std::vector<float>{0.8f, 0.7f}));
    EXPECT_FLOAT_EQ(hypothesis->score, 1.5f);
    EXPECT_EQ(hypothesis->lastToken, std::optional<std::int64_t>(200));
    EXPECT_TRUE(hypothesis->suppressedTokens.empty());

    // Priming plus one call per fed token; one joint call per visited frame (3 is skipped).
    EXPECT_EQ(transducer_->decoderCalls(), 3);
    EXPECT_EQ(transducer_->jointCalls(), 9);
    EXPECT_EQ(state.hiddenState, hiddenArray) << "the LSTM arrays are written in place";
    EXPECT_EQ(hiddenArray->valueAtOffset(0), 3);
    EXPECT_EQ(state.cellState->valueAtOffset(0), kDecoderBlank + 100 + 200);
    EXPECT_EQ(state.lastToken, std::optional<std::int64_t>(200));
    EXPECT_NE(state.predictorOutput, nullptr);
    EXPECT_EQ(state.timeJump, std::optional<std::int64_t>(0));
    ASSERT_TRUE(hypothesis->decState.has_value());
    EXPECT_EQ(hypothesis->decState->hiddenState, hiddenArray);
}

TEST_F(TdtDecoderV3Test, ReusesTheCachedPredictionAcrossChunks) {
    std::vector<TinyFrame> frames(6);
    frames[1] = tokenFrame({{100, 1, 0.8f}});
    TdtDecoderState state = freshState();
    ASSERT_TRUE(decode(frames, state).ok());
    EXPECT_EQ(transducer_->decoderCalls(), 2);
    state.timeJump = std::nullopt;
    auto second = decode(std::vector<TinyFrame>(6), state);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(transducer_->decoderCalls(), 2) << "no priming and no re-run for a cached output";
    EXPECT_EQ(state.lastToken, std::optional<std::int64_t>(100)) << "kept when nothing is fed";
}

TEST_F(TdtDecoderV3Test, LimitsEmissionsOnOneFrame) {
    // Frame 3 lists a then b, both of zero duration; frame 4 holds z; frame 5 holds y.
    std::vector<TinyFrame> frames(8);
    frames[3] = tokenFrame({{11, 0, 0.9f}, {12, 0, 0.9f}});
    frames[4] = tokenFrame({{13, 1, 0.9f}});
    frames[5] = tokenFrame({{14, 1, 0.9f}});
    struct Case {
        int maxSymbolsPerStep;
        std::vector<std::int64_t> tokens;
        std::vector<std::int64_t> timestamps;
        std::vector<std::int64_t> durations;
    };
    const Case cases[] = {
        // The second zero-duration token of a frame gets duration 1.
        {10, {11, 12, 13, 14}, {3, 3, 4, 5}, {0, 1, 1, 1}},
        // Two emissions on frame 3 reach the limit: the walk is forced one frame further.
        {2, {11, 12, 14}, {3, 3, 5}, {0, 1, 1}},
        // Every emission moves one frame beyond its duration.
        {1, {11, 13}, {3, 4}, {0, 1}},
    };
    for (const Case& c : cases) {
        TdtConfig tdt;
        tdt.maxSymbolsPerStep = c.maxSymbolsPerStep;
        TdtDecoderState state = freshState();
        auto hypothesis = decode(frames, state, {}, tdt);
        ASSERT_TRUE(hypothesis.ok()) << hypothesis.error().message;
        EXPECT_EQ(hypothesis->ySequence, c.tokens) << c.maxSymbolsPerStep;
        EXPECT_EQ(hypothesis->timestamps, c.timestamps) << c.maxSymbolsPerStep;
        EXPECT_EQ(hypothesis->tokenDurations, c.durations) << c.maxSymbolsPerStep;
    }
}

TEST_F(TdtDecoderV3Test, StartFrameFollowsTheCarriedTimeJump) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> timeJump;
        std::int64_t adjustment;
        std::optional<std::int64_t> startFrameOverride;
        std::int64_t expectedStart;
    };
    const Case cases[] = {
        {"noJumpUsesAdjustment", std::nullopt, 4, std::nullopt, 4},
        {"exactLandingWithoutAdjustment", 0, 0, std::nullopt, 25},
        {"jumpPlusAdjustment", 2, 3, std::nullopt, 5},
        {"negativeJumpCancelled", -3, 3, std::nullopt, 0},
        {"negativeSumClampedToZero", -10, 2, std::nullopt, 0},
        {"overrideWins", 6, 0, 7, 7},
    };
    for (const Case& c : cases) {
        TdtDecoderState state = freshState();
        state.timeJump = c.timeJump;
        TdtDecodeOptions options;
        options.contextFrameAdjustment = c.adjustment;
        options.startFrameOverride = c.startFrameOverride;
        auto hypothesis = decode(tokenEveryFrame(30), state, options);
        ASSERT_TRUE(hypothesis.ok()) << c.name << ": " << hypothesis.error().message;
        ASSERT_FALSE(hypothesis->timestamps.empty()) << c.name;
        EXPECT_EQ(hypothesis->timestamps.front(), c.expectedStart) << c.name;
        EXPECT_EQ(hypothesis->ySequence.front(), 1000 + c.expectedStart) << c.name;
    }
}

TEST_F(TdtDecoderV3Test, StartAtOrPastTheFrameLimitGivesAnEmptyHypothesis) {
    TdtDecoderState state = freshState();
    state.timeJump = 12;
    auto hypothesis = decode(tokenEveryFrame(10), state);
    ASSERT_TRUE(hypothesis.ok());
    EXPECT_TRUE(hypothesis->ySequence.empty());
    EXPECT_FLOAT_EQ(hypothesis->score, 0);
    EXPECT_EQ(state.timeJump, std::optional<std::int64_t>(12)) << "the state is left as it was";
    EXPECT_EQ(transducer_->decoderCalls(), 0);
    EXPECT_EQ(transducer_->jointCalls(), 0);

    // The limit is the smaller of the audio frames and the encoder length.
    TdtDecodeOptions options;
    options.startFrameOverride = 6;
    auto shortAudio = decode(tokenEveryFrame(10), state, options, {}, 6);
    ASSERT_TRUE(shortAudio.ok());
    EXPECT_TRUE(shortAudio->ySequence.empty());
}

TEST_F(TdtDecoderV3Test, EncoderLengthBelowTwoDecodesNothing) {
    for (const std::int64_t length : {0, 1}) {
        TdtDecoderState state = freshState();
        state.timeJump = 3;
        auto hypothesis = decode(tokenEveryFrame(4), state, {}, {}, 4, length);
        ASSERT_TRUE(hypothesis.ok());
        EXPECT_TRUE(hypothesis->ySequence.empty());
        EXPECT_FALSE(hypothesis->lastToken);
        ASSERT_TRUE(hypothesis->decState.has_value());
        EXPECT_EQ(hypothesis->decState->hiddenState, state.hiddenState);
        EXPECT_EQ(state.timeJump, std::optional<std::int64_t>(3));
    }
    EXPECT_EQ(transducer_->decoderCalls() + transducer_->jointCalls(), 0);
}

TEST_F(TdtDecoderV3Test, OvershootIsCarriedIntoTheNextChunk) {
    // Token 77 at frame 8 of 10 advances 4 frames: past the chunk, so it is left unemitted.
    std::vector<TinyFrame> first(10);
    first[8] = tokenFrame({{77, 4, 0.9f}});
    TdtDecoderState state = freshState();
    auto hypothesis = decode(first, state);
    ASSERT_TRUE(hypothesis.ok());
    EXPECT_TRUE(hypothesis->ySequence.empty());
    EXPECT_EQ(state.timeJump, std::optional<std::int64_t>(2));

    // The next chunk starts at frame 2: the tokens on frames 0 and 1 were already covered. Its
    // last frame's token would also advance past the chunk and is left to the chunk after.
    auto next = decode(tokenEveryFrame(6), state);
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(next->ySequence, (std::vector<std::int64_t>{1002, 1003, 1004}));
    EXPECT_EQ(state.timeJump, std::optional<std::int64_t>(0));
}

TEST_F(TdtDecoderV3Test, TokensBeforeTheSuppressionFrameAreSetAsideButFed) {
    TdtDecoderState state = freshState();
    TdtDecodeOptions options;
    options.globalFrameOffset = 97;
    options.suppressBeforeFrame = 100;
    auto hypothesis = decode(tokenEveryFrame(6), state, options);
    ASSERT_TRUE(hypothesis.ok());
    EXPECT_EQ(hypothesis->suppressedTokens, (std::vector<std::int64_t>{1000, 1001, 1002}));
    EXPECT_EQ(hypothesis->suppressedTimestamps, (std::vector<std::int64_t>{97, 98, 99}));
    EXPECT_EQ(hypothesis->ySequence, (std::vector<std::int64_t>{1003, 1004}));
    EXPECT_EQ(hypothesis->timestamps, (std::vector<std::int64_t>{100, 101}));
    EXPECT_FLOAT_EQ(hypothesis->score, 1.0f);
    EXPECT_EQ(transducer_->decoderCalls(), 6) << "every decoded token is fed";

    TdtDecoderState allSuppressed = freshState();
    options.suppressBeforeFrame = 1000;
    auto none = decode(tokenEveryFrame(4), allSuppressed, options);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->ySequence.empty());
    EXPECT_EQ(none->lastToken, std::optional<std::int64_t>(1002));
    EXPECT_EQ(allSuppressed.lastToken, std::optional<std::int64_t>(1002));
}

TEST_F(TdtDecoderV3Test, TokenLimitEndsTheWalkWithoutFeedingTheExtraToken) {
    TdtConfig tdt;
    tdt.maxTokensPerChunk = 3;
    TdtDecoderState state = freshState();
    auto hypothesis = decode(tokenEveryFrame(10), state, {}, tdt);
    ASSERT_TRUE(hypothesis.ok());
    EXPECT_EQ(hypothesis->ySequence, (std::vector<std::int64_t>{1000, 1001, 1002}));
    EXPECT_EQ(state.lastToken, std::optional<std::int64_t>(1002));
    EXPECT_EQ(state.timeJump, std::optional<std::int64_t>(4 - 10));
    EXPECT_EQ(transducer_->decoderCalls(), 4);
}

TEST_F(TdtDecoderV3Test, ProbabilitiesAreClampedToTheUnitRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<TinyFrame> frames{tokenFrame({{1, 1, nan}}),   tokenFrame({{2, 1, inf}}),
                                  tokenFrame({{3, 1, 1.5f}}),  tokenFrame({{4, 1, -0.2f}}),
                                  tokenFrame({{5, 1, 0.25f}}), TinyFrame{}};
    TdtDecoderState state = freshState();
    auto hypothesis = decode(frames, state);
    ASSERT_TRUE(hypothesis.ok());
    EXPECT_EQ(hypothesis->tokenConfidences, (std::vector<float>{0, 0, 1, 0, 0.25f}));
    EXPECT_FLOAT_EQ(hypothesis->score, 1.25f);
}

TEST_F(TdtDecoderV3Test, PunctuationAtTheChunkEndDropsTheCachedPrediction) {
    struct Case {
        const char* name;
        std::int64_t lastToken;
        std::optional<std::set<std::int64_t>> punctuation;
        bool keepsOutput;
    };
    const Case cases[] = {
        {"builtInFullStop", 7956, std::nullopt, false},
        {"ordinaryToken", 100, std::nullopt, true},
        {"givenSet", 100, std::set<std::int64_t>{100}, false},
        {"givenSetReplacesBuiltIn", 7956, std::set<std::int64_t>{5}, true},
    };
    for (const Case& c : cases) {
        std::vector<TinyFrame> frames(5);
        frames[1] = tokenFrame({{c.lastToken, 1, 0.9f}});
        TdtDecoderState state = freshState();
        TdtDecodeOptions options;
        options.punctuationTokenIds = c.punctuation;
        ASSERT_TRUE(decode(frames, state, options).ok()) << c.name;
        EXPECT_EQ(state.predictorOutput != nullptr, c.keepsOutput) << c.name;

        // Without a cached output the next chunk starts by feeding the last token again.
        const int callsBefore = transducer_->decoderCalls();
        TdtDecodeOptions fromStart;
        fromStart.startFrameOverride = 0;
        ASSERT_TRUE(decode(std::vector<TinyFrame>(3), state, fromStart).ok()) << c.name;
        EXPECT_EQ(transducer_->decoderCalls() - callsBefore, c.keepsOutput ? 0 : 1) << c.name;
        EXPECT_EQ(state.hiddenState->valueAtOffset(1), static_cast<double>(c.lastToken));
    }
}

TEST_F(TdtDecoderV3Test, LastChunkFlushesTheEndAndEndsTheCarriedState) {
    // Token 77 at frame 8 of 10 overshoots the walk; the flush probes the last frames for it.
    std::vector<TinyFrame> frames(10);
    frames[8] = tokenFrame({{77, 4, 0.9f}});
    TdtDecoderState state = freshState();
    TdtDecodeOptions options;
    options.isLastChunk = true;
    options.globalFrameOffset = 100;
    auto hypothesis = decode(frames, state, options);
    ASSERT_TRUE(hypothesis.ok()) << hypothesis.error().message;
    EXPECT_EQ(hypothesis->ySequence, (std::vector<std::int64_t>{77}));
    EXPECT_EQ(hypothesis->timestamps, (std::vector<std::int64_t>{109}));
    EXPECT_EQ(hypothesis->tokenDurations, (std::vector<std::int64_t>{4}));
    EXPECT_FALSE(state.timeJump.has_value());
    EXPECT_EQ(state.predictorOutput, nullptr);
    EXPECT_EQ(state.lastToken, std::optional<std::int64_t>(77));
    // Walk: frames 0-8 (9 calls). Flush: blank, blank, 77, then five blanks in a row stop it.
    EXPECT_EQ(transducer_->jointCalls(), 9 + 8);
}

TEST_F(TdtDecoderV3Test, FlushStopsAtTheBlankLimitOrTheAttemptBudget) {
    struct Case {
        int maxSymbolsPerStep;
        int consecutiveBlankLimit;
        int flushCalls;
    };
    const Case cases[] = {{10, 5, 5}, {10, 2, 2}, {3, 5, 3}, {0, 5, 0}};
    for (const Case& c : cases) {
        TdtConfig tdt;
        tdt.maxSymbolsPerStep = c.maxSymbolsPerStep;
        tdt.consecutiveBlankLimit = c.consecutiveBlankLimit;
        TdtDecoderState state = freshState();
        TdtDecodeOptions options;
        options.isLastChunk = true;
        const int before = transducer_->jointCalls();
        auto hypothesis = decode(std::vector<TinyFrame>(4), state, options, tdt);
        ASSERT_TRUE(hypothesis.ok());
        EXPECT_EQ(transducer_->jointCalls() - before, 4 + c.flushCalls)
            << c.maxSymbolsPerStep << "/" << c.consecutiveBlankLimit;
        EXPECT_FALSE(state.timeJump.has_value());
        EXPECT_EQ(state.predictorOutput, nullptr) << "dropped also when the flush did not run";
    }
}

TEST_F(TdtDecoderV3Test, LanguageHintKeepsTokensInTheScript) {
    // Lists the joint returns, and lists of a fixed K written into the decode's pooled arrays.
    for (const TinyTopK topK : {TinyTopK::pair, TinyTopK::fixedPair}) {
        SCOPED_TRACE(topK == TinyTopK::pair ? "returned lists" : "backed lists");
        TinyTransducerOptions options;
        options.topK = topK;
        useTransducer(options);
        const std::map<std::int64_t, std::string> vocabulary{{100, "\xE2\x96\x81the"},
                                                             {300, "\xE2\x96\x81\xD0\xB4\xD0\xB0"}};
        std::vector<TinyFrame> frames(5);
        frames[2] = tokenFrame({{100, 1, 0.9f, 300}});

        TdtDecoderState plain = freshState();
        auto unfiltered = decode(frames, plain);
        ASSERT_TRUE(unfiltered.ok());
        EXPECT_EQ(unfiltered->ySequence, (std::vector<std::int64_t>{100}));

        TdtDecoderState hinted = freshState();
        TdtDecodeOptions decodeOptions;
        decodeOptions.language = Language::russian;
        decodeOptions.vocabulary = &vocabulary;
        auto filtered = decode(frames, hinted, decodeOptions);
        ASSERT_TRUE(filtered.ok()) << filtered.error().message;
        EXPECT_EQ(filtered->ySequence, (std::vector<std::int64_t>{300}));
        const float expected = std::exp(-1.0f) / (1 + std::exp(-1.0f) + std::exp(-2.0f));
        ASSERT_EQ(filtered->tokenConfidences.size(), 1u);
        EXPECT_NEAR(filtered->tokenConfidences[0], expected, 1e-6);
        EXPECT_EQ(hinted.lastToken, std::optional<std::int64_t>(300)) << "the replacement is fed";
    }
}

TEST_F(TdtDecoderV3Test, FailuresLeaveTheDecodeWithTheirErrors) {
    std::vector<TinyFrame> badDuration(4);
    badDuration[1] = tokenFrame({{5, 7, 0.9f}});
    TdtDecoderState state = freshState();
    auto outOfBins = decode(badDuration, state);
    ASSERT_FALSE(outOfBins.ok());
    EXPECT_EQ(outOfBins.error().message,
              "ASR processing failed: Duration bin index out of range: 7");

    TdtDecodeOptions negativeStart;
    negativeStart.contextFrameAdjustment = -2;
    auto negative = decode(tokenEveryFrame(4), state, negativeStart);
    ASSERT_FALSE(negative.ok());
    EXPECT_EQ(negative.error().message,
              "ASR processing failed: Encoder frame index out of range: -2");

    // The encoder claims more frames than its output holds: the walk reaches a frame that is not
    // there and stops with the view's error instead of reading past the output.
    TdtDecoderState overlong = freshState();
    auto past = decode(std::vector<TinyFrame>(5), overlong, {}, {}, 8, 8);
    ASSERT_FALSE(past.ok());
    EXPECT_EQ(past.error().message, "ASR processing failed: Encoder frame index out of range: 5");

    TdtDecoderState wrongWidth = freshState();
    auto output = testing::makeTinyEncoderOutput(std::vector<TinyFrame>(4), kHidden);
    TdtDecoderV3 decoder(ASRConfig(16000, {}, kHidden * 2));
    auto mismatch = decoder.greedyDecode(*output, 4, 4, *transducer_->decoder(),
                                         *transducer_->joint(), wrongWidth);
    ASSERT_FALSE(mismatch.ok());
    EXPECT_TRUE(ASRError::matches(mismatch.error(), ASRError::Kind::processingFailed));

    TinyTransducerOptions mute;
    mute.decoderGivesOutput = false;
    useTransducer(mute);
    TdtDecoderState fresh = freshState();
    auto noOutput = decode(tokenEveryFrame(4), fresh);
    ASSERT_FALSE(noOutput.ok());
    EXPECT_EQ(noOutput.error().message, "ASR processing failed: Invalid decoder output");
}

TEST_F(TdtDecoderV3Test, CancellationStopsTheDecode) {
    CancellationSource source;
    source.cancel();
    TdtDecodeOptions options;
    options.cancellation = source.token();
    TdtDecoderState state = freshState();
    auto hypothesis = decode(tokenEveryFrame(6), state, options);
    ASSERT_FALSE(hypothesis.ok());
    EXPECT_EQ(hypothesis.error().code, kTdtCancelledError);
    EXPECT_EQ(transducer_->jointCalls(), 0);
    EXPECT_FALSE(state.lastToken) << "nothing is handed over from a failed decode";
}

}  // namespace
}  // namespace korvane::speech
