#include "meetings/island_meetings_navigation.h"

#include <gtest/gtest.h>

#include "core/manual_scheduler.h"

namespace korvane {
namespace {

const WallTime kNow = ManualScheduler::defaultStart();
const WallTime kMeetingStart = kNow + std::chrono::hours(50);

IslandMeetingFocus event() {
    return {IslandMeetingFocus::Event{"series-1", kMeetingStart}};
}
IslandMeetingFocus recording() {
    return {IslandMeetingFocus::Recording{}};
}

TEST(IslandMeetingsNavigationTest, ShowPointsDaySelectionAndFocusAtTheTarget) {
    const Uuid session = Uuid::random();
    struct Case {
        IslandMeetingFocus target;
        WallTime day;
    };
    const Case cases[] = {{event(), kMeetingStart}, {{session}, kNow}, {recording(), kNow}};
    for (const Case& item : cases) {
        IslandMeetingsNavigation navigation;
        navigation.recordingIndex.set(3);
        navigation.show(item.target, kNow);
        EXPECT_EQ(navigation.day.get(), item.day);
        EXPECT_EQ(navigation.selection.get(), item.target);
        EXPECT_EQ(navigation.focus.get(), item.target);
        EXPECT_EQ(navigation.recordingIndex.get(), 0);
    }
}

TEST(IslandMeetingsNavigationTest, ACaptureIsFollowedUnlessTheHistoryShows) {
    const Uuid session = Uuid::random();
    IslandMeetingsNavigation navigation;
    navigation.captureEnded(session);  // not following the recording: stays
    EXPECT_EQ(navigation.focus.get(), std::nullopt);

    navigation.captureStarted(kNow);
    EXPECT_EQ(navigation.focus.get(), recording());
    navigation.captureEnded(std::nullopt);
    EXPECT_EQ(navigation.focus.get(), recording());
    navigation.captureEnded(session);
    EXPECT_EQ(navigation.focus.get(), IslandMeetingFocus{session});

    navigation.showsHistory.set(true);
    navigation.captureStarted(kNow);
    EXPECT_EQ(navigation.focus.get(), IslandMeetingFocus{session});
}

TEST(IslandMeetingsNavigationTest, ReturningToTodayLeavesTheHistoryAndItsOpenedTarget) {
    for (bool inHistory : {false, true}) {
        IslandMeetingsNavigation navigation;
        navigation.show(event(), kNow);
        navigation.showsHistory.set(inHistory);
        navigation.openedTarget.set(event());
        navigation.returnToToday(kNow);
        EXPECT_EQ(navigation.day.get(), kNow);
        EXPECT_EQ(navigation.focus.get(), std::nullopt);
        EXPECT_FALSE(navigation.showsHistory.get());
        EXPECT_EQ(navigation.openedTarget.get().has_value(), !inHistory);
    }
}

TEST(IslandMeetingsNavigationTest, EscapeAndCommitReachThePageOnlyWhenItListens) {
    IslandMeetingsNavigation navigation;
    EXPECT_FALSE(navigation.handleEscape());
    navigation.onEscape = [] { return true; };
    EXPECT_TRUE(navigation.handleEscape());

    ManualScheduler mainQueue;
    int saves = 0;
    IslandMeetingNotesWriter writer;
    writer.editAnswer = [&saves](auto, Uuid, std::string) { ++saves; };
    navigation.editor.connect(mainQueue, writer);
    navigation.editor.commit();
    EXPECT_EQ(saves, 0) << "nothing is being edited";
    navigation.editor.begin(Uuid::random(), "Notes");
    navigation.editor.commit();
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace korvane
