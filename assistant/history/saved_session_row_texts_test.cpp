#include "assistant/history/saved_session_row_texts.h"

#include <gtest/gtest.h>

#include <chrono>

#include "assistant/sessions/assistant_session_record.h"

namespace korvane {
namespace {

using namespace std::chrono;

// 22:03 in New York on 15 December 2026 (winter time, UTC-5).
const WallTime kRowTextsStart = sys_days(2026y / 12 / 16) + hours(3) + minutes(3);
const SessionTextPlace kRowTextsPlace{"en_US", "America/New_York"};

AssistantSessionRecord chatLasting(duration<double> length) {
    AssistantSessionRecord record;
    record.mode = AssistantMode::chat;
    record.startedAt = kRowTextsStart;
    record.endedAt = kRowTextsStart + duration_cast<system_clock::duration>(length);
    return record;
}

TEST(SavedSessionRowTexts, TheDateLineShowsTheLengthFromOneSecondOnAndAlwaysEndsWithADot) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "Dec 15, 2026, 10:03\u202FPM \u00b7"},
        {0.999, "Dec 15, 2026, 10:03\u202FPM \u00b7"},
        {1.0, "Dec 15, 2026, 10:03\u202FPM \u00b7 0:01 \u00b7"},
        {754.6, "Dec 15, 2026, 10:03\u202FPM \u00b7 12:34 \u00b7"},
        {4500.0, "Dec 15, 2026, 10:03\u202FPM \u00b7 75:00 \u00b7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(savedSessionDateText(chatLasting(duration<double>(c.seconds)), kRowTextsPlace),
                  c.text)
            << c.seconds;
}

TEST(SavedSessionRowTexts, TimesFollowTheZoneAcrossItsSummerTime) {
    AssistantSessionRecord summer = chatLasting(seconds(0));
    summer.startedAt = sys_days(2026y / 7 / 1) + hours(14);  // 10:00 in New York, UTC-4
    summer.endedAt = summer.startedAt;
    EXPECT_EQ(savedSessionDateText(summer, kRowTextsPlace), "Jul 1, 2026, 10:00\u202FAM \u00b7");

    const AssistantSessionAnswer answer{
        .text = "a", .model = "Local model", .date = kRowTextsStart};
    EXPECT_EQ(savedSessionAnswerCaption(answer, kRowTextsPlace),
              "10:03\u202FPM \u00b7 Local model");
}

TEST(SavedSessionRowTexts, MinutesAndSecondsDropFractionsAndNeverGoNegative) {
    EXPECT_EQ(minutesAndSecondsText(59.99), "0:59");
    EXPECT_EQ(minutesAndSecondsText(-3), "0:00");
    EXPECT_EQ(minutesAndSecondsText(3600), "60:00");
}

}  // namespace
}  // namespace korvane
