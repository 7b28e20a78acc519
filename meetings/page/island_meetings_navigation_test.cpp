// The Meetings page's navigation: pointing at a focus, days, rows, the recording, the shown row
// and recording, the session panel's reset and Escape. Days are counted in New York, whose summer
// time begins on 8 March 2026.

#include "meetings/page/island_meetings_navigation.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

using namespace std::chrono;

// 10 March 2026 at that New York time (EDT, UTC-4).
WallTime navAt(int hour, int minute = 0) {
    return sys_days(2026y / March / 10) + hours(hour + 4) + minutes(minute);
}
const WallTime kNavNow = navAt(14);
const WallTime kNavToday = navAt(0);

IslandMeetingFocus navEvent(WallTime start) {
    return {IslandMeetingFocus::Event{"series-1", start}};
}
IslandMeetingFocus navRecording() {
    return {IslandMeetingFocus::Recording{}};
}

struct NavigationFixture : ::testing::Test {
    IslandMeetingsNavigation navigation{MeetingDayCalendar("America/New_York"), kNavNow};
};

using IslandMeetingsNavigationTest = NavigationFixture;

TEST_F(IslandMeetingsNavigationTest, StartsOnTodayWithNothingChosenOrOpen) {
    EXPECT_EQ(navigation.day.get(), kNavToday);
    EXPECT_EQ(navigation.selection.get(), std::nullopt);
    EXPECT_EQ(navigation.focus.get(), std::nullopt);
    EXPECT_FALSE(navigation.showsHistory.get());
    EXPECT_EQ(navigation.labelFilter.get(), AssistantLabelFilter::all());
    EXPECT_FALSE(navigation.sessionSelection.get().isActive);
    EXPECT_EQ(navigation.labelPickerTarget.get(), std::nullopt);
    EXPECT_EQ(navigation.tab.get(), IslandMeetingTab::notes);
}

TEST_F(IslandMeetingsNavigationTest, ShowPointsTheDayAndFocusAndClosesWhatWasOpen) {
    const Uuid filedYesterday = Uuid::random();
    const Uuid unknown = Uuid::random();
    const auto dates = [&](Uuid id) -> std::optional<WallTime> {
        if (id == filedYesterday)
            return navAt(9) - 24h;  // its calendar meeting's occurrence, a day before its start
        return std::nullopt;
    };
    struct Case {
        const char* what;
        IslandMeetingFocus target;
        WallTime day;
    };
    const Case cases[] = {
        {"an event two days on", navEvent(navAt(23, 30) + 48h), kNavToday + 48h},
        {"a session filed under yesterday's meeting", {filedYesterday}, kNavToday - 24h},
        {"a session the list does not hold", {unknown}, kNavToday},
        {"the recording", navRecording(), kNavToday},
    };
    for (const Case& item : cases) {
        navigation.select("event:x@1.0");
        navigation.recordingIndex.set(3);
        navigation.showsHistory.set(true);
        navigation.openedSessionTarget = IslandMeetingSessionTarget::capture();
        navigation.choosingOutput.set(true);
        navigation.labelPickerTarget.set(AssistantLabelTarget::liveConversation());
        navigation.tab.set(IslandMeetingTab::setup);
        navigation.followUp.set("Why?");

        navigation.show(item.target, dates, kNavNow);
        EXPECT_EQ(navigation.day.get(), item.day) << item.what;
        EXPECT_EQ(navigation.selection.get(), std::nullopt) << item.what;
        EXPECT_EQ(navigation.focus.get(), item.target) << item.what;
        EXPECT_EQ(navigation.recordingIndex.get(), 0) << item.what;
        EXPECT_FALSE(navigation.showsHistory.get()) << item.what;
        EXPECT_EQ(navigation.openedSessionTarget, std::nullopt) << item.what;
        EXPECT_FALSE(navigation.choosingOutput.get()) << item.what;
        EXPECT_EQ(navigation.labelPickerTarget.get(), std::nullopt) << item.what;
        EXPECT_EQ(navigation.tab.get(), IslandMeetingTab::setup) << "the tab stays";
        EXPECT_EQ(navigation.followUp.get(), "Why?") << "the draft stays";
    }
}

TEST_F(IslandMeetingsNavigationTest, DaysClearTheChoiceAndMoveByCalendarDays) {
    navigation.select("row");
    navigation.showDay(navAt(23, 59));
    EXPECT_EQ(navigation.selection.get(), std::nullopt) << "the same day with a choice clears it";

    int changes = 0;
    auto watch = navigation.day.subscribe([&](const WallTime&) { ++changes; });
    navigation.openedSessionTarget = IslandMeetingSessionTarget::capture();
    navigation.showDay(navAt(6));
    EXPECT_EQ(changes, 0) << "any time of the shown day, nothing chosen: nothing changes";
    EXPECT_EQ(navigation.openedSessionTarget, std::nullopt) << "but the opened target";

    // Back across the start of summer time: each step lands on a start of day.
    navigation.moveDay(-1);
    EXPECT_EQ(navigation.day.get(), sys_days(2026y / March / 9) + 4h);
    navigation.moveDay(-1);
    EXPECT_EQ(navigation.day.get(), sys_days(2026y / March / 8) + 5h);
    navigation.moveDay(-1);
    EXPECT_EQ(navigation.day.get(), sys_days(2026y / March / 7) + 5h);
    navigation.moveDay(3);
    EXPECT_EQ(navigation.day.get(), kNavToday);

    navigation.showsHistory.set(true);
    navigation.moveDay(1);
    navigation.showToday(kNavNow);
    EXPECT_EQ(navigation.day.get(), kNavToday);
    EXPECT_FALSE(navigation.showsHistory.get()) << "today leaves the history";
}

