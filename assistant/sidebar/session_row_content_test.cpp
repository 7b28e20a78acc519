#include "assistant/sidebar/session_row_content.h"

#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_record.h"

namespace korvane {
namespace {

AssistantSessionRecord rowSession(AssistantMode mode = AssistantMode::liveAnswers) {
    AssistantSessionRecord record;
    record.id = Uuid::random();
    record.mode = mode;
    return record;
}

CalendarEventSnapshot rowMeeting(const char* title) {
    CalendarEventSnapshot event;
    event.title = title;
    return event;
}

TEST(SessionRowContent, AnOnlyLabelNamingTheSessionIsNotRepeatedInTheMetaLine) {
    AssistantSessionRecord record = rowSession();
    record.labels = std::vector<std::string>{"Acme"};
    SessionRowContent content = sessionRowContent(record, "", {});
    EXPECT_EQ(content.title, "Acme");
    EXPECT_TRUE(content.shownLabels.empty());
    EXPECT_FALSE(content.showsMetaLine());

    // A title of its own: the label is a chip again.
    record.title = "Kick-off";
    content = sessionRowContent(record, "", {});
    EXPECT_EQ(content.shownLabels, std::vector<std::string>{"Acme"});
    EXPECT_TRUE(content.showsMetaLine());
}

TEST(SessionRowContent, ShowsTwoLabelChipsAndCountsTheOthers) {
    struct Case {
        std::vector<std::string> labels;
        std::size_t chips;
        const char* more;
    };
    const Case cases[] = {
        {{"A", "B"}, 2, ""},
        {{"A", "B", "C"}, 2, "+1"},
        {{"A", "B", "C", "D"}, 2, "+2"},
    };
    for (const Case& c : cases) {
        AssistantSessionRecord record = rowSession();
        record.title = "Sync";
        record.labels = c.labels;
        const SessionRowContent content = sessionRowContent(record, "", {});
        EXPECT_EQ(content.shownLabels.size(), c.chips);
        EXPECT_EQ(content.shownLabels.front(), "A");
        EXPECT_EQ(content.moreLabels, c.more) << c.labels.size();
    }
}

TEST(SessionRowContent, TheCalendarBadgeShowsOnlyWhenTheTitleIsNotTheMeetings) {
    AssistantSessionRecord record = rowSession();
    record.calendarEvent = rowMeeting("Design review");
    SessionRowContent content = sessionRowContent(record, "", {});
    EXPECT_EQ(content.title, "Design review");
    EXPECT_EQ(content.calendarBadge, std::nullopt);
    EXPECT_TRUE(content.canUnlinkMeeting);

    record.title = "My own name";
    content = sessionRowContent(record, "", {});
    EXPECT_EQ(content.calendarBadge, "Design review");

    record.calendarEvent.reset();
    EXPECT_FALSE(sessionRowContent(record, "", {}).canUnlinkMeeting);
}

TEST(SessionRowContent, TheGuestsBadgeIsForMeetingNotesWithGuests) {
    AssistantSessionRecord live = rowSession(AssistantMode::liveAnswers);
    live.title = "x";
    live.meetingSetup = AssistantMeetingSetup{};
    live.meetingSetup->guests = {"Ann", "Bob"};
    EXPECT_EQ(sessionRowContent(live, "", {}).guestCount, std::nullopt);

    AssistantSessionRecord meeting = live;
    meeting.mode = AssistantMode::meetingNotes;
    EXPECT_EQ(sessionRowContent(meeting, "", {}).guestCount, 2u);
    meeting.meetingSetup->guests.clear();
    EXPECT_EQ(sessionRowContent(meeting, "", {}).guestCount, std::nullopt);
}

TEST(SessionRowContent, TheStatusTextNamesWhenARecordingIsNamedAndGivesWayToTheSummary) {
    struct Case {
        std::optional<AssistantMode> mode;
        SessionRowState state;
        const char* text;  // empty: no detail line
    };
    const Case cases[] = {
        {AssistantMode::meetingNotes,
         {.isRecording = true},
         "Recording — named when the meeting ends"},
        {AssistantMode::liveAnswers,
         {.isRecording = true},
         "Recording — named when the session ends"},
        {std::nullopt, {.isRecording = true}, "Recording — named when the session ends"},
        {AssistantMode::chat, {.isRecording = true}, ""},
        {AssistantMode::liveAnswers, {.isSummarizing = true}, "Summarizing…"},
        {AssistantMode::liveAnswers,
         {.isRecording = true, .isSummarizing = true},
         "Recording — named when the session ends"},
        {AssistantMode::liveAnswers, {}, ""},
    };
    for (const Case& c : cases) {
        AssistantSessionRecord record = rowSession();
        record.mode = c.mode;
        SessionRowContent content = sessionRowContent(record, "", c.state);
        EXPECT_EQ(content.detailText, c.text);
        EXPECT_EQ(content.detail,
                  *c.text ? SessionRowContent::Detail::status : SessionRowContent::Detail::none);
        record.summary = "We agreed on the plan.";
        content = sessionRowContent(record, "", c.state);
        EXPECT_EQ(content.detail, SessionRowContent::Detail::summary);
        EXPECT_EQ(content.detailText, "We agreed on the plan.");
    }
}

TEST(SessionRowContent, ASearchExcerptReplacesTheSummaryExceptWhileRenaming) {
    AssistantSessionRecord record = rowSession();
    record.title = "Weekly sync";
    record.summary = "Short summary.";
    record.lines.push_back({AssistantSessionLine::Kind::them, "the budget is due", {}, {}});
    SessionRowContent content = sessionRowContent(record, "budget", {});
    ASSERT_EQ(content.detail, SessionRowContent::Detail::snippet);
    ASSERT_TRUE(content.snippet);
    EXPECT_EQ(content.snippet->source, AssistantSearchSnippet::Source::transcript);

    content = sessionRowContent(record, "budget", {.isRenaming = true});
    EXPECT_EQ(content.detail, SessionRowContent::Detail::summary);
    // A term the title already shows gives no excerpt.
    EXPECT_EQ(sessionRowContent(record, "weekly", {}).detail, SessionRowContent::Detail::summary);
}

TEST(SessionRowContent, TheHelpTextFollowsSelectionRecordingAndTheOpenSession) {
    struct Case {
        SessionRowState state;
        const char* text;
    };
    const Case cases[] = {
        {{.isRecording = true, .isSelecting = true, .isSelected = true},
         "Selected — click to unselect"},
        {{.isSelecting = true}, "Click to select this session"},
        {{.isActive = true, .isRecording = true}, "This conversation is open and recording"},
        {{.isRecording = true}, "This conversation is still recording — click to go back to it"},
        {{.isActive = true}, "This conversation is open in the panel"},
        {{}, "Open this session"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sessionRowHelpText(c.state), c.text);
}

TEST(SessionRowContent, TheMenuIsGoneWhileSelectingAndDeleteIsDisabledWhileRecording) {
    const AssistantSessionRecord record = rowSession();
    EXPECT_TRUE(sessionRowContent(record, "", {}).hasMenu);
    EXPECT_FALSE(sessionRowContent(record, "", {.isSelecting = true}).hasMenu);
    EXPECT_FALSE(sessionRowContent(record, "", {.showsContextMenu = false}).hasMenu);
    EXPECT_TRUE(sessionRowContent(record, "", {}).deleteEnabled);
    EXPECT_FALSE(sessionRowContent(record, "", {.isRecording = true}).deleteEnabled);
}

TEST(SessionRowContent, OneFilingSuggestionShowsTheMeetingFirstAndNoneWhileRenamingOrSelecting) {
    AssistantSessionRecord record = rowSession();
    record.suggestedCalendarEvent = rowMeeting("Planning with Acme, the long quarterly one");
    record.suggestedLabel = "Acme";
    std::optional<SessionRowSuggestion> shown = sessionRowContent(record, "", {}).suggestion;
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, (SessionRowSuggestion{SessionRowSuggestion::Kind::meeting,
                                            "calendar.badge.exclamationmark",
                                            "Planning with Acme, the long quarterly one",
                                            "File this session under this meeting"}));
    EXPECT_FALSE(sessionRowContent(record, "", {.isRenaming = true}).suggestion);
    EXPECT_FALSE(sessionRowContent(record, "", {.isSelecting = true}).suggestion);

    // Filed under a meeting: a leftover meeting proposal gives way to the series.
    record.calendarEvent = rowMeeting("Another meeting");
    shown = sessionRowContent(record, "", {}).suggestion;
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, (SessionRowSuggestion{SessionRowSuggestion::Kind::series, "sparkles", "Acme",
                                            "File this session under this series"}));
    record.suggestedLabel.reset();
    EXPECT_FALSE(sessionRowContent(record, "", {}).suggestion);
}

}  // namespace
}  // namespace korvane
