#include "settings/calendar_series_preference.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/json.h"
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

}  // namespace
}  // namespace korvane
