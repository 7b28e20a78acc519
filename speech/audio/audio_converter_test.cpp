#include "speech/audio/audio_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "speech/audio/testing/audio_test_fixtures.h"

namespace korvane::speech {
namespace {

using AudioConverterErrorKind = AudioConverterError::Kind;
using testing::sine;
using testing::zeroCrossingFrequency;

std::vector<std::byte> bytesOf(const void* data, std::size_t size) {
    std::vector<std::byte> bytes(size);
    std::memcpy(bytes.data(), data, size);
    return bytes;
}

TEST(AudioConverterTest, BufferInTargetFormatComesBackSampleForSample) {
    const auto samples = sine(440.0, 16000.0, 1000);
    auto buffer = PcmBuffer::fromChannels(16000.0, {samples});
    ASSERT_TRUE(buffer);
    auto result = AudioConverter().resampleBuffer(*buffer);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, samples);
}

TEST(AudioConverterTest, PlainResampleKeepsEmptyAndTargetRateInput) {
    AudioConverter converter;
    auto empty = converter.resample(std::vector<float>{}, 48000.0);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    const auto samples = sine(300.0, 16000.0, 777);
    auto same = converter.resample(samples, 16000.0);
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, samples);
}

struct RateCase {
    double inputRate;
    int channels;
    double targetRate;
};

class AudioConverterRateTest : public ::testing::TestWithParam<RateCase> {};

// A 1 kHz tone keeps its frequency and the length scales with the rate ratio.
TEST_P(AudioConverterRateTest, ResamplesToneToTargetRate) {
    const RateCase& c = GetParam();
    const auto frames = static_cast<std::size_t>(c.inputRate);  // one second
    std::vector<std::vector<float>> channels(static_cast<std::size_t>(c.channels),
                                             sine(1000.0, c.inputRate, frames));
    auto buffer = PcmBuffer::fromChannels(c.inputRate, channels);
    ASSERT_TRUE(buffer);
    AudioConverter converter = AudioConverter::withSampleRate(c.targetRate);
    auto result = converter.resampleBuffer(*buffer);
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_NEAR(static_cast<double>(result->size()), c.targetRate, 2.0);
    EXPECT_NEAR(zeroCrossingFrequency(*result, c.targetRate), 1000.0, 2.0);
    // Amplitude is kept (the band-limited filter passes 1 kHz untouched).
    float peak = 0.0f;
    for (std::size_t i = 200; i + 200 < result->size(); ++i)
        peak = std::max(peak, std::fabs((*result)[i]));
    EXPECT_NEAR(peak, 0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Rates, AudioConverterRateTest,
                         ::testing::Values(RateCase{48000.0, 2, 16000.0},
                                           RateCase{44100.0, 1, 16000.0},
                                           RateCase{8000.0, 1, 16000.0},
                                           RateCase{22050.0, 2, 24000.0},
                                           RateCase{16000.0, 2, 16000.0}));

TEST(AudioConverterTest, StereoIsReducedByAveragingTheChannels) {
    const auto left = sine(500.0, 16000.0, 1600);
    std::vector<float> right(left.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        right[i] = 0.25f - left[i];
    auto buffer = PcmBuffer::fromChannels(16000.0, {left, right});
    ASSERT_TRUE(buffer);
    auto result = AudioConverter().resampleBuffer(*buffer);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), left.size());
    for (float value : *result)
        EXPECT_FLOAT_EQ(value, 0.125f);
}

TEST(AudioConverterTest, StereoAt48kHzGivesAbout1600Samples) {
    auto buffer =
        PcmBuffer::fromChannels(48000.0, {sine(440.0, 48000.0, 4800), sine(440.0, 48000.0, 4800)});
    ASSERT_TRUE(buffer);
    auto result = AudioConverter().resampleBuffer(*buffer);
    ASSERT_TRUE(result);
    EXPECT_NEAR(static_cast<double>(result->size()), 1600.0, 1.0);
}

