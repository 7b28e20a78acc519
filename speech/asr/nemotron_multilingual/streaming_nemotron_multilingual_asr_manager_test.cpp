#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/testing/espeak_speech.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/testing/nemotron_test_support.h"
#include "speech/audio/pcm_buffer.h"

namespace korvane::speech {
namespace {

using testing::NemotronManagerTest;
using testing::TinyNemotronRole;

// Ids of the tiny vocabulary: "▁w<id>" below 10, then "<en>", "<ja>", and the blank at 12.
constexpr std::int32_t kEnglishTag = 10;
constexpr std::int32_t kJapaneseTag = 11;

class StreamingManagerTest : public NemotronManagerTest {};

TEST_F(StreamingManagerTest, UnloadedManagerRefusesTheStreamAndKeepsItsBuffer) {
    auto manager = makeManager();
    EXPECT_EQ(manager->currentTranscript(), "");
    auto processed = manager->processBufferedAudio(std::vector<float>(100, 0.1f));
    ASSERT_FALSE(processed);
    EXPECT_EQ(processed.error(), ASRError::notInitialized().toError());
    EXPECT_EQ(processed.error().message, "AsrManager not initialized. Call initialize() first.");
    EXPECT_EQ(manager->bufferedSampleCountForTest(), 0u);
    auto finished = manager->finish();
    ASSERT_FALSE(finished);
    EXPECT_EQ(finished.error(), ASRError::notInitialized().toError());
}

TEST_F(StreamingManagerTest, WholeChunksAreDecodedAndTheRestStaysBuffered) {
    auto manager = loadedManager();
    const auto n = static_cast<std::size_t>(chunkSamples());
    auto result = manager->processBufferedAudio(std::vector<float>(2 * n + 5, 0.0f));
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(*result, "");
    EXPECT_EQ(manager->processedChunks(), 2);
    EXPECT_EQ(manager->audioBufferOffsetForTest(), 2 * n);
    EXPECT_EQ(manager->bufferedSampleCountForTest(), 2 * n + 5);
    EXPECT_EQ(manager->absoluteFrameBase(), 4);

    // Fewer than a chunk: buffered, nothing decoded.
    ASSERT_TRUE(manager->processBufferedAudio(std::vector<float>(10, 0.0f)));
    EXPECT_EQ(manager->processedChunks(), 2);
}

TEST_F(StreamingManagerTest, DecodedBufferIsDroppedOnlyPastSixteenChunks) {
    auto manager = loadedManager();
    const auto n = static_cast<std::size_t>(chunkSamples());
    for (int chunk = 1; chunk <= 17; ++chunk) {
        ASSERT_TRUE(manager->processBufferedAudio(std::vector<float>(n, 0.0f)));
        if (chunk == 16) {
            EXPECT_EQ(manager->audioBufferOffsetForTest(), 16 * n);
        }
    }
    EXPECT_EQ(manager->audioBufferOffsetForTest(), 0u);
    EXPECT_EQ(manager->bufferedSampleCountForTest(), 0u);
    EXPECT_EQ(manager->processedChunks(), 17);
}

TEST_F(StreamingManagerTest, TokensTimingsPartialsAndLanguageFollowTheScript) {
    // Frames 0 and 1 are chunk 1, 2 and 3 chunk 2.
    testing::setTinyNemotronScript(
        testing::tinyNemotronScriptOf({{0, {kJapaneseTag, 1}}, {3, {2, kEnglishTag, 3}}}));
    auto manager = loadedManager();
    std::vector<std::string> partials;
    manager->setPartialCallback([&](const std::string& text) { partials.push_back(text); });
    const auto n = static_cast<std::size_t>(chunkSamples());
    ASSERT_TRUE(manager->processBufferedAudio(std::vector<float>(2 * n, 0.0f)));
    EXPECT_EQ(partials, (std::vector<std::string>{"w1", "w1 w2 w3"}));
    EXPECT_EQ(manager->firstDetectedLanguage(), "ja");
    EXPECT_EQ(manager->currentTranscript(), "w1 w2 w3");

    const auto timings = manager->tokenTimings();
    ASSERT_EQ(timings.size(), 3u);
    EXPECT_EQ(timings[0].token, "\u2581w1");
    EXPECT_EQ(timings[0].tokenId, 1);
    EXPECT_DOUBLE_EQ(timings[0].startTime, 0.0);
    EXPECT_DOUBLE_EQ(timings[1].startTime, 3 * 0.08);
    EXPECT_DOUBLE_EQ(timings[1].endTime, 4 * 0.08);
    EXPECT_FLOAT_EQ(timings[2].confidence, 1.0f);

    auto finished = manager->finishWithTimings();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->text, "w1 w2 w3");
    EXPECT_EQ(finished->timings.size(), 3u);
    const auto stats = manager->lastFinishStats();
    EXPECT_EQ(stats.tokenCount, 5);
    EXPECT_EQ(stats.detectedLanguage, "ja");
    EXPECT_EQ(stats.processedChunks, 2);
    EXPECT_TRUE(manager->tokenTimings().empty());

