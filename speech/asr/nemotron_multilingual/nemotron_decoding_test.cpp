// Decoding features around the greedy loop: speculative blank skipping, the prefetch of the next
// chunk, the energy gate and the blank-span rescue.

#include <gtest/gtest.h>

#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/testing/nemotron_test_support.h"

namespace korvane::speech {
namespace {

using testing::TinyNemotronFolderOptions;
using testing::TinyNemotronRole;
using testing::TinyNemotronStep;

// Chunks of 10 encoder frames, for windows of K = 4.
testing::TinyNemotronDims tenFrameDims() {
    testing::TinyNemotronDims dims;
    dims.chunkMelFrames = 80;
    return dims;
}

class NemotronDecodingTest : public testing::NemotronManagerTest {
protected:
    std::unique_ptr<StreamingNemotronMultilingualAsrManager> speculativeManager() {
        TinyNemotronFolderOptions options;
        options.dims = tenFrameDims();
        options.suffix = ".t10";
        options.jointNoEncProjBatched = true;
        return loadedManager(options, "speculative");
    }
    std::vector<float> tenFrameChunk() const { return std::vector<float>(12800, 0.0f); }
    std::vector<float> quiet() const {
        return std::vector<float>(static_cast<std::size_t>(chunkSamples()), 0.0f);
    }
    std::vector<float> loud() const {
        return testing::nemotronLoud(static_cast<std::size_t>(chunkSamples()));
    }
};

TEST_F(NemotronDecodingTest, SpeculativeWindowsPassOverBlankFrames) {
    auto manager = speculativeManager();
    const auto before = manager->decoderMemoryForTest();
    ASSERT_TRUE(manager->processBufferedAudio(tenFrameChunk()));
    // Windows of 4, 4 and 2 frames: one decoder and one batched joint prediction each.
    EXPECT_EQ(testing::tinyNemotronCalls(TinyNemotronRole::decoder), 3);
    EXPECT_EQ(testing::tinyNemotronCalls(TinyNemotronRole::jointNoEncProjBatched), 3);
    EXPECT_EQ(testing::tinyNemotronCalls(TinyNemotronRole::joint), 0);
    const auto stats = manager->statistics();
    EXPECT_EQ(stats.specWindowsTotal, 3);
    EXPECT_EQ(stats.specWindowsAllBlank, 3);
    EXPECT_EQ(stats.specWindowsHitNonBlank, 0);
    const auto after = manager->decoderMemoryForTest();
    EXPECT_EQ(after.hState, before.hState);
    EXPECT_EQ(after.lastToken, before.lastToken);
}

TEST_F(NemotronDecodingTest, SpeculativeHitIsDrainedAndTheNextWindowStartsAfterIt) {
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{6, {3}}, {9, {4}}}));
    auto manager = speculativeManager();
    ASSERT_TRUE(manager->processBufferedAudio(tenFrameChunk()));
    const auto timings = manager->tokenTimings();
    ASSERT_EQ(timings.size(), 2u);
    EXPECT_DOUBLE_EQ(timings[0].startTime, 6 * 0.08);
    EXPECT_DOUBLE_EQ(timings[1].startTime, 9 * 0.08);
    const auto stats = manager->statistics();
    // Frames 0-3 blank; 4-7 hit at 6; 7-9 hit at 9 (the chunk's last frame).
    EXPECT_EQ(stats.specWindowsTotal, 3);
    EXPECT_EQ(stats.specWindowsHitNonBlank, 2);
    EXPECT_EQ(manager->currentTranscript(), "w3 w4");
}

TEST_F(NemotronDecodingTest, SpeculativeFrameYieldsAtMostTenTokens) {
    testing::setTinyNemotronScript([](const TinyNemotronStep& step) {
        return step.frame == 2 ? std::optional<std::int32_t>(5) : std::nullopt;
    });
    auto manager = speculativeManager();
    ASSERT_TRUE(manager->processBufferedAudio(tenFrameChunk()));
    EXPECT_EQ(manager->tokenTimings().size(), 10u);
}

TEST_F(NemotronDecodingTest, SpeculativeSwitchOffTakesTheGreedyLoop) {
    variables_["TAMBERLUNE_ENABLE_SMART_SPECULATIVE"] = "No";
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{6, {3}}}));
    auto manager = speculativeManager();
    ASSERT_TRUE(manager->processBufferedAudio(tenFrameChunk()));
    EXPECT_EQ(testing::tinyNemotronCalls(TinyNemotronRole::jointNoEncProjBatched), 0);
    EXPECT_EQ(testing::tinyNemotronCalls(TinyNemotronRole::joint), 11);
    EXPECT_EQ(manager->currentTranscript(), "w3");
}