std::vector<std::vector<float>> fourChannels(std::size_t frames) {
    std::vector<std::vector<float>> channels(4, std::vector<float>(frames));
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t i = 0; i < frames; ++i) {
            channels[c][i] =
                static_cast<float>(c + 1) * 0.01f + static_cast<float>(i % 97) * 0.001f;
        }
    }
    return channels;
}

float averageAt(const std::vector<std::vector<float>>& channels, std::size_t i) {
    float sum = 0.0f;
    for (const auto& channel : channels)
        sum += channel[i];
    return 0.25f * sum;
}

TEST(AudioConverterTest, FourChannelsAreAveragedAndPickedAtTheRateRatio) {
    const auto channels = fourChannels(4800);
    auto buffer = PcmBuffer::fromChannels(48000.0, channels);
    ASSERT_TRUE(buffer);
    auto result = AudioConverter().resampleBuffer(*buffer);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 1600u);
    for (std::size_t i = 0; i < result->size(); ++i) {
        ASSERT_FLOAT_EQ((*result)[i], averageAt(channels, 3 * i)) << i;
    }
}

TEST(AudioConverterTest, FourChannelsAtTargetRateKeepTheirLength) {
    const auto channels = fourChannels(1000);
    auto buffer = PcmBuffer::fromChannels(16000.0, channels);
    ASSERT_TRUE(buffer);
    auto result = AudioConverter().resampleBuffer(*buffer);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 1000u);
    for (std::size_t i = 0; i < result->size(); ++i) {
        ASSERT_FLOAT_EQ((*result)[i], averageAt(channels, i));
    }
}

TEST(AudioConverterTest, FourChannelsOfIntegersAreRefused) {
    auto buffer = PcmBuffer::make({48000.0, 4, SampleFormat::Int16, false}, 100);
    ASSERT_TRUE(buffer);
    buffer->setFrameLength(100);
    auto result = AudioConverter().resampleBuffer(*buffer);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, AudioConverterErrorKind::failedToCreateBuffer);
}

// An output estimate beyond the 32-bit frame field is an error, not a wrapped buffer size.
TEST(AudioConverterTest, OutputFrameCountBeyondItsFieldIsAnError) {
    const std::vector<float> samples(1'000'000, 0.1f);
    auto result = AudioConverter().resample(samples, 1.0, 10000.0);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, AudioConverterErrorKind::failedToCreateBuffer);
}

TEST(AudioConverterTest, SampleBufferOfInterleavedIntegersIsConverted) {
    const auto tone = sine(1000.0, 48000.0, 48000);
    std::vector<std::int16_t> interleaved;
    for (float value : tone) {
        interleaved.push_back(static_cast<std::int16_t>(value * 32767.0f));
        interleaved.push_back(static_cast<std::int16_t>(value * 32767.0f));
    }
    AudioSampleBuffer sampleBuffer{AudioFormat{48000.0, 2, SampleFormat::Int16, true}, 48000,
                                   bytesOf(interleaved.data(), interleaved.size() * 2)};
    auto result = AudioConverter().resampleSampleBuffer(sampleBuffer);
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_NEAR(static_cast<double>(result->size()), 16000.0, 2.0);
    EXPECT_NEAR(zeroCrossingFrequency(*result, 16000.0), 1000.0, 2.0);
}

TEST(AudioConverterTest, SampleBufferFailures) {
    const std::vector<float> few(10, 0.0f);
    struct Case {
        const char* name;
        AudioSampleBuffer buffer;
        AudioConverterErrorKind kind;
    } cases[] = {
        {"no format",
         {std::nullopt, 10, bytesOf(few.data(), 40)},
         AudioConverterErrorKind::sampleBufferFormatMissing},
        {"invalid format",
         {AudioFormat{0.0, 1}, 10, bytesOf(few.data(), 40)},
         AudioConverterErrorKind::failedToCreateSourceFormat},
        {"short data",
         {AudioFormat::floatMono(16000.0), 20, bytesOf(few.data(), 40)},
         AudioConverterErrorKind::sampleBufferCopyFailed},
        {"count beyond the signed 32-bit field",
         {AudioFormat::floatMono(16000.0), std::int64_t{1} << 32, {}},
         AudioConverterErrorKind::failedToCreateBuffer},
    };
    for (const auto& c : cases) {
        auto result = AudioConverter().resampleSampleBuffer(c.buffer);
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().kind, c.kind) << c.name;
    }
}