    manager->reset();
    EXPECT_EQ(manager->lastFinishStats().tokenCount, 5);
    EXPECT_EQ(manager->firstDetectedLanguage(), std::nullopt);
    EXPECT_EQ(manager->absoluteFrameBase(), 0);
}

TEST_F(StreamingManagerTest, AFrameYieldsAtMostTenTokens) {
    testing::setTinyNemotronScript([](const testing::TinyNemotronStep& step) {
        return step.frame == 0 ? std::optional<std::int32_t>(5) : std::nullopt;
    });
    auto manager = loadedManager();
    ASSERT_TRUE(manager->processBufferedAudio(
        std::vector<float>(static_cast<std::size_t>(chunkSamples()), 0.0f)));
    const auto timings = manager->tokenTimings();
    ASSERT_EQ(timings.size(), 10u);
    for (const TokenTiming& timing : timings)
        EXPECT_DOUBLE_EQ(timing.startTime, 0.0);
}

// One folder per decode-path combination: the same tokens come out, by the expected models.
TEST_F(StreamingManagerTest, EveryDecodePathGivesTheScriptedText) {
    struct Case {
        const char* name;
        testing::TinyNemotronFolderOptions options;
        TinyNemotronRole runs;
        std::vector<TinyNemotronRole> idle;
    };
    testing::TinyNemotronFolderOptions legacy;
    testing::TinyNemotronFolderOptions merged;
    merged.decoderJoint = true;
    testing::TinyNemotronFolderOptions triple;
    triple.decoderJointArgmax = true;
    testing::TinyNemotronFolderOptions b3b1;
    b3b1.decoderJointNoEncProj = true;
    b3b1.decoder = b3b1.joint = false;
    testing::TinyNemotronFolderOptions b3b1WithoutProjection = b3b1;
    b3b1WithoutProjection.encoderProjection = false;
    b3b1WithoutProjection.decoderJoint = true;
    const Case cases[] = {
        {"legacy", legacy, TinyNemotronRole::joint, {TinyNemotronRole::decoderJoint}},
        {"merged",
         merged,
         TinyNemotronRole::decoderJoint,
         {TinyNemotronRole::decoder, TinyNemotronRole::joint}},
        {"triple",
         triple,
         TinyNemotronRole::decoderJointArgmax,
         {TinyNemotronRole::decoder, TinyNemotronRole::joint}},
        {"b3b1", b3b1, TinyNemotronRole::decoderJointNoEncProj, {TinyNemotronRole::decoderJoint}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{1, {4, 5}}, {2, {6}}}));
        auto manager = loadedManager(c.options, c.name);
        ASSERT_TRUE(manager->processBufferedAudio(
            std::vector<float>(static_cast<std::size_t>(2 * chunkSamples()), 0.0f)));
        auto text = manager->finish();
        ASSERT_TRUE(text) << text.error().message;
        EXPECT_EQ(*text, "w4 w5 w6");
        EXPECT_GT(testing::tinyNemotronCalls(c.runs), 0);
        for (const TinyNemotronRole role : c.idle)
            EXPECT_EQ(testing::tinyNemotronCalls(role), 0);
    }
}

// A folder with nothing to decode with is refused at load, saying what is missing; the manager
// then decodes nothing (it used to load and fail every chunk as if nothing were loaded).
TEST_F(StreamingManagerTest, FolderWithoutDecodeModelsIsRefusedAndCannotDecode) {
    testing::TinyNemotronFolderOptions options;
    options.decoder = options.joint = false;
    const std::filesystem::path folder = folder_.path() / "encoder-only";
    testing::writeTinyNemotronFolder(folder, options);
    auto manager = makeManager();
    auto loaded = manager->loadModels(folder);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().message,
              "ASR processing failed: No decode path: need a fused decoder_joint (B1/B3/B2) or "
              "bare decoder+joint");
    auto processed = manager->processBufferedAudio(
        std::vector<float>(static_cast<std::size_t>(chunkSamples()), 0.0f));
    ASSERT_FALSE(processed);
    EXPECT_EQ(processed.error(), ASRError::notInitialized().toError());
}