// The prefetch encodes the second chunk while the first decodes; its failure is only a missing
// prefetched result: the chunk is then encoded in its own step.
TEST_F(NemotronDecodingTest, FailedPrefetchLeavesTheChunkToItsOwnStep) {
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{1, {1}}, {2, {2}}}));
    auto manager = loadedManager();
    testing::setTinyNemotronFaults({{TinyNemotronRole::encoder, 2}});
    std::vector<float> two = quiet();
    two.insert(two.end(), two.begin(), two.end());
    ASSERT_TRUE(manager->processBufferedAudio(two));
    EXPECT_EQ(manager->processedChunks(), 2);
    EXPECT_EQ(testing::tinyNemotronCalls(TinyNemotronRole::encoder), 3);
    EXPECT_TRUE(logs_->has(LogLevel::Warning, "Prefetch of the next chunk failed"));
    EXPECT_EQ(manager->currentTranscript(), "w1 w2");
}

TEST_F(NemotronDecodingTest, PrefetchedChunkIsNotEncodedAgain) {
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{1, {1}}, {2, {2}}}));
    auto manager = loadedManager();
    std::vector<float> two = quiet();
    two.insert(two.end(), two.begin(), two.end());
    ASSERT_TRUE(manager->processBufferedAudio(two));
    EXPECT_EQ(testing::tinyNemotronCalls(TinyNemotronRole::encoder), 2);
    EXPECT_EQ(manager->currentTranscript(), "w1 w2");
    EXPECT_EQ(manager->encoderMemoryForTest().prefetchedEncoded, nullptr);
}

TEST_F(NemotronDecodingTest, WithoutPrefetchEveryChunkIsEncodedInItsOwnStep) {
    struct Case {
        const char* name;
        bool switchedOff;
        bool stateful;
    };
    for (const Case c : {Case{"switch", true, false}, Case{"stateful", false, true}}) {
        SCOPED_TRACE(c.name);
        variables_.erase("TAMBERLUNE_DISABLE_TRIPLE_STAGE");
        if (c.switchedOff)
            variables_["TAMBERLUNE_DISABLE_TRIPLE_STAGE"] = "";
        TinyNemotronFolderOptions options;
        options.statefulEncoder = c.stateful;
        auto manager = loadedManager(options, c.name);
        // The second encoder call is the second chunk's own: its failure fails the stream.
        testing::setTinyNemotronFaults({{TinyNemotronRole::encoder, 2}});
        std::vector<float> two = quiet();
        two.insert(two.end(), two.begin(), two.end());
        EXPECT_FALSE(manager->processBufferedAudio(two));
        EXPECT_EQ(manager->processedChunks(), 1);
        EXPECT_EQ(manager->audioBufferOffsetForTest(), static_cast<std::size_t>(chunkSamples()));
        testing::setTinyNemotronFaults({});
    }
}

TEST_F(NemotronDecodingTest, EnergyGateSkipsQuietChunksAfterTheHangover) {
    variables_["TAMBERLUNE_VAD_RMS_THRESHOLD"] = "1e-2";
    testing::setTinyNemotronScript([](const TinyNemotronStep& step) {
        return step.level > testing::kNemotronLoudLevel && step.fedTokens == 0
                   ? std::optional<std::int32_t>(4)
                   : std::nullopt;
    });
    auto manager = loadedManager();
    for (const auto& chunk : {quiet(), quiet(), quiet(), loud(), quiet()})
        ASSERT_TRUE(manager->processBufferedAudio(chunk));
    const auto stats = manager->statistics();
    EXPECT_EQ(stats.vadSkipCount, 2);
    EXPECT_EQ(stats.chunkCount, 5);
    EXPECT_EQ(manager->processedChunks(), 3);
    EXPECT_EQ(manager->absoluteFrameBase(), 10);
    // The loud chunk's frames are numbered after the skipped audio.
    const auto timings = manager->tokenTimings();
    ASSERT_EQ(timings.size(), 1u);
    EXPECT_DOUBLE_EQ(timings[0].startTime, 6 * 0.08);
}