TEST(AudioConverterTest, ErrorDescriptions) {
    struct Case {
        AudioConverterError error;
        const char* text;
    } cases[] = {
        {{AudioConverterErrorKind::conversionFailed, std::nullopt, 0},
         "Audio conversion failed: Unknown error"},
        {{AudioConverterErrorKind::conversionFailed, "bad ratio", 0},
         "Audio conversion failed: bad ratio"},
        {{AudioConverterErrorKind::sampleBufferCopyFailed, std::nullopt, -12731},
         "Failed to copy samples from CMSampleBuffer (status: -12731)"},
        {{AudioConverterErrorKind::failedToCreateConverter, std::nullopt, 0},
         "Failed to create audio converter"},
        {{AudioConverterErrorKind::failedToCreateBuffer, std::nullopt, 0},
         "Failed to create conversion buffer"},
        {{AudioConverterErrorKind::sampleBufferFormatMissing, std::nullopt, 0},
         "Sample buffer is missing a valid audio format description."},
        {{AudioConverterErrorKind::failedToCreateSourceFormat, std::nullopt, 0},
         "Failed to create a source audio format description for CMSampleBuffer."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.error.description(), c.text);
}

struct FileCase {
    const char* name;
    int rate;
    int channels;
    int format;
};

class AudioConverterFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(AudioConverterFileTest, ReadsAndResamplesFile) {
    const FileCase& c = GetParam();
    testing::TempFolder folder;
    const auto path = folder.path() / c.name;
    const auto frames = static_cast<std::size_t>(c.rate * 5 / 2);  // 2.5 s: several blocks
    std::vector<std::vector<float>> channels(static_cast<std::size_t>(c.channels),
                                             sine(1000.0, c.rate, frames));
    ASSERT_TRUE(testing::writeAudioFile(path, c.rate, c.format, channels));
    auto result = AudioConverter().resampleAudioFile(path);
    ASSERT_TRUE(result) << result.error().description();
    EXPECT_NEAR(static_cast<double>(result->size()), 40000.0, 2.0);
    EXPECT_NEAR(zeroCrossingFrequency(*result, 16000.0), 1000.0, 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AudioConverterFileTest,
    ::testing::Values(FileCase{"stereo44.wav", 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                      FileCase{"mono48.flac", 48000, 1, SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                      FileCase{"mono8.wav", 8000, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT},
                      FileCase{"six22.wav", 22050, 6, SF_FORMAT_WAV | SF_FORMAT_PCM_24},
                      FileCase{"mono16.flac", 16000, 1, SF_FORMAT_FLAC | SF_FORMAT_PCM_16}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

// The file is streamed through the resampler a block at a time, into memory or block by block
// into a sink; both must give what resampling the whole mono mix at once gives.
TEST(AudioConverterTest, StreamedFileEqualsWholeBufferResampling) {
    struct Case {
        int rate;
        int channels;
        std::size_t frames;
        int format;
    } cases[] = {{48000, 2, 150001, SF_FORMAT_WAV | SF_FORMAT_FLOAT},
                 {48000, 2, 96000, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                 {44100, 1, 100000, SF_FORMAT_WAV | SF_FORMAT_FLOAT},
                 {22050, 6, 50000, SF_FORMAT_WAV | SF_FORMAT_FLOAT},
                 {8000, 2, 30000, SF_FORMAT_WAV | SF_FORMAT_FLOAT},
                 {16000, 2, 20000, SF_FORMAT_WAV | SF_FORMAT_PCM_16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        testing::TempFolder folder;
        const auto path = folder.path() / "streamed.wav";
        std::vector<std::vector<float>> channels;
        for (int k = 0; k < c.channels; ++k)
            channels.push_back(sine(300.0 + 450.0 * k, c.rate, c.frames, 0.4f, 0.3 * k));
        ASSERT_TRUE(testing::writeAudioFile(path, c.rate, c.format, channels));
        // The mix of what the file holds: 16-bit samples are what libsndfile reads back.
        const auto stored = testing::readAudioFile(path);
        std::vector<float> mono(c.frames);
        const float scale = 1.0f / static_cast<float>(c.channels);
        for (std::size_t i = 0; i < c.frames; ++i) {
            float sum = 0.0f;
            for (int k = 0; k < c.channels; ++k)
                sum +=
                    stored[i * static_cast<std::size_t>(c.channels) + static_cast<std::size_t>(k)];
            mono[i] = c.channels == 1 ? sum : sum * scale;
        }
        const AudioConverter converter;
        const auto whole = converter.resample(mono, c.rate);
        const auto inMemory = converter.resampleAudioFile(path);
        std::vector<float> gathered;
        int calls = 0;
        const auto streamed = converter.streamAudioFile(
            path,
            [&](std::span<const float> block,
                const AudioConverter::StreamFacts& facts) -> Result<void, std::string> {
                EXPECT_EQ(facts.claimedFrames, static_cast<std::int64_t>(c.frames));
                EXPECT_DOUBLE_EQ(facts.ratio, 16000.0 / c.rate);
                gathered.insert(gathered.end(), block.begin(), block.end());
                ++calls;
                return {};
            });
        ASSERT_TRUE(whole);
        ASSERT_TRUE(inMemory) << inMemory.error().description();
        ASSERT_TRUE(streamed) << streamed.error().description();
        EXPECT_EQ(*streamed, gathered.size());
        EXPECT_GT(calls, 2);  // handed over as it goes, not at the end
        const std::vector<float>* results[] = {&*inMemory, &gathered};
        for (const auto* result : results) {
            ASSERT_EQ(result->size(), whole->size());
            for (std::size_t i = 0; i < whole->size(); ++i)
                ASSERT_NEAR((*result)[i], (*whole)[i], 1e-6) << "at " << i;
        }
    }
}

// A sink that cannot take its samples stops the conversion with its text.
TEST(AudioConverterTest, SinkFailureStopsTheStream) {
    testing::TempFolder folder;
    const auto path = folder.path() / "long.wav";
    ASSERT_TRUE(testing::writeAudioFile(path, 48000, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                        {sine(500.0, 48000.0, 48000)}));
    int calls = 0;
    const auto stopped = AudioConverter().streamAudioFile(
        path,
        [&](std::span<const float>,
            const AudioConverter::StreamFacts&) -> Result<void, std::string> {
            ++calls;
            return fail(std::string("disk full"));
        });
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().kind, AudioConverterErrorKind::conversionFailed);
    EXPECT_EQ(stopped.error().description(), "Audio conversion failed: disk full");
    EXPECT_EQ(calls, 1);
}

TEST(AudioConverterTest, FileAtTargetRateIsNotResampled) {
    testing::TempFolder folder;
    const auto path = folder.path() / "exact.wav";
    const auto samples = sine(700.0, 16000.0, 20000);
    ASSERT_TRUE(testing::writeAudioFile(path, 16000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, {samples}));
    auto result = AudioConverter().resampleAudioFile(path);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, samples);
}

TEST(AudioConverterTest, EmptyAndUnreadableFiles) {
    testing::TempFolder folder;
    const auto empty = folder.path() / "empty.wav";
    ASSERT_TRUE(testing::writeAudioFile(empty, 16000, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {{}}));
    auto none = AudioConverter().resampleAudioFile(empty);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    auto missing = AudioConverter().resampleAudioFile(folder.path() / "missing.wav");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, AudioConverterErrorKind::fileError);
}

}  // namespace
}  // namespace korvane::speech
