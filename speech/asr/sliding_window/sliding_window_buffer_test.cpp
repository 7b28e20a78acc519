#include "speech/asr/sliding_window/sliding_window_buffer.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "speech/asr/sliding_window/sliding_window_asr_config.h"

namespace korvane::speech {
namespace {

using Span = std::tuple<std::int64_t, std::int64_t, bool>;

SlidingWindowBuffer presetBuffer() {
    const auto& preset = SlidingWindowAsrConfig::defaultPreset();
    return SlidingWindowBuffer(preset.chunkSamples(), preset.leftContextSamples(),
                               preset.rightContextSamples());
}

// Appends `total` samples in blocks of `block`, taking every streaming window as it becomes due,
// then the end of the stream.
std::vector<Span> windowsOf(SlidingWindowBuffer& buffer, std::int64_t total, std::int64_t block,
                            std::int64_t* firstWindowAt = nullptr) {
    std::vector<Span> windows;
    const std::vector<float> samples(static_cast<std::size_t>(block), 0.25f);
    for (std::int64_t sent = 0; sent < total; sent += block) {
        const auto count = static_cast<std::size_t>(std::min(block, total - sent));
        buffer.append(std::span<const float>(samples.data(), count));
        while (auto window = buffer.nextStreamingWindow()) {
            EXPECT_EQ(static_cast<std::int64_t>(window->samples.size()),
                      window->end - window->start);
            if (firstWindowAt && windows.empty())
                *firstWindowAt = buffer.receivedSamples();
            windows.emplace_back(window->start, window->end, window->isLast);
        }
    }
    windows.emplace_back(-1, -1, false);  // the end of the stream begins here
    while (auto window = buffer.nextFlushWindow()) {
        EXPECT_EQ(static_cast<std::int64_t>(window->samples.size()), window->end - window->start);
        windows.emplace_back(window->start, window->end, window->isLast);
    }
    return windows;
}

TEST(SlidingWindowBufferTest, WindowsOfThePresetWhileStreamingAndAtTheEnd) {
    struct Case {
        std::int64_t total;
        std::vector<Span> windows;
    };
    const Case cases[] = {
        // One chunk or less: nothing until the end, then one window from 0, marked last.
        {100000, {{-1, -1, false}, {0, 100000, true}}},
        // 12 s: two windows at the end, the second reaching back to 0.
        {192000, {{-1, -1, false}, {0, 176000, false}, {0, 192000, true}}},
        // The first window has no left context, the next ones are 15 s long; the short rest is
        // decoded in a last window a whole chunk and left context long.
        {500000,
         {{0, 208000, false}, {144000, 384000, false}, {-1, -1, false}, {292000, 500000, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        auto buffer = presetBuffer();
        std::int64_t firstWindowAt = 0;
        EXPECT_EQ(windowsOf(buffer, c.total, 4000, &firstWindowAt), c.windows);
        if (c.windows.front() != Span{-1, -1, false}) {
            EXPECT_EQ(firstWindowAt, 208000);  // due once 2 s past the first chunk have arrived
        }
        EXPECT_EQ(buffer.nextWindowStart(), c.total);
    }
}

TEST(SlidingWindowBufferTest, StaysBoundedOverAnHourAndResetsToTheStart) {
    auto buffer = presetBuffer();
    const auto& preset = SlidingWindowAsrConfig::defaultPreset();
    const std::int64_t block = 1600;
    const std::int64_t bound = preset.leftContextSamples() + 2 * preset.chunkSamples() +
                               preset.rightContextSamples() + block;
    const std::vector<float> samples(static_cast<std::size_t>(block), 0.1f);
    std::size_t largest = 0;
    std::int64_t windows = 0;
    for (std::int64_t sent = 0; sent < 3600 * 16000; sent += block) {
        buffer.append(samples);
        while (buffer.nextStreamingWindow())
            ++windows;
        largest = std::max(largest, buffer.bufferedSamples());
    }
    EXPECT_LE(static_cast<std::int64_t>(largest), bound);
    EXPECT_EQ(windows, (3600 * 16000 - 208000) / preset.chunkSamples() + 1);
    EXPECT_EQ(buffer.receivedSamples(), 3600 * 16000);

    buffer.reset();
    EXPECT_EQ(buffer.receivedSamples(), 0);
    EXPECT_EQ(buffer.nextWindowStart(), 0);
    EXPECT_FALSE(buffer.nextFlushWindow());
}

}  // namespace
}  // namespace korvane::speech