TEST_F(NemotronDecodingTest, ResetStartsTheGatesQuietRunAgain) {
    variables_["TAMBERLUNE_VAD_RMS_THRESHOLD"] = "0.01";
    auto manager = loadedManager();
    ASSERT_TRUE(manager->processBufferedAudio(quiet()));
    ASSERT_TRUE(manager->processBufferedAudio(quiet()));
    EXPECT_EQ(manager->statistics().vadSkipCount, 1);
    manager->reset();
    // The new utterance's first chunk is decoded, quiet or not.
    ASSERT_TRUE(manager->processBufferedAudio(quiet()));
    EXPECT_EQ(manager->processedChunks(), 1);
    EXPECT_EQ(manager->statistics().vadSkipCount, 1);
}

TEST_F(NemotronDecodingTest, GateSettingsAreParsedStrictly) {
    struct Case {
        const char* threshold;
        const char* hangover;
        float expectedThreshold;
        std::int64_t expectedHangover;
    };
    const Case cases[] = {
        {"0", "0", 0.0f, 2},      {"1", "-3", 0.0f, 2},     {"1.5", "", 0.0f, 2},
        {"-0.01", "+", 0.0f, 2},  {"word", "2.5", 0.0f, 2}, {" 0.01", "word", 0.0f, 2},
        {"0.01", "+3", 0.01f, 3}, {"1e-2", "1", 0.01f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        const NemotronTuning tuning = NemotronTuning::read(
            fixedEnvironment({{"TAMBERLUNE_VAD_RMS_THRESHOLD", c.threshold},
                              {"TAMBERLUNE_VAD_HANGOVER_CHUNKS", c.hangover}}));
        EXPECT_FLOAT_EQ(tuning.vadRmsThreshold, c.expectedThreshold);
        EXPECT_EQ(tuning.vadHangoverChunks, c.expectedHangover);
    }
    for (const auto& [value, enabled] : std::vector<std::pair<std::string, bool>>{{"1", false},
                                                                                  {"true", false},
                                                                                  {"", false},
                                                                                  {"0", true},
                                                                                  {"FALSE", true},
                                                                                  {"No", true}}) {
        EXPECT_EQ(
            NemotronTuning::read(fixedEnvironment({{"TAMBERLUNE_DISABLE_BLANK_RESCUE", value}}))
                .isBlankRescueEnabled,
            enabled)
            << value;
    }
    EXPECT_FLOAT_EQ(
        NemotronTuning::read(fixedEnvironment({{"TAMBERLUNE_RESCUE_RMS_THRESHOLD", "word"}}))
            .rescueRmsThreshold,
        0.0025f);
}

class BlankRescueTest : public NemotronDecodingTest {
protected:
    void SetUp() override {
        NemotronDecodingTest::SetUp();
        variables_.erase("TAMBERLUNE_DISABLE_BLANK_RESCUE");
    }

    // Loud audio yields `token` only near the start of a fresh stream, so the live decoding of
    // speech at frame 12 gives blanks and a second pass from a fresh state finds it.
    void scriptTokenNearTheStart(std::int32_t token) {
        testing::setTinyNemotronScript([token](const TinyNemotronStep& step) {
            return step.level > testing::kNemotronLoudLevel && step.frame < 6 && step.fedTokens == 0
                       ? std::optional<std::int32_t>(token)
                       : std::nullopt;
        });
    }

    // Six quiet chunks (frames 0-11), a loud one (12-13) and two quiet ones (14-17).
    void stream(StreamingNemotronMultilingualAsrManager& manager) {
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(manager.processBufferedAudio(quiet()));
        ASSERT_TRUE(manager.processBufferedAudio(loud()));
        ASSERT_TRUE(manager.processBufferedAudio(quiet()));
        ASSERT_TRUE(manager.processBufferedAudio(quiet()));
    }
};

TEST_F(BlankRescueTest, SpeechThatDecodedToBlanksIsRescuedInTime) {
    scriptTokenNearTheStart(2);
    auto manager = loadedManager();
    std::vector<std::string> partials;
    manager->setPartialCallback([&](const std::string& text) { partials.push_back(text); });
    stream(*manager);
    const auto before = manager->decoderMemoryForTest();
    EXPECT_EQ(manager->currentTranscript(), "w2");
    EXPECT_EQ(partials, (std::vector<std::string>{"w2"}));
    const auto timings = manager->tokenTimings();
    ASSERT_EQ(timings.size(), 1u);
    EXPECT_DOUBLE_EQ(timings[0].startTime, 12 * 0.08);
    const auto stats = manager->statistics();
    EXPECT_EQ(stats.detectedBlankSpanCount, 1);
    EXPECT_EQ(stats.blankRescueCount, 1);
    EXPECT_TRUE(logs_->has(LogLevel::Info,
                           "Blank-span rescue recovered 1 token(s) from a 0.56s span at frame 9"));
    // The live stream goes on from its own state.
    EXPECT_EQ(manager->processedChunks(), 9);
    EXPECT_EQ(manager->absoluteFrameBase(), 18);
    EXPECT_EQ(manager->statistics().chunkCount, 9);
    ASSERT_TRUE(manager->processBufferedAudio(quiet()));
    EXPECT_EQ(manager->decoderMemoryForTest().lastToken, before.lastToken);
    auto text = manager->finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "w2");
}

