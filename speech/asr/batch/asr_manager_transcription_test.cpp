#include <gtest/gtest.h>

#include <cstdlib>

#include "speech/asr/asr_error.h"
#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/testing/asr_manager_test_support.h"
#include "speech/audio/testing/audio_test_fixtures.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

using testing::RecogniserTest;
using testing::tinySpeech;

// Speech long enough for the chunker: ten words, each followed by 3 s of silence.
std::vector<float> longSpeech() {
    return tinySpeech({30, 31, 32, 33, 34, 35, 30, 31, 32, 33}, 3, 40, 2);
}
constexpr const char* kLongText = "one two three four five six one two three four";

class AsrManagerTranscription : public RecogniserTest {
protected:
    void SetUp() override {
        bundle_.emplace(makeBundle());
        manager_ = makeManager(bundle_->models());
        background_.runAll();
    }

    std::optional<testing::TinyParakeet> bundle_;
    std::unique_ptr<AsrManager> manager_;
};

TEST_F(AsrManagerTranscription, OneWindowGivesTextTimingsAndConfidence) {
    const auto speech = tinySpeech({12, 13, 14});
    auto state = freshState();

    const auto result = manager_->transcribe(std::span<const float>(speech), state);

    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->text, "hello world.");
    EXPECT_FLOAT_EQ(result->confidence, 0.9f);
    EXPECT_DOUBLE_EQ(result->duration, speech.size() / 16000.0);
    EXPECT_GE(result->processingTime, 0.0);
    ASSERT_TRUE(result->tokenTimings.has_value());
    ASSERT_EQ(result->tokenTimings->size(), 3u);
    EXPECT_EQ(result->tokenTimings->at(0).token, " hello");
    EXPECT_NEAR(result->tokenTimings->at(0).startTime, 0.08, 1e-9);  // frame 2, delay 1
    EXPECT_NEAR(result->tokenTimings->at(0).endTime, 0.16, 1e-9);    // duration 1 frame
    EXPECT_NEAR(result->tokenTimings->at(2).startTime, 0.88, 1e-9);  // frame 12
    EXPECT_FALSE(result->performanceMetrics.has_value());
    EXPECT_EQ(state.lastToken, 14) << "the caller's state holds the state after decoding";
    EXPECT_FALSE(state.timeJump.has_value());
}

TEST_F(AsrManagerTranscription, SilenceGivesAnEmptyResultNotAnError) {
    const std::vector<float> silence(32000, 0.0f);
    auto state = freshState();
    const auto result = manager_->transcribe(std::span<const float>(silence), state);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->text, "");
    EXPECT_FLOAT_EQ(result->confidence, 0.1f);
    EXPECT_EQ(bundle_->encoderCalls().size(), 1u) << "silence is not retried";
}

TEST_F(AsrManagerTranscription, LengthRules) {
    struct Case {
        std::size_t samples;
        bool accepted;
        std::int64_t validLength;  // what the preprocessor was told
    };
    const Case cases[] = {
        {4799, false, 0},
        {4800, true, 5120},
        {239000, true, 239360},
        {240000, true, 240000},  // the next frame boundary lies beyond the window
    };
    for (const Case& c : cases) {
        std::vector<float> samples(c.samples, 0.0f);
        auto state = freshState();
        const auto result = manager_->transcribe(std::span<const float>(samples), state);
        ASSERT_EQ(result.ok(), c.accepted) << c.samples;
        if (!c.accepted) {
            EXPECT_TRUE(ASRError::matches(result.error(), ASRError::Kind::invalidAudioData));
            continue;
        }
        EXPECT_DOUBLE_EQ(result->duration, c.samples / 16000.0) << c.samples;
        EXPECT_EQ(bundle_->encoderCalls().back().audioLength, c.validLength) << c.samples;
        EXPECT_EQ(bundle_->encoderCalls().back().audioSamples, 240000) << c.samples;
    }
}

TEST_F(AsrManagerTranscription, OneWindowLeavesTheProgressStreamAlone) {
    const auto stream = manager_->progress();
    ASSERT_EQ(stream->tryNext(), 0.0);
    std::vector<float> samples(240000, 0.0f);
    auto state = freshState();
    ASSERT_TRUE(manager_->transcribe(std::span<const float>(samples), state).ok());
    EXPECT_FALSE(stream->ended());
    EXPECT_EQ(stream->tryNext(), std::nullopt);
}

TEST_F(AsrManagerTranscription, LongAudioIsChunkedWithProgressAndLeavesTheStateAlone) {
    const auto speech = longSpeech();
    ASSERT_GT(speech.size(), 240001u);
    const auto stream = manager_->progress();
    auto state = freshState();

    const auto result = manager_->transcribe(std::span<const float>(speech), state);

    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->text, kLongText);
    EXPECT_DOUBLE_EQ(result->duration, speech.size() / 16000.0);
    EXPECT_FALSE(state.lastToken.has_value()) << "the chunked road does not use the state";
    std::vector<double> fractions;
    while (auto fraction = stream->tryNext())
        fractions.push_back(*fraction);
    ASSERT_GE(fractions.size(), 3u);
    EXPECT_EQ(fractions.front(), 0.0);
    EXPECT_GT(fractions[1], 0.0);
    EXPECT_LT(fractions[1], 1.0);
    EXPECT_EQ(fractions.back(), 1.0);
    EXPECT_TRUE(stream->ended());
    EXPECT_FALSE(stream->failure().has_value());
}

