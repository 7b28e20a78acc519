// Canary recognition over scripted stand-in models: windows cut and padded exactly, the encoder
// output copied frame-major whatever its element type or rank, masks, the generation limits, the
// window merge, the text rules, and errors (never reads outside an array) for short outputs and
// an empty prompt.

#include "speech/asr/canary/canary_manager.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/canary/canary_config.h"
#include "speech/asr/canary/testing/tiny_canary_models.h"
#include "speech/audio/testing/audio_test_fixtures.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using Ids = std::vector<std::int64_t>;

constexpr const char* kWord = "\xE2\x96\x81";

class CanaryManagerTest : public ::testing::Test {
protected:
    void SetUp() override { testing::clearTinyCanaryRecords(); }
    void TearDown() override { testing::setTinyCanaryScript(nullptr); }

    // A manager over programs made with `options`, registered under `suffix`.
    std::unique_ptr<CanaryManager> manager(const testing::TinyCanaryOptions& options = {},
                                           const std::string& suffix = "-manager",
                                           std::vector<std::int32_t> prompt = promptIds()) {
        testing::registerTinyCanaryPrograms(options, suffix);
        const fs::path folder = temp_.path() / suffix;
        std::vector<std::pair<std::int64_t, std::string>> vocabulary{
            {20, std::string(kWord) + "hello"},
            {21, std::string(kWord) + "world"},
            {22, "<|en|>"},
            {23, "<|nopnc|>"},
            {24, "!"},
            {25, std::string(kWord) + "a\tb"}};
        for (std::int64_t id = 100; id < 140; ++id)
            vocabulary.emplace_back(id, std::string(kWord) + "w" + std::to_string(id));
        testing::writeTinyCanaryFolder(folder, CanaryPrecision::int4, suffix, vocabulary);
        auto models = CanaryModels::load(folder, CanaryPrecision::int4);
        EXPECT_TRUE(models) << models.error().message;
        auto made = CanaryManager::create(std::move(*models), std::move(prompt));
        EXPECT_TRUE(made) << made.error().message;
        testing::clearTinyCanaryRecords();
        return std::move(*made);
    }

    static std::vector<std::int32_t> promptIds() {
        return {CanaryConfig::defaultPrompt.begin(), CanaryConfig::defaultPrompt.end()};
    }

    // Window w gives `ids[w]` and then the end id.
    static void scriptWindows(std::vector<Ids> ids) {
        testing::setTinyCanaryScript([ids](std::int64_t window, std::int64_t step) {
            const Ids& own = ids[static_cast<std::size_t>(window) % ids.size()];
            return step < std::ssize(own) ? own[static_cast<std::size_t>(step)]
                                          : CanaryConfig::endOfTextId;
        });
    }

    testing::SimSpeechEnvironment speechEnvironment_;
    platform::testing::TempFolder temp_;
};

TEST_F(CanaryManagerTest, AudioIsCutIntoOverlappingPaddedWindows) {
    auto canary = manager();
    scriptWindows({{}});
    struct Case {
        std::int64_t samples;
        std::vector<std::int64_t> lengths;
    };
    const Case cases[] = {{0, {0}},
                          {1000, {1000}},
                          {240000, {240000}},
                          {240001, {240000, 48001}},
                          {432000, {240000, 240000}},
                          {432001, {240000, 240000, 48001}}};
    for (const Case& c : cases) {
        testing::clearTinyCanaryRecords();
        // Sample i holds i / 1000, so a window's first sample names where it starts.
        std::vector<float> audio(static_cast<std::size_t>(c.samples));
        for (std::size_t i = 0; i < audio.size(); ++i)
            audio[i] = static_cast<float>(i / 1000) + 1.0f;
        ASSERT_TRUE(canary->transcribe(audio)) << c.samples;
        const auto windows = testing::tinyCanaryWindows();
        ASSERT_EQ(windows.size(), c.lengths.size()) << c.samples;
        for (std::size_t w = 0; w < windows.size(); ++w) {
            EXPECT_EQ(windows[w].audioLength, c.lengths[w]) << c.samples << " window " << w;
            EXPECT_FALSE(windows[w].nonZeroPastLength) << c.samples << " window " << w;
            if (c.lengths[w] > 0) {
                EXPECT_EQ(windows[w].firstSample, static_cast<float>(192 * w + 1));
            }
        }
    }
}