TEST_F(StreamingManagerTest, FinishDecodesEveryBufferedChunk) {
    testing::setTinyNemotronScript(
        testing::tinyNemotronScriptOf({{0, {1}}, {2, {2}}, {4, {3}}, {6, {4}}}));
    auto manager = loadedManager();
    const std::size_t n = static_cast<std::size_t>(chunkSamples());
    // 3 whole chunks and one sample, appended without decoding.
    auto buffer = PcmBuffer::fromChannels(16000, {std::vector<float>(3 * n + 1, 0.0f)});
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(manager->appendAudio(*buffer));
    EXPECT_EQ(manager->processedChunks(), 0);
    auto text = manager->finish();
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "w1 w2 w3 w4");
    EXPECT_EQ(manager->lastFinishStats().processedChunks, 4);
    EXPECT_EQ(manager->bufferedSampleCountForTest(), 0u);
}

TEST_F(StreamingManagerTest, FinishWithNothingLeftOnlyDecodesTheText) {
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{0, {7}}}));
    auto manager = loadedManager();
    const std::size_t n = static_cast<std::size_t>(chunkSamples());
    ASSERT_TRUE(manager->processBufferedAudio(std::vector<float>(n, 0.0f)));
    testing::clearTinyNemotronCalls();
    auto text = manager->finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "w7");
    EXPECT_EQ(testing::tinyNemotronCalls(TinyNemotronRole::encoder), 0);
    EXPECT_EQ(manager->bufferedSampleCountForTest(), n);
}

// A chunk step that fails part-way leaves nothing behind: decoding the chunk again gives each
// token once.
TEST_F(StreamingManagerTest, FailedChunkStepRollsBackAndIsDecodedOnceOnRetry) {
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{0, {1}}, {2, {2}}, {3, {3}}}));
    auto manager = loadedManager();
    const std::size_t n = static_cast<std::size_t>(chunkSamples());
    ASSERT_TRUE(manager->processBufferedAudio(std::vector<float>(n, 0.0f)));
    const auto before = manager->decoderMemoryForTest();
    // Chunk 2: the joint emits "w2" on its first call, then the third call fails.
    testing::setTinyNemotronFaults({{TinyNemotronRole::joint, 3}});
    auto failed = manager->processBufferedAudio(std::vector<float>(n, 0.0f));
    ASSERT_FALSE(failed);
    EXPECT_EQ(manager->currentTranscript(), "w1");
    EXPECT_EQ(manager->tokenTimings().size(), 1u);
    EXPECT_EQ(manager->audioBufferOffsetForTest(), n);
    EXPECT_EQ(manager->absoluteFrameBase(), 2);
    const auto after = manager->decoderMemoryForTest();
    EXPECT_EQ(after.hState, before.hState);
    EXPECT_EQ(after.lastToken, before.lastToken);

    testing::setTinyNemotronFaults({});
    ASSERT_TRUE(manager->processBufferedAudio({}));
    auto text = manager->finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "w1 w2 w3");
}

TEST_F(StreamingManagerTest, MissingModelOutputsFailWithThePathsMessage) {
    struct Case {
        testing::TinyNemotronFolderOptions options;
        TinyNemotronRole role;
        const char* output;
        const char* message;
    };
    testing::TinyNemotronFolderOptions merged;
    merged.decoderJoint = true;
    testing::TinyNemotronFolderOptions triple;
    triple.decoderJointArgmax = true;
    const Case cases[] = {
        {{}, TinyNemotronRole::decoder, "decoder_out", "Decoder failed"},
        {{}, TinyNemotronRole::joint, "logits", "Joint failed"},
        {merged, TinyNemotronRole::decoderJoint, "h_out", "Fused decoder_joint failed"},
        {triple, TinyNemotronRole::decoderJointArgmax, "token_id",
         "Triple-fused decoder_joint_argmax failed"},
        {{}, TinyNemotronRole::encoder, "encoded", "Encoder failed to produce output"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        testing::TinyNemotronFolderOptions options = c.options;
        options.undeclaredOutput = std::pair{c.role, std::string(c.output)};
        auto manager = loadedManager(options, "case" + std::to_string(index++));
        auto failed = manager->processBufferedAudio(
            std::vector<float>(static_cast<std::size_t>(chunkSamples()), 0.0f));
        ASSERT_FALSE(failed);
        EXPECT_EQ(failed.error().message, ASRError::processingFailed(c.message).toError().message);
        EXPECT_EQ(manager->processedChunks(), 0);
    }
}

TEST_F(StreamingManagerTest, BadSamplesAreRefusedWithoutLosingTheBuffer) {
    auto manager = loadedManager();
    ASSERT_TRUE(manager->processBufferedAudio(std::vector<float>(100, 0.0f)));
    for (const float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        std::vector<float> block(50, 0.1f);
        block[10] = bad;
        auto refused = manager->processBufferedAudio(block);
        ASSERT_FALSE(refused);
        EXPECT_EQ(manager->bufferedSampleCountForTest(), 100u);
    }
    ASSERT_TRUE(manager->processBufferedAudio({}));
    EXPECT_EQ(manager->bufferedSampleCountForTest(), 100u);
}

TEST_F(StreamingManagerTest, AudioInOtherFormatsIsConvertedFirst) {
    testing::setTinyNemotronScript(testing::tinyNemotronScriptOf({{0, {3}}}));
    auto manager = loadedManager();
    // Stereo 32 kHz: one chunk of 16 kHz mono after conversion.
    const std::size_t frames = static_cast<std::size_t>(2 * chunkSamples());
    auto stereo = PcmBuffer::fromChannels(
        32000, {std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)});
    ASSERT_TRUE(stereo);
    auto processed = manager->process(*stereo);
    ASSERT_TRUE(processed) << processed.error().message;
    EXPECT_GE(manager->processedChunks(), 0);
    auto text = manager->finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "w3");
}

