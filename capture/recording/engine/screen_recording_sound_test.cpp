#include "capture/recording/engine/screen_recording_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/testing/audio_signals.h"

namespace korvane {
namespace {

using platform::AudioSampleType;
using platform::AudioStreamFormat;

// One channel of interleaved stereo.
std::vector<float> channelOf(const std::vector<float>& stereo, std::size_t channel) {
    std::vector<float> one;
    for (std::size_t i = channel; i < stereo.size(); i += 2)
        one.push_back(stereo[i]);
    return one;
}

struct ConversionCase {
    const char* name;
    AudioStreamFormat from;
};

class ScreenRecordingSoundConverterTest : public ::testing::TestWithParam<ConversionCase> {};

// A 1 kHz tone of amplitude 0.5 in the source's format comes out as the same tone, at the same
// level on both sides, at 48 kHz, as many seconds long as it went in.
TEST_P(ScreenRecordingSoundConverterTest, ATonePassesAtItsPitchAndLevelOnBothSides) {
    const AudioStreamFormat from = GetParam().from;
    ScreenRecordingSoundConverter converter(from);
    ASSERT_TRUE(converter.valid());
    const auto channels = static_cast<int>(from.channelCount);
    const std::vector<float> tone =
        platform::testing::sineTone(1000.0, from.sampleRate, 0.5, 0.5f, channels);
    const std::size_t frames = tone.size() / from.channelCount;

    std::vector<float> out;
    // In 20 ms buffers, as a device hands them over.
    const auto step = static_cast<std::size_t>(from.sampleRate / 50);
    for (std::size_t at = 0; at < frames; at += step) {
        const std::size_t count = std::min(step, frames - at);
        std::vector<std::int16_t> shorts;
        std::vector<std::vector<float>> planes(from.channelCount);
        std::vector<platform::AudioBufferRef> refs;
        if (from.interleaved && from.sampleType == AudioSampleType::int16) {
            shorts = platform::testing::toInt16(std::span<const float>(
                tone.data() + at * from.channelCount, count * from.channelCount));
            refs.push_back({shorts.data(), shorts.size() * 2, from.channelCount});
        } else if (from.interleaved) {
            refs.push_back({tone.data() + at * from.channelCount,
                            count * from.channelCount * sizeof(float), from.channelCount});
        } else {
            for (std::uint32_t c = 0; c < from.channelCount; ++c) {
                for (std::size_t i = 0; i < count; ++i)
                    planes[c].push_back(tone[(at + i) * from.channelCount + c]);
                refs.push_back({planes[c].data(), planes[c].size() * sizeof(float), 1});
            }
        }
        const std::vector<float> piece = converter.convert(
            {std::span<const platform::AudioBufferRef>(refs), static_cast<std::uint32_t>(count)});
        out.insert(out.end(), piece.begin(), piece.end());
    }
    // The resampler keeps a few samples back; the rest is there.
    EXPECT_NEAR(static_cast<double>(out.size()) / 2 / 48000.0, 0.5, 0.01);
    for (std::size_t side = 0; side < 2; ++side) {
        const std::vector<float> heard = channelOf(out, side);
        ASSERT_GT(heard.size(), 20000u);
        const std::span<const float> steady(heard.data() + 2000, 18000);
        EXPECT_NEAR(platform::testing::toneFrequency(steady, 48000.0), 1000.0, 3.0);
        EXPECT_NEAR(platform::testing::signalRms(steady), 0.5 / std::sqrt(2.0), 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ScreenRecordingSoundConverterTest,
    ::testing::Values(
        ConversionCase{"MonoShorts44k", {44100.0, 1, AudioSampleType::int16, true}},
        ConversionCase{"StereoFloats48k", {48000.0, 2, AudioSampleType::float32, true}},
        ConversionCase{"PlanarStereo16k", {16000.0, 2, AudioSampleType::float32, false}}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST(ScreenRecordingSoundConverterTest, FormatsItCannotConvertAreRefusedAndBadBuffersGiveNothing) {
    EXPECT_FALSE(ScreenRecordingSoundConverter({0.0, 2, AudioSampleType::float32, true}).valid());
    EXPECT_FALSE(
        ScreenRecordingSoundConverter({48000.0, 0, AudioSampleType::float32, true}).valid());
    ScreenRecordingSoundConverter converter({48000.0, 2, AudioSampleType::float32, true});
    // A buffer that claims more frames than its bytes hold is read only as far as its bytes go.
    const std::vector<float> samples(20, 0.25f);
    const platform::AudioBufferRef ref{samples.data(), samples.size() * sizeof(float), 2};
    const std::vector<float> out = converter.convert({std::span(&ref, 1), 100000});
    EXPECT_LE(out.size(), samples.size());
    const platform::AudioBufferRef empty{nullptr, 0, 2};
    EXPECT_TRUE(converter.convert({std::span(&empty, 1), 480}).empty());
}

// Stereo frames of one level.
std::vector<float> level(std::size_t frames, float value) {
    return std::vector<float>(frames * 2, value);
}

TEST(ScreenRecordingSoundMixTest, OneSourcePassesAtOnceAndItsBuffersFollowEachOther) {
    ScreenRecordingSoundMix mix(1);
    const auto first = mix.add(0, level(480, 0.25f), 10000);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->start, 10000 - 480);
    EXPECT_EQ(first->samples, level(480, 0.25f));
    // A buffer that comes 3 ms late still follows the last one without a gap.
    const auto second = mix.add(0, level(480, 0.25f), 10000 + 480 + 144);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->start, 10000);
    // One that comes far later than its length is placed by the clock, after a gap.
    const auto late = mix.add(0, level(480, 0.25f), 10480 + 48000);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->start, 10480 + 48000 - 480);
}

TEST(ScreenRecordingSoundMixTest, TwoSourcesAreSummedOnceBothHaveDeliveredAndAStalledOneIsLeft) {
    ScreenRecordingSoundMix mix(2);
    // The first source alone: nothing is settled until the second has delivered too.
    EXPECT_FALSE(mix.add(0, level(480, 0.25f), 1000));
    const auto both = mix.add(1, level(480, 0.5f), 1000);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->start, 520);
    EXPECT_EQ(both->samples, level(480, 0.75f));
    // Together beyond full scale: clipped.
    EXPECT_FALSE(mix.add(0, level(480, 0.75f), 1480));
    const auto loud = mix.add(1, level(480, 0.75f), 1480);
    ASSERT_TRUE(loud);
    EXPECT_EQ(loud->samples, level(480, 1.0f));

    // The second source stalls: the first goes on alone once it lies kLag behind the clock.
    std::int64_t now = 1480;
    std::int64_t handedOn = 1480;
    for (int i = 0; i < 30; ++i) {
        now += 480;
        if (const auto piece = mix.add(0, level(480, 0.25f), now)) {
            EXPECT_EQ(piece->start, handedOn);
            handedOn += static_cast<std::int64_t>(piece->samples.size() / 2);
        }
    }
    EXPECT_EQ(handedOn, now - ScreenRecordingSoundMix::kLag);
    // What is still held comes out when the sources stop.
    const auto rest = mix.flush();
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->start, handedOn);
    EXPECT_EQ(static_cast<std::int64_t>(rest->samples.size() / 2), ScreenRecordingSoundMix::kLag);
    EXPECT_FALSE(mix.flush());
}

}  // namespace
}  // namespace korvane
