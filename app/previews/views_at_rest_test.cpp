// Views that show nothing moving come to rest once they have settled: no animation of theirs,
// seen or unseen, keeps running on the animation clock, so their window draws only when what they
// show changes. Each view is loaded over the sims as the screenshot tool loads it, with its
// animations on a clock the test steps a frame at a time.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "app/testing/registered_view_test.h"
#include "core/testing/event_deadline.h"
#include "ui/testing/stepped_animation_clock.h"

namespace korvane::app {
namespace {

class ViewsAtRestTest : public RegisteredViewTest {
protected:
    korvane::testing::SteppedAnimationClock clock;
};

// The Calculator with an answer on its tape, the Notifications page and the file chooser: a list's
// unseen highlight glided after its current row at 400 pixels a second, for two seconds after each
// open and each new row. The Apps picker's search while the picker takes the keys: its caret faded
// in and out without end.
TEST_F(ViewsAtRestTest, ViewsThatShowNoMotionComeToRestOnceSettled) {
    constexpr qint64 kFrameMs = 16;
    // Past a view's own settle time, what may still run: a scroll bar shown as the view's content
    // is laid out fades 650 ms later.
    constexpr qint64 kGraceMs = 1000;
    for (const char* name : {"IslandCalculatorPage-answer", "IslandNotificationsPage-all",
                             "FileChooser", "IslandAppsPage-picker"}) {
        SCOPED_TRACE(name);
        const ViewEntry* entry = registry.find(name);
        ASSERT_NE(entry, nullptr);
        const auto view = load(name);
        ASSERT_NE(view, nullptr);
        for (qint64 ran = 0; clock.isRunning() && ran < entry->settle.count() + kGraceMs;
             ran += kFrameMs) {
            clock.step(kFrameMs);
            QCoreApplication::processEvents();
        }
        // A motion that has reached its end stops at its next event (a smoothed one's stop
        // waits for a timer of its own); one still under way never does, as the clock stands.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !clock.isRunning(); }, korvane::testing::kEventDeadlineMs))
            << "animations still run once the view has settled";
    }
}

}  // namespace
}  // namespace korvane::app