TEST_F(AsrManagerTranscription, FailedLongTranscriptionEndsTheStreamWithItsError) {
    const auto speech = longSpeech();
    const auto stream = manager_->progress();
    CancellationSource cancel;
    cancel.cancel();
    auto state = freshState();

    const auto result =
        manager_->transcribe(std::span<const float>(speech), state, std::nullopt, cancel.token());

    ASSERT_FALSE(result.ok());
    while (stream->tryNext()) {
    }
    EXPECT_TRUE(stream->ended());
    ASSERT_TRUE(stream->failure().has_value());
    EXPECT_EQ(*stream->failure(), result.error());
}

TEST_F(AsrManagerTranscription, PcmBuffersOfAnyFormat) {
    const auto speech = tinySpeech({12, 13, 14});
    std::vector<float> upsampled;
    for (const float sample : speech)
        upsampled.insert(upsampled.end(), 3, sample);
    struct Case {
        const char* label;
        PcmBuffer buffer;
    };
    const Case cases[] = {
        {"16 kHz mono float", PcmBuffer::fromChannels(16000, {speech}).value()},
        {"48 kHz stereo", PcmBuffer::fromChannels(48000, {upsampled, upsampled}).value()},
    };
    for (const Case& c : cases) {
        auto state = freshState();
        const auto result = manager_->transcribe(c.buffer, state);
        ASSERT_TRUE(result.ok()) << c.label << ": " << result.error().message;
        EXPECT_EQ(result->text, "hello world.") << c.label;
    }
}

TEST_F(AsrManagerTranscription, WavFileIsTranscribed) {
    const auto file = temp_.path() / "speech.wav";
    ASSERT_TRUE(testing::writeAudioFile(file, 16000, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        {tinySpeech({20, 21, 14})}));
    auto state = freshState();
    const auto result = manager_->transcribe(file, state);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->text, "goodbye.");

    const auto missing = manager_->transcribe(temp_.path() / "missing.wav", state);
    EXPECT_FALSE(missing.ok());
}

// The test's own speech environment, whose private folder for temporary content takes the
// sample files of the disk-backed road.
class RuntimeDirectory {
public:
    // Temporary sample files left behind.
    std::size_t leftovers() const {
        std::size_t count = 0;
        std::error_code ignored;
        const auto folder = environment_.paths().temporaryContentFolder().value();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            count += entry.is_regular_file() ? 1 : 0;
        }
        return count;
    }

private:
    testing::SimSpeechEnvironment environment_;
};

TEST_F(AsrManagerTranscription, LongFilesTakeTheDiskBackedRoad) {
    RuntimeDirectory runtime;
    const auto file = temp_.path() / "one-second.wav";
    auto second = tinySpeech({12, 13});
    second.resize(16000, 0.0f);
    ASSERT_TRUE(testing::writeAudioFile(file, 16000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, {second}));
    struct Case {
        const char* label;
        bool streaming;
        int threshold;
        bool diskBacked;
    };
    const Case cases[] = {
        {"estimate above the threshold", true, 15999, true},
        {"estimate equal to the threshold", true, 16000, false},
        {"streaming off", false, 15999, false},
    };
    for (const Case& c : cases) {
        auto manager =
            makeManager(bundle_->models(), ASRConfig(16000, {}, 1024, 4, c.streaming, c.threshold));
        auto state = freshState();
        const auto result = manager->transcribe(file, state);
        ASSERT_TRUE(result.ok()) << c.label << ": " << result.error().message;
        EXPECT_EQ(result->text, "hello world") << c.label;
        // Only the in-memory one-window road decodes on the caller's state.
        EXPECT_EQ(!state.lastToken.has_value(), c.diskBacked) << c.label;
        EXPECT_EQ(runtime.leftovers(), 0u) << c.label << ": the temporary file is removed";
    }
}

TEST_F(AsrManagerTranscription, DiskBackedRoad) {
    RuntimeDirectory runtime;
    const auto longFile = temp_.path() / "long.wav";
    ASSERT_TRUE(
        testing::writeAudioFile(longFile, 16000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, {longSpeech()}));
    const auto stream = manager_->progress();

    const auto result = manager_->transcribeDiskBacked(longFile);

    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->text, kLongText);
    while (stream->tryNext()) {
    }
    EXPECT_TRUE(stream->ended());
    EXPECT_EQ(runtime.leftovers(), 0u);

    const auto shortFile = temp_.path() / "short.wav";
    ASSERT_TRUE(testing::writeAudioFile(shortFile, 16000, SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                                        {std::vector<float>(4000, 0.1f)}));
    const auto tooShort = manager_->transcribeDiskBacked(shortFile);
    ASSERT_FALSE(tooShort.ok());
    EXPECT_TRUE(ASRError::matches(tooShort.error(), ASRError::Kind::invalidAudioData));
    EXPECT_EQ(runtime.leftovers(), 0u) << "no temporary file is left behind";
}

}  // namespace
}  // namespace korvane::speech