TEST_F(BlankRescueTest, SecondPassWithoutWordsChangesNothing) {
    scriptTokenNearTheStart(10);  // "<en>": a language tag, no lexical content
    auto manager = loadedManager();
    int partials = 0;
    manager->setPartialCallback([&](const std::string&) { ++partials; });
    stream(*manager);
    EXPECT_EQ(manager->currentTranscript(), "");
    EXPECT_EQ(partials, 0);
    EXPECT_EQ(manager->statistics().blankRescueCount, 0);
    EXPECT_TRUE(logs_->has(
        LogLevel::Info, "Blank-span rescue found no lexical content in a 0.56s span at frame 9"));
}

// A second pass that fails takes back what it added and leaves the stream running.
TEST_F(BlankRescueTest, FailedSecondPassNeverFailsTheStream) {
    scriptTokenNearTheStart(2);
    auto manager = loadedManager();
    // Nine live chunks, each encoded once; the second pass's second chunk fails.
    testing::setTinyNemotronFaults({{TinyNemotronRole::encoder, 10}});
    stream(*manager);
    EXPECT_EQ(manager->currentTranscript(), "");
    EXPECT_TRUE(manager->tokenTimings().empty());
    EXPECT_TRUE(logs_->has(LogLevel::Warning, "Blank-span rescue failed at frame 9"));
    EXPECT_EQ(manager->statistics().detectedBlankSpanCount, 1);
    EXPECT_EQ(manager->statistics().blankRescueCount, 0);
    EXPECT_EQ(manager->absoluteFrameBase(), 18);
    testing::setTinyNemotronFaults({});
    ASSERT_TRUE(manager->processBufferedAudio(quiet()));
    auto text = manager->finish();
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "");
}

TEST_F(BlankRescueTest, SpeechUpToTheEndIsClosedByFinish) {
    scriptTokenNearTheStart(3);
    auto manager = loadedManager();
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(manager->processBufferedAudio(quiet()));
    ASSERT_TRUE(manager->processBufferedAudio(loud()));
    auto text = manager->finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "w3");
    EXPECT_EQ(manager->lastFinishStats().processedChunks, 7);
}

}  // namespace
}  // namespace korvane::speech