TEST_F(CanaryManagerTest, PreprocessorCutsMoreThanOneWindow) {
    auto canary = manager();
    const std::vector<float> audio(300000, 0.5f);
    ASSERT_TRUE(canary->runPreprocessor(audio));
    ASSERT_EQ(testing::tinyCanaryWindows().size(), 1u);
    EXPECT_EQ(testing::tinyCanaryWindows()[0].audioLength, 240000);
}

TEST_F(CanaryManagerTest, EncoderOutputIsCopiedFrameMajorWhateverItsForm) {
    struct Case {
        const char* suffix;
        testing::TinyCanaryOptions options;
    };
    testing::TinyCanaryOptions half;
    half.encoderType = ml::MultiArrayDataType::Float16;
    half.decoderType = ml::MultiArrayDataType::Float16;
    half.paddedDecoder = true;
    testing::TinyCanaryOptions rank4;
    rank4.encoderRank4 = true;
    rank4.encoderFrames = 200;
    const Case cases[] = {{"-layout-f32", {}}, {"-layout-f16", half}, {"-layout-r4", rank4}};
    for (const Case& c : cases) {
        auto canary = manager(c.options, c.suffix);
        scriptWindows({{20, 21}});
        auto text = canary->transcribe(std::vector<float>(16000, 0.1f));
        ASSERT_TRUE(text) << c.suffix << ": " << text.error().message;
        EXPECT_EQ(*text, "hello world") << c.suffix;
        const auto calls = testing::tinyCanaryDecoderCalls();
        ASSERT_EQ(calls.size(), 3u) << c.suffix;
        for (const auto& call : calls)
            EXPECT_TRUE(call.embeddingsLaidOut) << c.suffix;
        // The decoder mask covers the prompt and each id fed so far.
        EXPECT_EQ(calls[0].decoderMaskSum, 10.0f);
        EXPECT_EQ(calls[2].decoderMaskSum, 12.0f);
    }
}

TEST_F(CanaryManagerTest, EncoderMaskFollowsTheEncoderLength) {
    testing::TinyCanaryOptions noLength;
    noLength.encoderLength = false;
    struct Case {
        const char* suffix;
        testing::TinyCanaryOptions options;
        std::int64_t samples;
        float maskSum;
    };
    // The stand-in encoder length is samples / 160 / 8.
    const Case cases[] = {{"-mask", {}, 240000, 187.0f},
                          {"-mask", {}, 12800, 10.0f},
                          {"-mask", {}, 0, 1.0f},
                          {"-mask-none", noLength, 12800, 188.0f}};
    for (const Case& c : cases) {
        auto canary = manager(c.options, c.suffix);
        scriptWindows({{}});
        ASSERT_TRUE(canary->transcribe(std::vector<float>(static_cast<std::size_t>(c.samples))));
        ASSERT_EQ(testing::tinyCanaryDecoderCalls().size(), 1u);
        EXPECT_EQ(testing::tinyCanaryDecoderCalls()[0].encoderMaskSum, c.maskSum)
            << c.suffix << " " << c.samples;
    }
}

