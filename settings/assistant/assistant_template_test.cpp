#include "settings/assistant/assistant_template.h"

#include <gtest/gtest.h>

#include "core/json/json.h"
#include "settings/testing/parsed_json.h"

namespace korvane {
namespace {

using testing::parsed;

TEST(AssistantTemplateJson, RoundTripsWithAnUpperCaseId) {
    AssistantTemplate value{*Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e"),
                            "Interviews",
                            AssistantScenario::interview,
                            "Senior engineer",
                            "Ann, Bob",
                            "Be brief",
                            "Candidate screen"};
    const auto json = toJson(value);
    EXPECT_EQ(json.at("id"), "0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(json.at("scenario"), "interview");
    EXPECT_EQ(json.size(), 7u);
    EXPECT_EQ(assistantTemplateFromJson(json).value(), value);
}

TEST(AssistantTemplateJson, OptionalTextsDefaultToEmptyAndUnknownScenarioIsGeneral) {
    const auto value = assistantTemplateFromJson(
        parsed(R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"T","scenario":"podcast",)"
               R"("role":null})"));
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(value->scenario, AssistantScenario::general);
    EXPECT_EQ(value->role, "");
    EXPECT_EQ(value->attendees, "");
    EXPECT_EQ(value->context, "");
    EXPECT_EQ(value->defaultLabel, "");
}

TEST(AssistantTemplateJson, RejectsMissingRequiredFieldsAndMistypedTexts) {
    const char* const bad[] = {
        R"({"name":"T","scenario":"general"})",
        R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","scenario":"general"})",
        R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"T"})",
        R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"T","scenario":4})",
        (R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"T","scenario":"exam",)"
         R"("context":[]})"),
        R"({"id":"{0F8FAD5B-D9CB-469F-A165-70867728950E}","name":"T","scenario":"exam"})",
    };
    for (const char* text : bad)
        EXPECT_FALSE(assistantTemplateFromJson(parsed(text)).ok()) << text;
}

}  // namespace
}  // namespace korvane