namespace korvane::speech {
namespace {

class VocabularyBiasTest : public testing::NemotronManagerTest {};

// Logits of the tiny models' width: the blank at 5 (as the script gives it) and the listed tokens.
std::shared_ptr<platform::ml::MultiArray> biasLogits(std::int64_t width, std::int64_t blank,
                                                     std::map<std::int64_t, float> tokens) {
    auto logits = platform::ml::MultiArray::create({1, 1, 1, width},
                                                   platform::ml::MultiArrayDataType::Float32);
    EXPECT_TRUE(logits);
    float* values = (*logits)->dataAs<float>();
    std::fill(values, values + width, 0.0f);
    values[blank] = 5.0f;
    for (const auto& [id, logit] : tokens)
        values[id] = logit;
    return *logits;
}

TEST_F(VocabularyBiasTest, TermsMoveDecodingToLogitsAndBoostTheirStartAndContinuation) {
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{0, {1}}}));
    TinyNemotronFolderOptions options;
    options.decoderJointArgmax = true;
    auto manager = loadedManager(options);
    const auto term = CustomVocabularyTerm::make("w1 w2", 3.0f);
    const auto heavy = CustomVocabularyTerm::make("w1 w3", 10.0f);
    manager->setVocabularyTerms({term, heavy});
    EXPECT_TRUE(logs_->has(LogLevel::Warning,
                           "Custom vocabulary: 1 term(s) with weight > 6.0 use the 4.5 default"));
    EXPECT_TRUE(logs_->has(LogLevel::Info, "Custom vocabulary active: preferring the"));
    testing::clearTinyNemotronCalls();
    ASSERT_TRUE(manager->processBufferedAudio(
        std::vector<float>(static_cast<std::size_t>(chunkSamples()), 0.0f)));
    // Boosts of 3 and 4.5 never outbid the blank's lead of 5: the script's token alone.
    EXPECT_EQ(manager->currentTranscript(), "w1");
    EXPECT_EQ(testing::tinyNemotronCalls(TinyNemotronRole::decoderJointArgmax), 0);
    EXPECT_GT(testing::tinyNemotronCalls(TinyNemotronRole::joint), 0);

    // After "w1" its continuations are boosted: "w3" by the default 4.5, "w2" by 3.
    const std::int64_t width = testing::TinyNemotronDims{}.vocabSize + 1;
    const std::int64_t blank = testing::TinyNemotronDims{}.blankIdx();
    EXPECT_EQ(manager->biasedArgmax(*biasLogits(width, blank, {{2, 2.5f}, {3, 1.0f}})), 2);
    EXPECT_EQ(manager->biasedArgmax(*biasLogits(width, blank, {{2, 1.5f}, {3, 1.0f}})), 3);
    // A fresh start: "w1" itself, after the tail is forgotten.
    manager->reset();
    EXPECT_EQ(manager->biasedArgmax(*biasLogits(width, blank, {{1, 1.0f}, {2, 4.0f}})), 1);
    EXPECT_EQ(manager->biasedArgmax(*biasLogits(width, blank, {{2, 4.0f}})), blank);

    manager->setVocabularyTerms({});
    testing::clearTinyNemotronCalls();
    manager->reset();
    ASSERT_TRUE(manager->processBufferedAudio(
        std::vector<float>(static_cast<std::size_t>(chunkSamples()), 0.0f)));
    EXPECT_EQ(manager->currentTranscript(), "w1");
    EXPECT_GT(testing::tinyNemotronCalls(TinyNemotronRole::decoderJointArgmax), 0);

    manager->setVocabularyTerms(
        {CustomVocabularyTerm::make("w"), CustomVocabularyTerm::make("w1 w2", 0.0f)});
    EXPECT_TRUE(logs_->has(LogLevel::Warning,
                           "Custom vocabulary: no usable terms after length/weight guards"));
}

TEST_F(VocabularyBiasTest, PlainArgmaxTakesTheFirstLargestLogit) {
    auto manager = loadedManager();
    auto logits =
        platform::ml::MultiArray::create({1, 1, 1, 13}, platform::ml::MultiArrayDataType::Float32);
    ASSERT_TRUE(logits);
    float* values = (*logits)->dataAs<float>();
    std::fill(values, values + 13, 0.0f);
    values[4] = 2.0f;
    values[9] = 2.0f;
    EXPECT_EQ(manager->biasedArgmax(**logits), 4);
}