TEST_F(CanaryManagerTest, GenerationStopsAtTheEndIdOrTheSequenceLength) {
    struct Case {
        const char* suffix;
        std::int64_t decoderLength;
        std::int64_t firstEnd;
        std::size_t ids;
    };
    // A decoder length of 0 declares no shape: the manager uses 128.
    const Case cases[] = {{"-gen-128", 128, 1000, 118},
                          {"-gen-16", 16, 1000, 6},
                          {"-gen-none", 0, 1000, 118},
                          {"-gen-end", 128, 0, 0},
                          {"-gen-10", 10, 1000, 0}};
    for (const Case& c : cases) {
        testing::TinyCanaryOptions options;
        options.decoderLength = c.decoderLength;
        auto canary = manager(options, c.suffix);
        const std::int64_t firstEnd = c.firstEnd;
        testing::setTinyCanaryScript([firstEnd](std::int64_t, std::int64_t step) {
            return step >= firstEnd ? CanaryConfig::endOfTextId : 100 + step % 40;
        });
        auto ids = canary->transcribeWindow(std::vector<float>(1600, 0.1f));
        ASSERT_TRUE(ids) << c.suffix;
        EXPECT_EQ(ids->size(), c.ids) << c.suffix;
        EXPECT_EQ(testing::tinyCanaryProjectionCalls(),
                  static_cast<int>(c.ids) + (c.firstEnd < 1000 ? 1 : 0))
            << c.suffix;
        for (std::size_t i = 0; i < ids->size(); ++i)
            EXPECT_EQ((*ids)[i], 100 + static_cast<std::int64_t>(i % 40));
    }
}

TEST_F(CanaryManagerTest, WindowsOfLongAudioAreMergedOnTheirSharedRun) {
    auto canary = manager();
    // Window 1 repeats window 0's last four ids: they are kept once. Window 2 shares only
    // three, so both copies stay.
    scriptWindows({{100, 101, 102, 103, 104}, {101, 102, 103, 104, 105}, {104, 105, 106, 107}});
    auto text = canary->transcribe(std::vector<float>(432001, 0.1f));
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "w100 w101 w102 w103 w104 w105 w104 w105 w106 w107");
}

TEST_F(CanaryManagerTest, TextJoinsPiecesDropsTagsAndTrimsBlanks) {
    auto canary = manager();
    struct Case {
        Ids ids;
        std::string text;
    };
    const Case cases[] = {{{20, 21}, "hello world"},
                          {{22, 20, 23, 24}, "hello!"},
                          {{22, 23}, ""},
                          {{999, 20, 998}, "hello"},
                          {{}, ""},
                          {{25}, "a\tb"},
                          {{20, 22, 21}, "hello world"}};
    for (const Case& c : cases)
        EXPECT_EQ(canary->detokenize(c.ids), c.text);
}

TEST_F(CanaryManagerTest, FileIsConvertedThenTranscribed) {
    auto canary = manager();
    scriptWindows({{20}});
    const fs::path file = temp_.path() / "speech.wav";
    ASSERT_TRUE(testing::writeAudioFile(file, 16000, SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                                        {std::vector<float>(8000, 0.25f)}));
    auto text = canary->transcribe(file);
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "hello");
    ASSERT_EQ(testing::tinyCanaryWindows().size(), 1u);
    EXPECT_EQ(testing::tinyCanaryWindows()[0].audioLength, 8000);
    EXPECT_FALSE(canary->transcribe(temp_.path() / "missing.wav"));
}

TEST_F(CanaryManagerTest, ShortEncoderOutputIsAnErrorNotAReadPastIt) {
    testing::TinyCanaryOptions options;
    options.encoderFrames = 100;
    auto canary = manager(options, "-short");
    scriptWindows({{20}});
    auto text = canary->transcribe(std::vector<float>(1600, 0.1f));
    ASSERT_FALSE(text);
    EXPECT_TRUE(ASRError::matches(text.error(), ASRError::Kind::processingFailed));
}

TEST_F(CanaryManagerTest, EmptyPromptIsRefused) {
    testing::registerTinyCanaryPrograms({}, "-prompt");
    const fs::path folder = temp_.path() / "prompt";
    testing::writeTinyCanaryFolder(folder, CanaryPrecision::int4, "-prompt", {});
    auto models = CanaryModels::load(folder, CanaryPrecision::int4);
    ASSERT_TRUE(models) << models.error().message;
    auto made = CanaryManager::create(*models, {});
    ASSERT_FALSE(made);
    EXPECT_TRUE(ASRError::matches(made.error(), ASRError::Kind::processingFailed));
    EXPECT_TRUE(CanaryManager::create(*models, {16053}));
}

}  // namespace
}  // namespace korvane::speech