TEST_F(IslandMeetingsNavigationTest, SelectingARowDropsTheFocusAndStartsAtTheFirstRecording) {
    navigation.select("a");
    navigation.recordingIndex.set(2);
    navigation.openedSessionTarget = IslandMeetingSessionTarget::capture();
    navigation.select("a");
    EXPECT_EQ(navigation.recordingIndex.get(), 2) << "the chosen row again: nothing but";
    EXPECT_EQ(navigation.openedSessionTarget, std::nullopt) << "the opened target changes";

    navigation.show(navEvent(navAt(9)), kNavNow);
    navigation.recordingIndex.set(2);
    navigation.select("a");
    EXPECT_EQ(navigation.focus.get(), std::nullopt) << "clicking the chosen row drops the focus";
    EXPECT_EQ(navigation.recordingIndex.get(), 0);
}

TEST_F(IslandMeetingsNavigationTest, FollowsTheRecordingUnlessTheHistoryShows) {
    const Uuid session = Uuid::random();
    navigation.recordingEnded(session);  // not following the recording: stays
    EXPECT_EQ(navigation.focus.get(), std::nullopt);

    navigation.select("row");
    navigation.focusRecording(kNavNow);
    EXPECT_EQ(navigation.focus.get(), navRecording());
    navigation.recordingEnded(std::nullopt);
    EXPECT_EQ(navigation.focus.get(), navRecording()) << "no session: the focus stays";
    navigation.recordingIndex.set(1);
    navigation.recordingEnded(session);
    EXPECT_EQ(navigation.focus.get(), IslandMeetingFocus{session});
    EXPECT_EQ(navigation.recordingIndex.get(), 1) << "nothing else changes";

    navigation.showsHistory.set(true);
    navigation.focusRecording(kNavNow);
    EXPECT_EQ(navigation.focus.get(), IslandMeetingFocus{session});
    navigation.recordingEnded(Uuid::random());
    EXPECT_EQ(navigation.focus.get(), IslandMeetingFocus{session});
}

TEST_F(IslandMeetingsNavigationTest, ShowsTheChosenRowElseTheFocusedRowElseTheDefault) {
    CalendarEvent meeting;
    meeting.seriesID = "series-1";
    meeting.start = navAt(9);
    meeting.end = navAt(9, 30);
    const Uuid first = Uuid::random();
    const Uuid second = Uuid::random();
    const std::vector<IslandMeetingRow> rows = IslandMeetingAgenda::rows(
        kNavNow, {meeting},
        {{.id = second,
          .startedAt = navAt(9, 5),
          .endedAt = navAt(9, 20),
          .filedUnder = IslandMeetingAgenda::Occurrence{"series-1", navAt(9)}},
         {.id = first,
          .startedAt = navAt(9),
          .endedAt = navAt(9, 2),
          .filedUnder = IslandMeetingAgenda::Occurrence{"series-1", navAt(9)}},
         {.id = Uuid::random(),
          .startedAt = navAt(11),
          .endedAt = navAt(11, 30),
          .filedUnder = {}}},
        std::nullopt, kNavNow, navigation.calendar);
    ASSERT_EQ(rows.size(), 2u);

    EXPECT_EQ(navigation.selectedRowID(rows), rows[1].id) << "the default: the last recorded";
    navigation.show(navEvent(navAt(9)), kNavNow);
    EXPECT_EQ(navigation.selectedRowID(rows), rows[0].id);
    navigation.show(navEvent(navAt(15)), kNavNow);
    EXPECT_EQ(navigation.selectedRowID(rows), rows[1].id) << "an event no row shows: the default";
    navigation.show(navRecording(), kNavNow);
    EXPECT_EQ(navigation.selectedRowID(rows), std::nullopt) << "a recording focus, no recording";
    navigation.select(rows[0].id);
    EXPECT_EQ(navigation.selectedRowID(rows), rows[0].id);
    navigation.select("gone");
    EXPECT_EQ(navigation.selectedRowID(rows), rows[1].id) << "a choice no longer listed";

    const std::vector<Uuid>& recordings = rows[0].recordings();
    ASSERT_EQ(recordings, (std::vector<Uuid>{second, first}));
    navigation.show(IslandMeetingFocus{first}, kNavNow);
    EXPECT_EQ(navigation.shownRecordingIndex(recordings), 1);
    navigation.select(rows[0].id);
    navigation.recordingIndex.set(5);
    EXPECT_EQ(navigation.shownRecordingIndex({second, first, Uuid::random()}), 2);
    EXPECT_EQ(navigation.shownRecordingIndex({}), 0);
    navigation.recordingIndex.set(-3);
    EXPECT_EQ(navigation.shownRecordingIndex(recordings), 0);
    EXPECT_EQ(navigation.recordingIndex.get(), -3) << "clamped when read, never in place";
}