TEST_F(StreamingManagerTest, PunctuationOfTheFinalText) {
    struct Case {
        const char* text;
        std::optional<std::string> language;
        const char* expected;
    };
    const Case cases[] = {
        {"hello world", std::nullopt, "Hello world."},
        {"  hello  ", std::nullopt, "Hello."},
        {"你好", "zh-Hant", "你好。"},
        {"ok?", "en", "Ok?"},
        {"wait…", std::nullopt, "Wait…"},
        {"", std::nullopt, ""},
        {"   ", std::nullopt, "   "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StreamingNemotronMultilingualAsrManager::punctuateFinalText(c.text, c.language),
                  c.expected);
    }
}

TEST_F(StreamingManagerTest, ForcedPrefixSeedsTheLanguageAfterReset) {
    auto manager = loadedManager();
    manager->setLanguage("ja");
    EXPECT_EQ(manager->promptId(), 3);
    manager->setForcedPrefix(true);
    manager->reset();
    EXPECT_EQ(manager->firstDetectedLanguage(), "ja");
    EXPECT_EQ(manager->decoderMemoryForTest().lastToken, kJapaneseTag);
    EXPECT_EQ(manager->currentTranscript(), "");
    EXPECT_TRUE(logs_->has(LogLevel::Info,
                           "Forced prefix: seeded decoder with lang-tag token id 11 for ja"));

    manager->setLanguage("en_US");
    EXPECT_EQ(manager->promptId(), 2);
    EXPECT_TRUE(logs_->has(LogLevel::Info, "Forced prefix: no lang-tag token for en_US"));
    manager->setLanguage(std::nullopt);
    EXPECT_EQ(manager->promptId(), 1);
    EXPECT_TRUE(logs_->has(LogLevel::Info, "Prompt id set to 1 for language auto"));
}

TEST_F(StreamingManagerTest, PromptIdReachesTheEncoder) {
    auto manager = loadedManager();
    std::vector<std::int32_t> prompts;
    testing::setTinyNemotronScript([&](const testing::TinyNemotronStep& step) {
        prompts.push_back(step.promptId);
        return std::nullopt;
    });
    manager->setPromptId(3);
    ASSERT_TRUE(manager->processBufferedAudio(
        std::vector<float>(static_cast<std::size_t>(chunkSamples()), 0.0f)));
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.front(), 3);
}

TEST_F(StreamingManagerTest, CleanupKeepsFusedModelsButStopsTheStream) {
    testing::TinyNemotronFolderOptions options;
    options.decoderJoint = true;
    auto manager = loadedManager(options);
    manager->cleanup();
    EXPECT_TRUE(
        logs_->has(LogLevel::Info, "StreamingNemotronMultilingualAsrManager resources cleaned up"));
    auto processed = manager->processBufferedAudio(std::vector<float>(10, 0.0f));
    ASSERT_FALSE(processed);
    EXPECT_EQ(processed.error(), ASRError::notInitialized().toError());
    EXPECT_EQ(manager->currentTranscript(), "");
}

}  // namespace
}  // namespace korvane::speech

