#include "app/settings_window/calendar/calendar_settings_page.h"

#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_record.h"

namespace korvane::calendar_settings {
namespace {

using Authorization = CalendarAccess::Authorization;

CalendarSeriesPreference preferenceOf(std::optional<CalendarNudgeMode> mode,
                                      std::int64_t dismissals, std::int64_t accepts,
                                      bool promotionOffered = false) {
    return {mode, dismissals, accepts, promotionOffered};
}

TEST(CalendarSettingsPage, sectionsFollowAccessConnectionAndMode) {
    struct Case {
        const char* name;
        Authorization authorization;
        bool connected;
        bool enabled;
        CalendarNudgeMode mode;
        bool taught;
        Visibility expected;
    };
    const Visibility hidden{};
    Visibility connectedAsk{true, true, true, true, true, true, true, true};
    Visibility connectedAuto = connectedAsk;
    connectedAuto.countdownPicker = false;
    Visibility connectedUntaught = connectedAsk;
    connectedUntaught.individualMeetings = false;
    Visibility grantedOff = hidden;
    const Case cases[] = {
        {"not asked", Authorization::notDetermined, false, false, CalendarNudgeMode::ask, true,
         hidden},
        // A switch left on while access was withdrawn shows nothing of the calendar.
        {"denied", Authorization::denied, false, true, CalendarNudgeMode::ask, true, hidden},
        {"restricted", Authorization::restricted, false, false, CalendarNudgeMode::ask, true,
         hidden},
        {"granted, switched off", Authorization::granted, false, false, CalendarNudgeMode::ask,
         true, grantedOff},
        {"connected, asks", Authorization::granted, true, true, CalendarNudgeMode::ask, true,
         connectedAsk},
        {"connected, records", Authorization::granted, true, true, CalendarNudgeMode::automatic,
         true, connectedAuto},
        {"connected, nothing learned", Authorization::granted, true, true, CalendarNudgeMode::ask,
         false, connectedUntaught},
    };
    for (const Case& c : cases)
        EXPECT_EQ(visibilityFor(c.authorization, c.connected, c.enabled, c.mode, c.taught),
                  c.expected)
            << c.name;
    EXPECT_EQ(accessRowsFor(Authorization::notDetermined), AccessRows::connectButton);
    EXPECT_EQ(accessRowsFor(Authorization::denied), AccessRows::refusedWarning);
    EXPECT_EQ(accessRowsFor(Authorization::restricted), AccessRows::refusedWarning);
    EXPECT_EQ(accessRowsFor(Authorization::granted), AccessRows::connectionToggle);
}

TEST(CalendarSettingsPage, choicesFindOnlyTheValuesTheyOffer) {
    EXPECT_EQ(choiceIndex(countdownChoices(), 15.0), 0);
    EXPECT_EQ(choiceIndex(countdownChoices(), 60.0), 2);
    EXPECT_EQ(choiceIndex(countdownChoices(), 45.0), -1);
    EXPECT_EQ(choiceIndex(longSessionChoices(), 0.0), 0);
    EXPECT_EQ(choiceIndex(longSessionChoices(), 10800.0), 3);
    EXPECT_EQ(choiceIndex(longSessionChoices(), -5.0), -1);
    EXPECT_EQ(choiceIndex(nudgeModeChoices(), CalendarNudgeMode::automatic), 2);
    EXPECT_EQ(choiceIndex(stopModeChoices(), CalendarStopMode::off), 0);
    EXPECT_STREQ(nudgeModeChoices()[1].label, "Ask Whether to Record");
    EXPECT_STREQ(seriesModeChoices()[2].label, "Record");
    EXPECT_STREQ(longSessionChoices()[2].label, "Ask After 2 Hours");
}

TEST(CalendarSettingsPage, beforeMeetingNoteFollowsTheMode) {
    EXPECT_STREQ(beforeMeetingFooter(CalendarNudgeMode::off),
                 "Korvane won't ask about your meetings or record them by itself. You can still "
                 "record one from the Meetings page in the Island.");
    EXPECT_STREQ(beforeMeetingFooter(CalendarNudgeMode::ask),
                 "A countdown asks shortly before each meeting, and only Record now starts a "
                 "recording. If you don't answer, nothing is recorded.");
    EXPECT_STREQ(beforeMeetingFooter(CalendarNudgeMode::automatic),
                 "Recording starts by itself shortly before each meeting, and Korvane shows that "
                 "it has. Stop a meeting's recording within 30 seconds twice in a row and Korvane "
                 "won't record that one by itself any more.");
}

TEST(CalendarSettingsPage, statusTakesTheFirstRuleThatApplies) {
    struct Case {
        CalendarSeriesPreference preference;
        const char* expected;
    };
    const Case cases[] = {
        {preferenceOf(CalendarNudgeMode::off, 2, 0), "You chose this one yourself."},
        {preferenceOf(CalendarNudgeMode::ask, 0, 0), "You chose this one yourself."},
        {preferenceOf(std::nullopt, 2, 5), "Stopped asking — you skipped it twice."},
        {preferenceOf(std::nullopt, 3, 0), "Stopped asking — you skipped it twice."},
        {preferenceOf(std::nullopt, 1, 1), "You've recorded this one before."},
        {preferenceOf(std::nullopt, 0, 4), "You've recorded this one before."},
        {preferenceOf(std::nullopt, 1, 0), "You skipped this one."},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(seriesStatus(c.preference), c.expected)
            << c.preference.dismissals << " dismissals, " << c.preference.accepts << " accepts";
}

TEST(CalendarSettingsPage, taughtSeriesAreListedByKeyWithoutTheUntaught) {
    CalendarSeriesPreferences preferences{
        {"zeta", preferenceOf(std::nullopt, 1, 0)},
        {"alpha", preferenceOf(CalendarNudgeMode::off, 0, 0)},
        {"marked-only", preferenceOf(std::nullopt, 0, 0, true)},
        {"beta", preferenceOf(std::nullopt, 0, 1)},
        // "e" with a combining accent sorts as the composed "é" (U+00E9), after "zeta".
        {"e\xCC\x81vent", preferenceOf(std::nullopt, 1, 0)},
        {"Zulu", preferenceOf(std::nullopt, 1, 0)},
    };
    EXPECT_EQ(taughtSeriesKeys(preferences),
              (std::vector<std::string>{"Zulu", "alpha", "beta", "zeta", "e\xCC\x81vent"}));
    EXPECT_FALSE(isTaught(preferenceOf(std::nullopt, 0, 0, true)));
    EXPECT_TRUE(
        taughtSeriesKeys({{"marked-only", preferenceOf(std::nullopt, 0, 0, true)}}).empty());
}

TEST(CalendarSettingsPage, seriesTitleIsTheFirstSessionOfTheSeries) {
    const auto sessionOf = [](std::optional<std::pair<std::string, std::string>> meeting) {
        AssistantSessionRecord session;
        if (meeting) {
            CalendarEventSnapshot snapshot;
            snapshot.seriesID = meeting->first;
            snapshot.title = meeting->second;
            session.calendarEvent = snapshot;
        }
        return session;
    };
    const std::vector<AssistantSessionRecord> sessions{
        sessionOf(std::nullopt),
        sessionOf(std::pair{"series-1", "Newest title"}),
        sessionOf(std::pair{"series-10", "Another series"}),
        sessionOf(std::pair{"series-1", "Older title"}),
    };
    EXPECT_EQ(seriesTitle(sessions, "series-1"), "Newest title");
    EXPECT_EQ(seriesTitle(sessions, "series-10"), "Another series");
    EXPECT_EQ(seriesTitle(sessions, "series"), std::nullopt);
    EXPECT_EQ(seriesTitle({}, "series-1"), std::nullopt);
}

}  // namespace
}  // namespace korvane::calendar_settings
