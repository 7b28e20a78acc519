#include "settings/meetings/assistant_meeting_setup.h"

#include <gtest/gtest.h>

#include "core/json/json.h"
#include "settings/testing/parsed_json.h"

namespace korvane {
namespace {

using testing::parsed;

TEST(AssistantMeetingSetupJson, EmptyObjectReadsAsTheDefaultAndWritesEightKeys) {
    const auto setup = assistantMeetingSetupFromJson(nlohmann::json::object());
    ASSERT_TRUE(setup.ok());
    EXPECT_EQ(*setup, AssistantMeetingSetup{});

    const auto json = toJson(AssistantMeetingSetup{});
    EXPECT_EQ(json.size(), 8u);
    EXPECT_FALSE(json.contains("detectedFormat"));
    EXPECT_EQ(dumpJson(json),
              R"({"background":"","guests":[],"guestsArePartial":false,"guestsFromCalendar":false,)"
              R"("guestsInvited":0,"notesFormat":"auto","output":"notes","role":""})");

    // Null reads as missing.
    const auto nulls = assistantMeetingSetupFromJson(
        parsed(R"({"notesFormat":null,"detectedFormat":null,"guests":null,"guestsInvited":null})"));
    ASSERT_TRUE(nulls.ok());
    EXPECT_EQ(*nulls, AssistantMeetingSetup{});
}

TEST(AssistantMeetingSetupJson, RoundTripsEveryField) {
    AssistantMeetingSetup setup;
    setup.notesFormat = AssistantNotesFormat::oneOnOne;
    setup.detectedFormat = AssistantNotesFormat::interview;
    setup.output = AssistantMeetingOutput::chapters;
    setup.guests = {"Ann", "Bo \u00D6"};
    setup.guestsFromCalendar = true;
    setup.guestsArePartial = true;
    setup.guestsInvited = 7;
    setup.role = "Host";
    setup.background = "Quarterly review";

    const auto json = toJson(setup);
    EXPECT_EQ(json.size(), 9u);
    EXPECT_EQ(json.at("detectedFormat"), "interview");
    EXPECT_EQ(json.at("notesFormat"), "oneOnOne");
    EXPECT_EQ(assistantMeetingSetupFromJson(parsed(dumpJson(json))).value(), setup);
}

TEST(AssistantMeetingSetupJson, UnknownCasesReadLenientlyAndWrongKindsFail) {
    const auto read = assistantMeetingSetupFromJson(
        parsed(R"({"output":"summary","notesFormat":"podcast","detectedFormat":"workshop"})"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->output, AssistantMeetingOutput::notes);
    EXPECT_EQ(read->notesFormat, AssistantNotesFormat::automatic);
    // An unknown detected format is automatic, not absent.
    EXPECT_EQ(read->detectedFormat, AssistantNotesFormat::automatic);

    const char* const bad[] = {
        R"({"guestsInvited":"7"})",
        R"({"guestsInvited":1.5})",
        R"({"output":3})",
        R"({"detectedFormat":true})",
        R"({"guests":"Ann, Bob"})",
        R"({"guests":["Ann",2]})",
        R"({"guestsFromCalendar":"yes"})",
        R"({"role":[]})",
        R"({"background":{}})",
        R"([])",
    };
    for (const char* text : bad)
        EXPECT_FALSE(assistantMeetingSetupFromJson(parsed(text)).ok()) << text;
}

TEST(AssistantMeetingSetup, EqualityTellsAbsentDetectedFormatFromAny) {
    AssistantMeetingSetup plain;
    AssistantMeetingSetup detected;
    detected.detectedFormat = AssistantNotesFormat::automatic;
    EXPECT_NE(plain, detected);
    AssistantMeetingSetup reordered;
    reordered.guests = {"B", "A"};
    AssistantMeetingSetup ordered;
    ordered.guests = {"A", "B"};
    EXPECT_NE(reordered, ordered);
}

}  // namespace
}  // namespace korvane
