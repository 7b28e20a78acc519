#include "settings/meetings/calendar_series_preference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "settings/storage/json_codec.h"
#include "settings/testing/parsed_json.h"

namespace korvane {
namespace {

using testing::parsed;

TEST(CalendarSeriesPreferenceJson, MissingMembersReadAsTheDefault) {
    EXPECT_EQ(calendarSeriesPreferenceFromJson(parsed("{}")).value(), CalendarSeriesPreference{});
    const auto partial =
        calendarSeriesPreferenceFromJson(parsed(R"({"mode":"auto","dismissals":2,"extra":1})"));
    ASSERT_TRUE(partial.ok());
    EXPECT_EQ(partial->mode, CalendarNudgeMode::automatic);
    EXPECT_EQ(partial->dismissals, 2);
    EXPECT_FALSE(partial->promotionOffered);
}

TEST(CalendarSeriesPreferenceJson, WritesNoModeWhenNoneAndRoundTrips) {
    const CalendarSeriesPreference none{std::nullopt, 1, 0, true};
    EXPECT_EQ(toJson(none), parsed(R"({"dismissals":1,"accepts":0,"promotionOffered":true})"));
    const CalendarSeriesPreference off{CalendarNudgeMode::off, 0, 3, false};
    EXPECT_EQ(toJson(off).at("mode"), "off");
    EXPECT_EQ(calendarSeriesPreferenceFromJson(toJson(off)).value(), off);
}

TEST(CalendarSeriesPreferenceJson, OneBadRecordFailsTheWholeMap) {
    using Map = std::map<std::string, CalendarSeriesPreference>;
    const char* const bad[] = {
        R"({"a":{"mode":"sometimes"}})",
        R"({"a":{},"b":{"dismissals":"2"}})",
        R"({"a":{"promotionOffered":1}})",
        R"([])",
    };
    for (const char* text : bad)
        EXPECT_FALSE(JsonCodec<Map>::decode(parsed(text)).ok()) << text;
    EXPECT_EQ(JsonCodec<Map>::decode(parsed(R"({"a":{},"b":{"mode":"ask"}})")).value().size(), 2u);
}

using Response = CalendarSeriesResponse;

// The stored preference after each answer in turn, starting from nothing stored, as the nudge
// service keeps it: a returned preference replaces the stored one, none leaves it.
std::optional<CalendarSeriesPreference> afterAnswers(
    const std::vector<Response>& answers,
    std::optional<CalendarSeriesPreference> stored = std::nullopt) {
    for (const Response answer : answers) {
        if (auto updated = CalendarSeriesPreference::updating(stored, answer))
            stored = std::move(updated);
    }
    return stored;
}

TEST(CalendarSeriesPreferenceLearning, AnswersCountDismissalsAndAcceptancesInARow) {
    using Preference = CalendarSeriesPreference;
    struct Case {
        const char* name;
        std::vector<Response> answers;
        std::optional<Preference> stored;
    };
    const Case cases[] = {
        {"unanswered creates no entry", {Response::unanswered}, std::nullopt},
        {"a first skip", {Response::skipped}, Preference{std::nullopt, 1, 0, false}},
        {"skip, skip",
         {Response::skipped, Response::skipped},
         Preference{std::nullopt, 2, 0, false}},
        {"skip, record, skip",
         {Response::skipped, Response::accepted, Response::skipped},
         Preference{std::nullopt, 1, 0, false}},
        {"an early stop counts as a skip",
         {Response::accepted, Response::stoppedEarly},
         Preference{std::nullopt, 1, 0, false}},
        {"records in a row",
         {Response::accepted, Response::accepted, Response::unanswered},
         Preference{std::nullopt, 0, 2, false}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(afterAnswers(test.answers), test.stored) << test.name;
}

TEST(CalendarSeriesPreferenceLearning, WritesOnlyWhatChangesAndNeverAnExplicitChoice) {
    using Preference = CalendarSeriesPreference;
    EXPECT_FALSE(Preference::updating(std::nullopt, Response::unanswered));
    EXPECT_FALSE(Preference::updating(Preference{std::nullopt, 3, 0, true}, Response::unanswered));
    // Another acceptance changes the count, so it is written.
    EXPECT_EQ(Preference::updating(Preference{std::nullopt, 0, 1, true}, Response::accepted),
              (Preference{std::nullopt, 0, 2, true}));
    for (const auto mode : allCalendarNudgeModes) {
        const Preference chosen{mode, 1, 0, false};
        for (const auto answer :
             {Response::accepted, Response::skipped, Response::unanswered, Response::stoppedEarly})
            EXPECT_FALSE(Preference::updating(chosen, answer)) << rawValue(mode);
    }
    // A count read from a file at its largest stays there.
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(Preference::updating(Preference{std::nullopt, most, 0, false}, Response::skipped),
              std::nullopt);
    EXPECT_EQ(Preference::updating(Preference{std::nullopt, 0, most, false}, Response::skipped),
              (Preference{std::nullopt, 1, 0, false}));
}

TEST(CalendarSeriesPreferenceLearning, TheEffectiveModeFollowsTheSeriesThenTheGlobalChoice) {
    using Preference = CalendarSeriesPreference;
    using Mode = CalendarNudgeMode;
    struct Case {
        const char* name;
        std::optional<Preference> series;
        Mode global;
        Mode effective;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, Mode::automatic, Mode::automatic},
        {"one dismissal", Preference{std::nullopt, 1, 0, false}, Mode::ask, Mode::ask},
        {"two dismissals suppress the series", afterAnswers({Response::skipped, Response::skipped}),
         Mode::automatic, Mode::off},
        {"an explicit mode wins over the global one", Preference{Mode::automatic, 0, 0, false},
         Mode::off, Mode::automatic},
        {"an explicit ask is kept despite dismissals", Preference{Mode::ask, 5, 0, false},
         Mode::automatic, Mode::ask},
    };
    for (const Case& test : cases)
        EXPECT_EQ(effectiveNudgeMode(test.series, test.global), test.effective) << test.name;

    // Picking a mode on the settings page brings a suppressed series back and keeps the flag.
    const Preference suppressed{std::nullopt, 2, 0, true};
    EXPECT_EQ(suppressed.choosing(Mode::ask), (Preference{Mode::ask, 0, 0, true}));
    EXPECT_EQ(effectiveNudgeMode(suppressed.choosing(Mode::ask), Mode::off), Mode::ask);
}

}  // namespace
}  // namespace korvane
