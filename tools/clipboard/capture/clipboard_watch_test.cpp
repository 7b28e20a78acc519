#include "tools/clipboard/capture/clipboard_watch.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Kind = ClipboardWatch::Observation::Kind;

const MonotonicTime kStart{};

MonotonicTime after(double secondsLater) {
    return kStart + seconds(secondsLater);
}

TEST(ClipboardWatch, AChangeIsCapturedOnceItStayedTheNewestForTheSettleDelay) {
    ClipboardWatch watch;
    watch.handled = 1;
    EXPECT_EQ(watch.observe(1, after(0)).kind, Kind::nothing);
    EXPECT_EQ(watch.observe(2, after(0)), (ClipboardWatch::Observation{Kind::settling, 2}));
    EXPECT_EQ(watch.observe(2, after(0.74)).kind, Kind::nothing);
    // Replaced before it settled: the newer one starts again.
    EXPECT_EQ(watch.observe(3, after(0.74)).kind, Kind::settling);
    EXPECT_EQ(watch.observe(3, after(1.2)).kind, Kind::nothing);
    EXPECT_EQ(watch.observe(3, after(1.49)), (ClipboardWatch::Observation{Kind::capture, 3}));
    EXPECT_EQ(watch.handled, 3);
    EXPECT_FALSE(watch.pending);
    EXPECT_EQ(watch.observe(3, after(5)).kind, Kind::nothing);
}

TEST(ClipboardWatch, OwnWritesAreHandledAtOnceAndOnlyTheLast32AreKept) {
    ClipboardWatch watch;
    for (std::int64_t count = 1; count <= 40; ++count)
        watch.noteOwn(count);
    EXPECT_EQ(watch.own.size(), 32u);
    EXPECT_FALSE(watch.own.contains(8));
    EXPECT_EQ(watch.observe(40, after(0)).kind, Kind::nothing);
    EXPECT_EQ(watch.handled, 40);
    EXPECT_EQ(watch.observe(8, after(0)).kind, Kind::settling);
}

TEST(ClipboardWatch, WithoutASettleDelayAChangeIsCapturedWhenFirstSeen) {
    ClipboardWatch watch;
    watch.settleDelay = Duration::zero();
    EXPECT_EQ(watch.observe(5, after(0)), (ClipboardWatch::Observation{Kind::capture, 5}));
}

}  // namespace
}  // namespace korvane