namespace korvane::speech {
namespace {

// Real speech through the whole road: resampled intake, uneven blocks, chunks, partial text,
// timings, finish and reset. The scripted models make words of loud frames; what is asserted is
// the road, not the words.
class StreamingSpeechRoadTest : public testing::NemotronManagerTest {
protected:
    static void scriptLoudFrames() {
        testing::setTinyNemotronScript([](const testing::TinyNemotronStep& step) {
            const auto token = static_cast<std::int32_t>(step.frame % 8);
            // Speech is quieter in the high bands than the fixtures' noise; silence is -16.6.
            if (step.level > -12.0f && step.frame % 3 == 0 &&
                step.lastToken != token) {
                return std::optional<std::int32_t>(token);
            }
            return std::optional<std::int32_t>();
        });
    }

    static void expectOrderedTimings(const std::vector<TokenTiming>& timings, double seconds) {
        ASSERT_FALSE(timings.empty());
        for (std::size_t i = 0; i < timings.size(); ++i) {
            EXPECT_GE(timings[i].startTime, 0.0);
            EXPECT_LE(timings[i].endTime, seconds + 0.2);
            EXPECT_NEAR(timings[i].endTime - timings[i].startTime, 0.08, 1e-9);
            if (i > 0) {
                EXPECT_LE(timings[i - 1].startTime, timings[i].startTime);
            }
        }
    }
};

TEST_F(StreamingSpeechRoadTest, SpokenAudioStreamsInUnevenBlocksAndAtItsOwnRate) {
    const std::vector<float> speech =
        platform::testing::espeakSpeech("the quick brown fox jumps over the lazy dog", 0.3, 0.5);
    ASSERT_FALSE(speech.empty());
    const double seconds = static_cast<double>(speech.size()) / 16000.0;
    scriptLoudFrames();
    auto manager = loadedManager();

    // Uneven blocks through processBufferedAudio.
    std::vector<std::string> partials;
    manager->setPartialCallback([&](const std::string& text) { partials.push_back(text); });
    const std::size_t sizes[] = {777, 3001, 160, 9999, 12345, 1};
    std::size_t at = 0;
    for (std::size_t block = 0; at < speech.size(); ++block) {
        const std::size_t size = std::min(sizes[block % std::size(sizes)], speech.size() - at);
        ASSERT_TRUE(
            manager->processBufferedAudio(std::span<const float>(speech.data() + at, size)));
        at += size;
    }
    const auto whole = static_cast<std::int64_t>(speech.size()) / chunkSamples();
    EXPECT_EQ(manager->processedChunks(), whole);
    ASSERT_FALSE(partials.empty());
    for (std::size_t i = 1; i < partials.size(); ++i)
        EXPECT_EQ(partials[i].rfind(partials[i - 1], 0), 0u) << "partials only grow";
    auto finished = manager->finishWithTimings();
    ASSERT_TRUE(finished) << finished.error().message;
    EXPECT_FALSE(finished->text.empty());
    EXPECT_EQ(finished->text.rfind(partials.back(), 0), 0u);
    expectOrderedTimings(finished->timings, seconds);
    const bool remainder = speech.size() % static_cast<std::size_t>(chunkSamples()) != 0;
    EXPECT_EQ(manager->lastFinishStats().processedChunks, whole + (remainder ? 1 : 0));
    EXPECT_EQ(manager->bufferedSampleCountForTest(), 0u);

    // The same speech at espeak's own 22,050 Hz, appended whole and decoded by finish.
    manager->reset();
    EXPECT_EQ(manager->processedChunks(), 0);
    EXPECT_TRUE(manager->tokenTimings().empty());
    EXPECT_EQ(manager->currentTranscript(), "");
    constexpr double kVoiceRate = 22050.0;
    std::vector<float> voice(static_cast<std::size_t>(seconds * kVoiceRate));
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double source = static_cast<double>(i) * 16000.0 / kVoiceRate;
        const auto left = std::min(static_cast<std::size_t>(source), speech.size() - 1);
        voice[i] = speech[left];
    }
    auto buffer = PcmBuffer::fromChannels(kVoiceRate, {voice});
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(manager->appendAudio(*buffer));
    EXPECT_EQ(manager->processedChunks(), 0);
    auto appended = manager->finishWithTimings();
    ASSERT_TRUE(appended) << appended.error().message;
    EXPECT_FALSE(appended->text.empty());
    expectOrderedTimings(appended->timings, seconds);
    EXPECT_GE(manager->lastFinishStats().processedChunks, whole);
}

}  // namespace
}  // namespace korvane::speech