TEST_F(IslandMeetingsNavigationTest, EveryChangeOfTheHistoryModeClearsTheOpenedTarget) {
    navigation.openedTarget.set(navRecording());
    navigation.showsHistory.set(true);
    EXPECT_EQ(navigation.openedTarget.get(), std::nullopt) << "the observed copy too";
    navigation.showsHistory.set(false);
    navigation.openedSessionTarget = IslandMeetingSessionTarget::capture();
    navigation.showsHistory.set(false);
    EXPECT_TRUE(navigation.openedSessionTarget) << "the same value changes nothing";
    navigation.showsHistory.set(true);
    EXPECT_EQ(navigation.openedSessionTarget, std::nullopt);
    navigation.openedSessionTarget = IslandMeetingSessionTarget::stored(Uuid::random());
    navigation.showsHistory.set(false);
    EXPECT_EQ(navigation.openedSessionTarget, std::nullopt);
}

TEST_F(IslandMeetingsNavigationTest, EscapeClosesTheInnermostOpenThingFirst) {
    ManualScheduler mainQueue;
    std::vector<std::string> saved;
    IslandMeetingNotesWriter writer;
    writer.editAnswer = [&saved](auto, Uuid, std::string text) { saved.push_back(text); };
    navigation.editor.connect(mainQueue, writer);

    EXPECT_FALSE(navigation.handleEscape()) << "nothing open";

    navigation.showsHistory.set(true);
    AssistantSessionSelection ticked = AssistantSessionSelection::startingWith(Uuid::random());
    navigation.sessionSelection.set(ticked);
    navigation.choosingOutput.set(true);
    navigation.editor.begin(Uuid::random(), "Notes");
    navigation.editor.setText("Notes, edited");
    navigation.labelPickerTarget.set(AssistantLabelTarget::liveConversation());

    EXPECT_TRUE(navigation.handleEscape());
    EXPECT_EQ(navigation.labelPickerTarget.get(), std::nullopt);
    EXPECT_TRUE(navigation.editor.isEditing()) << "only the picker closed";
    EXPECT_TRUE(navigation.handleEscape());
    EXPECT_FALSE(navigation.editor.isEditing());
    EXPECT_EQ(saved, std::vector<std::string>{"Notes, edited"}) << "the edit saved at once";
    EXPECT_TRUE(navigation.handleEscape());
    EXPECT_FALSE(navigation.choosingOutput.get());
    EXPECT_TRUE(navigation.handleEscape());
    EXPECT_EQ(navigation.sessionSelection.get(), AssistantSessionSelection{});
    EXPECT_TRUE(navigation.showsHistory.get());
    EXPECT_TRUE(navigation.handleEscape());
    EXPECT_FALSE(navigation.showsHistory.get());
    EXPECT_FALSE(navigation.handleEscape());
    mainQueue.advanceBy(seconds(1));
    EXPECT_EQ(saved.size(), 1u) << "the cancelled delayed save never runs";

    navigation.onEscape = [] { return true; };
    EXPECT_TRUE(navigation.handleEscape()) << "the page's own handler is asked last";
}

TEST_F(IslandMeetingsNavigationTest, ResettingTheSessionPanelSavesTheEditAndClearsItsState) {
    ManualScheduler mainQueue;
    int saves = 0;
    IslandMeetingNotesWriter writer;
    writer.editAnswer = [&saves](auto, Uuid, std::string) { ++saves; };
    navigation.editor.connect(mainQueue, writer);
    navigation.editor.commit();
    EXPECT_EQ(saves, 0) << "nothing is being edited";

    navigation.editor.begin(Uuid::random(), "Notes");
    navigation.browsedThread.set(1);
    navigation.followUp.set("And then?");
    navigation.choosingOutput.set(true);
    navigation.labelPickerTarget.set(AssistantLabelTarget::liveConversation());
    navigation.tab.set(IslandMeetingTab::transcript);
    navigation.resetSessionPanel();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(navigation.editor.isEditing());
    EXPECT_EQ(navigation.editor.text.get(), "");
    EXPECT_EQ(navigation.browsedThread.get(), std::nullopt);
    EXPECT_EQ(navigation.followUp.get(), "");
    EXPECT_FALSE(navigation.choosingOutput.get());
    EXPECT_EQ(navigation.labelPickerTarget.get(), std::nullopt);
    EXPECT_EQ(navigation.tab.get(), IslandMeetingTab::transcript) << "the tab is the panel's";
}

}  // namespace
}  // namespace korvane
