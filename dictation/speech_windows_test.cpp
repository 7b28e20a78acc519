#include "dictation/speech_windows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane {
namespace {

void expectCovering(const std::vector<SampleWindow>& windows, std::int64_t n) {
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.front().first, 0);
    EXPECT_EQ(windows.back().second, n);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        EXPECT_LT(windows[i].first, windows[i].second);
        EXPECT_LE(windows[i].second - windows[i].first, 480000);
        if (i > 0) {
            EXPECT_EQ(windows[i].first, windows[i - 1].second);
        }
    }
}

TEST(SpeechWindowsTest, ShortRecordingsAreOneWindowOrNone) {
    EXPECT_TRUE(speechWindows({}).empty());
    const std::vector<float> thirty(480000, 0.1f);
    EXPECT_EQ(speechWindows(thirty), (std::vector<SampleWindow>{{0, 480000}}));
}

TEST(SpeechWindowsTest, SilenceIsCutAtTheLatestCandidate) {
    // 480001 samples: the limit is n - 3200 there, smaller than 480000.
    const std::vector<float> silence(480001, 0.f);
    EXPECT_EQ(speechWindows(silence), (std::vector<SampleWindow>{{0, 476801}, {476801, 480001}}));

    const std::vector<float> long_(16000 * 100, 0.f);
    const auto windows = speechWindows(long_);
    expectCovering(windows, 1600000);
    EXPECT_EQ(windows.front(), (SampleWindow{0, 480000}));
}

TEST(SpeechWindowsTest, CutsLandInTheQuietPartAwayFromSound) {
    // Steady sound everywhere except one quiet stretch 3 s before the first limit, and a click
    // in another spot of the search span.
    std::vector<float> samples(16000 * 70);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
    for (std::size_t i = 430000; i < 434000; ++i)
        samples[i] = 0.f;
    samples[460000] = 1.f;
    const auto windows = speechWindows(samples);
    expectCovering(windows, static_cast<std::int64_t>(samples.size()));
    ASSERT_GE(windows.size(), 3u);
    EXPECT_GE(windows[0].second, 430800);
    EXPECT_LE(windows[0].second, 433200);
}

TEST(SpeechWindowsTest, QuietestCutPrefersTheLaterOfEqualCandidates) {
    std::vector<float> samples(10000, 0.5f);
    for (std::size_t i = 3000; i < 7000; ++i)
        samples[i] = 0.f;
    // Every candidate from 3800 to 6200 sees only silence; the last of them wins.
    EXPECT_EQ(quietestCut(samples, 1000, 9000), 6200);
    EXPECT_EQ(quietestCut(samples, 1000, 1000), 1000);
}

}  // namespace
}  // namespace korvane
