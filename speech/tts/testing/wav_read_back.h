#pragma once

// expectWavReadsBack: writes `samples` as the 16-bit mono WAV a synthesizer's caller saves, reads
// the file back with libsndfile and expects its rate, layout and samples (every `step`th one):
// 16-bit samples at full scale 32767, which libsndfile reads over 32768. Test code only.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/audio/audio_wav.h"

namespace korvane::speech::testing {

inline void expectWavReadsBack(std::span<const float> samples, int sampleRate,
                               const std::filesystem::path& out, std::size_t step = 1) {
    auto wav = AudioWAV::data(samples, sampleRate, false);
    ASSERT_TRUE(wav.ok());
    platform::testing::writeBytes(out, std::string(wav->begin(), wav->end()));
    SF_INFO info{};
    SNDFILE* file = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(info.samplerate, sampleRate);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<float> read(samples.size());
    const sf_count_t frames = info.frames;
    if (frames == static_cast<sf_count_t>(samples.size())) {
        EXPECT_EQ(sf_readf_float(file, read.data(), frames), frames);
    }
    sf_close(file);
    ASSERT_EQ(frames, static_cast<sf_count_t>(samples.size()));
    for (std::size_t i = 0; i < read.size(); i += step)
        ASSERT_NEAR(read[i] * 32768 / 32767, samples[i], 1.0 / 32767) << i;
}

}  // namespace korvane::speech::testing
