#include "speech/audio/audio_wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace korvane::speech {
namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::vector<std::int16_t> samplesOf(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::int16_t> samples;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        samples.push_back(static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8));
    }
    return samples;
}

TEST(AudioWavTest, HeaderBytesAreExact) {
    const std::vector<float> samples{0.5f, -0.5f, 0.0f};
    auto wav = AudioWAV::data(samples, 24000.0, false);
    ASSERT_TRUE(wav);
    const std::vector<std::uint8_t> expected{
        'R',  'I',  'F', 'F', 42,  0,   0,   0,                                      // 36 + 6
        'W',  'A',  'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1,    0,    1,    0,  // PCM, mono
        0xC0, 0x5D, 0,   0,                                                          // 24000
        0x80, 0xBB, 0,   0,                                                          // 48000
        2,    0,    16,  0,   'd', 'a', 't', 'a', 6,  0, 0, 0, 0xFF, 0x3F, 0x01, 0xC0,
        0,    0,  // 16383, -16383, 0
    };
    EXPECT_EQ(*wav, expected);
}

TEST(AudioWavTest, NoSamplesGiveTheBareHeader) {
    for (bool normalize : {false, true}) {
        auto wav = AudioWAV::data({}, 16000.0, normalize);
        ASSERT_TRUE(wav);
        ASSERT_EQ(wav->size(), 44u);
        EXPECT_EQ(read32(*wav, 4), 36u);
        EXPECT_EQ(read32(*wav, 40), 0u);
    }
}

TEST(AudioWavTest, SamplesAreScaledAndClipped) {
    struct Case {
        std::vector<float> input;
        bool normalize;
        std::vector<std::int16_t> expected;
    } cases[] = {
        {{1.0f, -1.0f, 0.5f, -0.5f, 2.0f, -3.0f},
         false,
         {32767, -32767, 16383, -16383, 32767, -32767}},
        {{std::numeric_limits<float>::quiet_NaN(), 0.0f}, false, {32767, 0}},
        {{0.25f, -0.5f}, true, {16383, -32767}},
        {{0.0f, 0.0f}, true, {0, 0}},
        {{0.25f, -0.5f}, false, {8191, -16383}},
    };
    for (const auto& c : cases) {
        auto wav = AudioWAV::data(c.input, 16000.0, c.normalize);
        ASSERT_TRUE(wav);
        EXPECT_EQ(samplesOf(*wav), c.expected);
    }
}

TEST(AudioWavTest, RateFieldsAreTruncated) {
    auto wav = AudioWAV::data(std::vector<float>{0.0f}, 22050.5, false);
    ASSERT_TRUE(wav);
    EXPECT_EQ(read32(*wav, 24), 22050u);
    EXPECT_EQ(read32(*wav, 28), 44101u);
}

// Sizes and rates beyond the 32-bit header fields are errors; they never wrap.
TEST(AudioWavTest, ValuesBeyondTheHeaderFieldsAreErrors) {
    const std::size_t largest = (UINT32_MAX - 36u) / 2u;
    auto fits = AudioWAV::dataSize(largest);
    ASSERT_TRUE(fits);
    EXPECT_EQ(*fits, largest * 2u);
    EXPECT_FALSE(AudioWAV::dataSize(largest + 1));
    EXPECT_FALSE(AudioWAV::dataSize(std::size_t{1} << 40));

    for (double rate : {0.0, -16000.0, std::nan(""), std::numeric_limits<double>::infinity(),
                        3.0e9 /* byte rate overflows */}) {
        auto wav = AudioWAV::data(std::vector<float>{0.1f}, rate, false);
        ASSERT_FALSE(wav) << rate;
        EXPECT_EQ(wav.error().code, "wav-invalid-rate");
    }
}

}  // namespace
}  // namespace korvane::speech