// The biased choice over a whole logits array and its trace line, from a term whose first piece
// "▁w2" (token 2) is proposed at the fresh start with the term's weight as boost.
TEST_F(VocabularyBiasTest, ACandidateWinsOnlyAboveThePlainMaximumAndItsSwitchIsTraced) {
    const std::int64_t blank = testing::TinyNemotronDims{}.blankIdx();
    struct Case {
        const char* name;
        std::vector<CustomVocabularyTerm> terms;
        std::vector<float> logits;
        bool traceOn = true;
        std::int64_t expected = 0;
        std::vector<std::string> trace;
    };
    const auto logitsWith = [&](std::map<std::int64_t, float> values) {
        std::vector<float> logits(static_cast<std::size_t>(blank + 1), -10.0f);
        for (const auto& [id, value] : values)
            logits[static_cast<std::size_t>(id)] = value;
        return logits;
    };
    const std::vector<Case> cases{
        {.name = "1.5 + 0.4 stays below 2.0",
         .terms = {CustomVocabularyTerm::make("w2 w3", 0.4f)},
         .logits = {0.0f, 2.0f, 1.5f},
         .expected = 1},
        {.name = "1.5 + 0.6 beats 2.0; both logits traced unboosted",
         .terms = {CustomVocabularyTerm::make("w2 w3", 0.6f)},
         .logits = {0.0f, 2.0f, 1.5f},
         .expected = 2,
         .trace = {"bias-flip: '\u2581w1'(2.0) -> '\u2581w2'(1.5)\n"}},
        {.name = "the same switch with the trace off",
         .terms = {CustomVocabularyTerm::make("w2 w3", 0.6f)},
         .logits = {0.0f, 2.0f, 1.5f},
         .traceOn = false,
         .expected = 2},
        {.name = "a switch away from the blank",
         .terms = {CustomVocabularyTerm::make("w2 w3", 1.0f)},
         .logits = logitsWith({{blank, 2.0f}, {2, 1.25f}}),
         .expected = 2,
         .trace = {"bias-flip: '<blank>'(2.0) -> '\u2581w2'(1.25)\n"}},
        {.name = "equal boosted values: the earlier candidate keeps the lead",
         .terms = {CustomVocabularyTerm::make("w2 w5", 1.0f),
                   CustomVocabularyTerm::make("w3 w5", 0.5f)},
         .logits = {0.0f, 2.0f, 1.5f, 2.0f},
         .expected = 2,
         .trace = {"bias-flip: '\u2581w1'(2.0) -> '\u2581w2'(1.5)\n"}},
        {.name = "a candidate past the logits is skipped",
         .terms = {CustomVocabularyTerm::make("w2 w3", 6.0f)},
         .logits = {0.0f, 2.0f},
         .expected = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetNemotronTuningForTest();
        if (c.traceOn)
            variables_["TAMBERLUNE_BIAS_LOG"] = "1";
        else
            variables_.erase("TAMBERLUNE_BIAS_LOG");
        standardErrorLines_->clear();
        auto manager = loadedManager({}, c.name);
        manager->setVocabularyTerms(c.terms);
        auto logits = platform::ml::MultiArray::create({static_cast<std::int64_t>(c.logits.size())},
                                                       platform::ml::MultiArrayDataType::Float32);
        ASSERT_TRUE(logits);
        std::copy(c.logits.begin(), c.logits.end(), (*logits)->dataAs<float>());
        EXPECT_EQ(manager->biasedArgmax(**logits), c.expected);
        EXPECT_EQ(*standardErrorLines_, c.trace);
    }
}

// Terms on a folder whose only step decoder is the fused arg-max: the logits-giving merged model
// is loaded beside it once, when the folder has one.
TEST_F(VocabularyBiasTest, TermsLoadTheMergedDecoderOnceWhenTheFusedArgmaxGivesNoLogits) {
    const std::string loaded = "Loaded decoder_joint for custom vocabulary";
    const std::string failed = "Custom vocabulary: failed to load decoder_joint from ";
    struct Case {
        const char* name;
        bool decoderJoint = false;
        std::vector<std::string> packages;
        bool brokenDecoderJoint = false;
        int loadedLines = 0;
        int failedLines = 0;
    };
    const std::vector<Case> cases{
        {.name = "compiled", .decoderJoint = true, .loadedLines = 1},
        {.name = "package", .decoderJoint = true, .packages = {"decoder_joint"}, .loadedLines = 1},
        {.name = "absent"},
        // Nothing was loaded, so the next vocabulary tries again.
        {.name = "broken", .brokenDecoderJoint = true, .failedLines = 2},
    };
    const auto term = CustomVocabularyTerm::make("w1 w2", 3.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs_->clear();
        TinyNemotronFolderOptions options;
        options.decoder = false;
        options.joint = false;
        options.decoderJointArgmax = true;
        options.decoderJoint = c.decoderJoint;
        options.packages = c.packages;
        const std::filesystem::path folder = folder_.path() / c.name;
        testing::writeTinyNemotronFolder(folder, options);
        if (c.brokenDecoderJoint)
            std::filesystem::create_directories(folder / "decoder_joint.mlmodelc");
        auto manager = makeManager();
        ASSERT_TRUE(manager->loadModels(folder));
        manager->setVocabularyTerms({term});
        manager->setVocabularyTerms({term});
        EXPECT_EQ(logs_->count(loaded), c.loadedLines);
        EXPECT_EQ(logs_->count(failed), c.failedLines);
    }
}

}  // namespace
}  // namespace korvane::speech
