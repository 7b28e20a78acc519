// The FSMN detector's frame decisions turned into millisecond segments.

#include "speech/vad/fsmn_vad_segments.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

constexpr float kFsmnSpeech = 0.1f;
constexpr float kFsmnSilence = 0.9f;

// Frames [from, to) speech in `count` frames of silence.
std::vector<float> fsmnScores(std::size_t count, std::size_t from, std::size_t to) {
    std::vector<float> scores(count, kFsmnSilence);
    for (std::size_t i = from; i < to; ++i)
        scores[i] = kFsmnSpeech;
    return scores;
}

TEST(FsmnVadSegmentsTest, WindowDecisionsStartAndEndSegments) {
    const struct {
        const char* name;
        std::vector<float> scores;
        std::vector<FsmnVadSegment> segments;
    } cases[] = {
        {"no scores", {}, {}},
        {"silence", std::vector<float>(500, kFsmnSilence), {}},
        // The 15th speech frame (frame 114) starts it 35 frames back. From frame 304 the window
        // holds too few speech frames; the 80th weak frame (383) ends it 70 frames back.
        {"one burst", fsmnScores(600, 100, 300), {{790, 3130}}},
        {"fourteen frames are not enough", fsmnScores(600, 100, 114), {}},
        {"speech up to the last frame", fsmnScores(400, 100, 400), {{790, 4000}}},
        {"a score of exactly 0.2 is speech", std::vector<float>(30, 0.2f), {{0, 300}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fsmnVadSegments(c.scores), c.segments);
    }
}

TEST(FsmnVadSegmentsTest, SegmentsAreCutAtSixtySeconds) {
    const auto segments = fsmnVadSegments(std::vector<float>(6100, kFsmnSpeech));
    // Started at frame 0 (frame 14 minus 35, floored): cut at frame 6000, then a new one starts at
    // once 35 frames back and runs to the end.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0], (FsmnVadSegment{0, 60000}));
    EXPECT_EQ(segments[1], (FsmnVadSegment{59660, 61000}));
}

}  // namespace
}  // namespace korvane::speech
