#include "speech/asr/sliding_window/sliding_window_asr_config.h"

#include <gtest/gtest.h>

#include <limits>

#include "speech/asr/sliding_window/sliding_window_asr_error.h"
#include "speech/asr/sliding_window/sliding_window_transcription_update.h"

namespace korvane::speech {
namespace {

TEST(SlidingWindowAsrConfigTest, PresetsAndTheShortFormGiveTheirWindows) {
    const auto& standard = SlidingWindowAsrConfig::defaultPreset();
    EXPECT_EQ(standard.chunkSamples(), 176000);
    EXPECT_EQ(standard.totalWindowSamples(), 240000);
    EXPECT_TRUE(standard.validate());
    EXPECT_EQ(SlidingWindowAsrConfig::eager().hypothesisChunkSeconds, 1.0);
    EXPECT_EQ(SlidingWindowAsrConfig::eager().confirmationThreshold, 0.8);

    const auto shortForm = SlidingWindowAsrConfig::make(1.5, 0.9);
    EXPECT_EQ(shortForm.hypothesisChunkSeconds, 0.75);
    EXPECT_EQ(shortForm.leftContextSeconds, 2.0);
    EXPECT_EQ(shortForm.minContextForConfirmation, 10.0);
    EXPECT_EQ(SlidingWindowAsrConfig::make(4.0, 0.9).hypothesisChunkSeconds, 1.0);

    TdtConfig decoder;
    decoder.maxSymbolsPerStep = 7;
    const auto tuned = standard.withTdtConfig(decoder).withLanguage(Language::german);
    EXPECT_EQ(tuned.asrConfig().tdtConfig(), decoder);
    EXPECT_EQ(tuned.language, Language::german);
    EXPECT_EQ(standard.asrConfig().tdtConfig(), TdtConfig{});
    EXPECT_EQ(tuned.chunkSeconds, standard.chunkSeconds);
}

TEST(SlidingWindowAsrConfigTest, WindowsTheModelCannotTakeOrThatNeverMoveAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        SlidingWindowAsrConfig config;
        const char* message;
    };
    auto with = [](double chunk, double left, double right) {
        SlidingWindowAsrConfig config;
        config.chunkSeconds = chunk;
        config.leftContextSeconds = left;
        config.rightContextSeconds = right;
        return config;
    };
    const Case cases[] = {
        {"exactly 15 s", with(11.0, 2.0, 2.0), nullptr},
        {"past 15 s", with(11.0, 2.0625, 2.0),
         "Invalid configuration: leftContextSeconds + chunkSeconds + rightContextSeconds = "
         "15.0625s (241000 samples) exceeds the model's maximum input of 15.0s (240000 "
         "samples at 16 kHz)"},
        {"a chunk of no sample", with(0.00001, 2.0, 2.0),
         "Invalid configuration: chunkSeconds = 1e-05 holds no sample, so the window never "
         "moves"},
        {"a negative context", with(11.0, -1.0, 2.0),
         "Invalid configuration: leftContextSeconds = -1.0 is not a duration from 0 to 3600 s"},
        {"not a number", with(nan, 2.0, 2.0),
         "Invalid configuration: chunkSeconds = nan is not a duration from 0 to 3600 s"},
        {"infinite", with(11.0, 2.0, inf),
         "Invalid configuration: rightContextSeconds = inf is not a duration from 0 to 3600 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checked = c.config.validate();
        if (!c.message) {
            EXPECT_TRUE(checked);
            continue;
        }
        ASSERT_FALSE(checked);
        EXPECT_TRUE(SlidingWindowAsrError::matches(
            checked.error(), SlidingWindowAsrError::Kind::invalidConfiguration));
        EXPECT_EQ(checked.error().message, c.message);
    }
}

TEST(SlidingWindowAsrErrorTest, EachErrorHasItsText) {
    const Error inner{"x", "the decoder broke"};
    struct Case {
        SlidingWindowAsrError error;
        const char* text;
    };
    const Case cases[] = {
        {SlidingWindowAsrError::streamAlreadyExists(AudioSource::system),
         "A stream already exists for source: system"},
        {SlidingWindowAsrError::audioBufferProcessingFailed(inner),
         "Audio buffer processing failed: the decoder broke"},
        {SlidingWindowAsrError::audioConversionFailed(inner),
         "Audio conversion failed: the decoder broke"},
        {SlidingWindowAsrError::modelProcessingFailed(inner),
         "Model processing failed: the decoder broke"},
        {SlidingWindowAsrError::modelsNotLoaded(), "ASR models have not been loaded"},
        {SlidingWindowAsrError::bufferOverflow(), "Audio buffer overflow occurred"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.error.toError().message, c.text);

    SlidingWindowTranscriptionUpdate update;
    update.tokenTimings = {{" hel", 3, 0.0, 0.08, 0.9f}, {"lo", 4, 0.08, 0.16, 0.8f}};
    EXPECT_EQ(update.tokenTexts(), (std::vector<std::string>{" hel", "lo"}));
}

}  // namespace
}  // namespace korvane::speech
