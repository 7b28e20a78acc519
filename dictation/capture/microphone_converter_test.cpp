#include "dictation/capture/microphone_converter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/testing/audio_signals.h"

namespace korvane {
namespace {

using platform::AudioBufferList;
using platform::AudioBufferRef;
using platform::AudioSampleType;
using platform::AudioStreamFormat;
using namespace platform::testing;

AudioStreamFormat floatFormat(double rate, std::uint32_t channels, bool interleaved = true) {
    return {rate, channels, AudioSampleType::float32, interleaved};
}

// Converts `interleaved` in buffers of `frames` frames and joins the blocks.
template <class Sample>
SampleBlock convertInBuffers(MicrophoneConverter& converter, const std::vector<Sample>& interleaved,
                             std::size_t frames) {
    const std::size_t channels = converter.inputFormat().channelCount;
    SampleBlock joined;
    for (std::size_t start = 0; start < interleaved.size(); start += frames * channels) {
        const std::size_t count = std::min(frames * channels, interleaved.size() - start);
        const AudioBufferRef ref{interleaved.data() + start, count * sizeof(Sample),
                                 static_cast<std::uint32_t>(channels)};
        auto block = converter.convert(
            AudioBufferList{std::span(&ref, 1), static_cast<std::uint32_t>(count / channels)});
        EXPECT_TRUE(block.ok());
        joined.insert(joined.end(), block->begin(), block->end());
    }
    return joined;
}

TEST(MeterLevelTest, FollowsTheDecibelsFromMinusFiftyToFullScale) {
    EXPECT_EQ(meterLevel(rootMeanSquare(std::vector<float>(512, 0.0f))), 0.0f);
    EXPECT_NEAR(meterLevel(std::pow(10.0f, -25.0f / 20.0f)), 0.5f, 1e-5f);
    std::vector<float> square(512);
    for (std::size_t i = 0; i < square.size(); ++i)
        square[i] = (i / 8) % 2 ? 1.0f : -1.0f;
    EXPECT_FLOAT_EQ(meterLevel(rootMeanSquare(square)), 1.0f);
    EXPECT_EQ(meterLevel(0.001f), 0.0f) << "-60 dBFS reads 0";
}

TEST(MicrophoneConverterTest, ResamplesToSixteenKilohertzWithoutSeamsBetweenBuffers) {
    for (double rate : {44100.0, 48000.0}) {
        SCOPED_TRACE(rate);
        const auto tone = sineTone(440.0, rate, 1.0);
        auto chunked = MicrophoneConverter::make(floatFormat(rate, 1));
        auto whole = MicrophoneConverter::make(floatFormat(rate, 1));
        ASSERT_TRUE(chunked && whole);
        EXPECT_FALSE(chunked->mixesDown());

        const SampleBlock joined = convertInBuffers(*chunked, tone, 4096);
        const SampleBlock reference = convertInBuffers(*whole, tone, tone.size());
        // The resampler keeps its state between buffers, so buffer boundaries change nothing.
        ASSERT_EQ(joined.size(), reference.size());
        for (std::size_t i = 0; i < joined.size(); ++i)
            ASSERT_NEAR(joined[i], reference[i], 1e-6f) << "sample " << i;
        // About one second at 16 kHz; the filter holds back only a few milliseconds.
        EXPECT_NEAR(static_cast<double>(joined.size()), 16000.0, 400.0);
        const std::span<const float> steady(joined.data() + 1000, joined.size() - 2000);
        EXPECT_NEAR(toneFrequency(steady, kCaptureSampleRate), 440.0, 1.0);
        EXPECT_NEAR(signalRms(steady), 0.5 / std::sqrt(2.0), 0.01);
    }
}

TEST(MicrophoneConverterTest, TwoChannelsTakeTheFirstChannelUnraised) {
    // Left: a quiet 300 Hz tone; right: a loud 1 kHz tone that must not leak in.
    const auto left = sineTone(300.0, 48000.0, 0.5, 0.1f);
    const auto right = sineTone(1000.0, 48000.0, 0.5, 0.9f);
    std::vector<float> stereo;
    for (std::size_t i = 0; i < left.size(); ++i) {
        stereo.push_back(left[i]);
        stereo.push_back(right[i]);
    }
    auto converter = MicrophoneConverter::make(floatFormat(48000.0, 2));
    ASSERT_TRUE(converter);
    EXPECT_FALSE(converter->mixesDown());
    const SampleBlock block = convertInBuffers(*converter, stereo, 4096);
    const std::span<const float> steady(block.data() + 500, block.size() - 1000);
    EXPECT_NEAR(toneFrequency(steady, kCaptureSampleRate), 300.0, 1.0);
    EXPECT_NEAR(signalRms(steady), 0.1 / std::sqrt(2.0), 0.005);
    EXPECT_FLOAT_EQ(converter->peakBoostDecibels(), 0.0f);
}

TEST(MicrophoneConverterTest, SixteenBitSamplesAreScaledToFullScale) {
    const auto tone = toInt16(sineTone(500.0, 16000.0, 0.25, 0.5f));
    auto converter = MicrophoneConverter::make({16000.0, 1, AudioSampleType::int16, true});
    ASSERT_TRUE(converter);
    const SampleBlock block = convertInBuffers(*converter, tone, 1024);
    ASSERT_EQ(block.size(), tone.size()) << "16 kHz input passes straight through";
    EXPECT_NEAR(block[100], tone[100] / 32768.0f, 1e-6f);
    EXPECT_NEAR(signalRms(block), 0.5 / std::sqrt(2.0), 0.005);
}

TEST(MicrophoneConverterTest, AFloatArrayIsAveragedAndRaised) {
    // Four quiet capsules of one voice: the mean is quiet, so the boost lifts it.
    const auto array = sineTone(400.0, 16000.0, 3.0, 0.0002f, 4, 1.0f);
    auto converter = MicrophoneConverter::make(floatFormat(16000.0, 4));
    ASSERT_TRUE(converter);
    EXPECT_TRUE(converter->mixesDown());
    const SampleBlock block = convertInBuffers(*converter, array, 1600);
    ASSERT_EQ(block.size(), array.size() / 4);
    // The capsules carry 1 to 4 times 0.0002; their mean peaks at 0.0005 before the boost, which
    // aims to lift that steady level to an RMS of 0.002 (about x5.7).
    const double mean = 0.0005 / std::sqrt(2.0);
    EXPECT_NEAR(signalRms(std::span(block.data(), 1600)), mean * std::exp2(0.2), mean * 0.02)
        << "the first 0.1 s may rise from gain 1 by at most 2^(2 x 0.1)";
    const double raised = signalRms(std::span(block.data() + block.size() - 1600, 1600));
    EXPECT_NEAR(raised, 0.002, 0.0002);
    for (float sample : block)
        ASSERT_LE(std::fabs(sample), 1.0f);
    EXPECT_GT(converter->peakBoostDecibels(), 14.0f);
}

TEST(MicrophoneConverterTest, ANonInterleavedArrayNeverReadsPastAShortChannel) {
    std::vector<float> a(256, 0.25f), b(256, 0.5f), c(100, 0.75f);
    const AudioBufferRef refs[] = {
        {a.data(), a.size() * 4, 1}, {b.data(), b.size() * 4, 1}, {c.data(), c.size() * 4, 1}};
    auto converter = MicrophoneConverter::make(floatFormat(16000.0, 3, false));
    ASSERT_TRUE(converter);
    auto block = converter->convert(AudioBufferList{refs, 256});
    ASSERT_TRUE(block.ok());
    ASSERT_EQ(block->size(), 100u) << "only the frames every channel holds";
    EXPECT_NEAR((*block)[0], 0.5f, 1e-6f);
}

TEST(MicrophoneConverterTest, UnusableBuffersGiveEmptyBlocksAndUnusableFormatsNoConverter) {
    EXPECT_FALSE(MicrophoneConverter::make(floatFormat(0.0, 1)));
    EXPECT_FALSE(MicrophoneConverter::make(floatFormat(48000.0, 0)));
    auto converter = MicrophoneConverter::make(floatFormat(48000.0, 3, false));
    ASSERT_TRUE(converter);
    std::vector<float> data(64, 0.1f);
    const AudioBufferRef missing[] = {
        {data.data(), 256, 1}, {nullptr, 256, 1}, {data.data(), 256, 1}};
    EXPECT_TRUE(converter->convert(AudioBufferList{missing, 64})->empty());
    EXPECT_TRUE(converter->convert(AudioBufferList{})->empty());
}

TEST(MicrophoneLevelBoostTest, StaysBetweenOneAndFortyAndRisesAtMostTwofoldPerHalfSecond) {
    MicrophoneLevelBoost boost;
    // Near silence: the gain climbs toward 40, doubling per half second at most.
    float previous = boost.gain;
    for (int i = 0; i < 80; ++i) {
        std::vector<float> quiet(800, 0.00001f);  // 50 ms
        boost.apply(quiet, 16000.0);
        EXPECT_LE(boost.gain, previous * std::exp2(2.0f * 0.05f) * 1.0001f);
        EXPECT_LE(boost.gain, 40.0f);
        previous = boost.gain;
    }
    EXPECT_FLOAT_EQ(boost.gain, 40.0f);
    // One loud block: the gain drops at once, and never below 1.
    std::vector<float> loud(800, 0.5f);
    boost.apply(loud, 16000.0);
    EXPECT_FLOAT_EQ(boost.gain, 1.0f);
    EXPECT_FLOAT_EQ(loud[0], 0.5f) << "gain 1 leaves the block unchanged";
}

TEST(MicrophoneLevelBoostTest, WithFewerThanTenBlocksTheFloorIsTheQuietestAndOldBlocksAge) {
    MicrophoneLevelBoost boost;
    std::vector<float> a(1600, 0.001f), b(1600, 0.0002f);
    boost.apply(a, 16000.0);
    boost.apply(b, 16000.0);
    // Two blocks: the quieter one is the floor (x10 target), the louder the peak (x50 allowed).
    EXPECT_NEAR(boost.gain, std::exp2(0.4f), 1e-4f) << "rising from 1 over 0.2 s of audio";
    for (int i = 0; i < 60; ++i) {
        std::vector<float> block(1600, 0.001f);
        boost.apply(block, 16000.0);
    }
    double total = 0.0;
    for (const auto& entry : boost.recent)
        total += entry.second;
    EXPECT_LE(total, 5.0 + 1e-9) << "about the last five seconds";
    EXPECT_NEAR(boost.gain, 2.0f, 1e-4f) << "floor 0.001 lifted to 0.002";
    std::vector<float> empty;
    boost.apply(empty, 16000.0);
    boost.apply(a, 0.0);
    EXPECT_NEAR(boost.gain, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace korvane
