#include "settings/app_settings_assistant.h"

#include <gtest/gtest.h>

#include "platform/sim/system/secret_store_sim.h"
#include "settings/meetings/attendee_list.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using testing::SettingsHarness;
using testing::textOfDataForTest;

const Uuid kFirst = *Uuid::parse("0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9");
const Uuid kSecond = *Uuid::parse("6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");

AssistantTemplate makeTemplate(const Uuid& id, std::string name, std::string label = "") {
    return AssistantTemplate{id, std::move(name), AssistantScenario::meeting, "", "",
                             "", std::move(label)};
}

RemoteModel makeModel(const Uuid& id, std::string name) {
    RemoteModel model;
    model.id = id;
    model.name = std::move(name);
    return model;
}

class AppSettingsAssistantTest : public ::testing::Test {
protected:
    SettingsHarness harness;
    AppSettings& settings = harness.load();
};

TEST_F(AppSettingsAssistantTest, SaveReplacesTheFirstEntryWithTheSameIdOrAppends) {
    settings.assistantTemplates.set(
        {makeTemplate(kFirst, "a"), makeTemplate(kSecond, "b"), makeTemplate(kFirst, "c")});
    saveTemplate(settings, makeTemplate(kFirst, "new"));
    const auto& templates = settings.assistantTemplates.get();
    ASSERT_EQ(templates.size(), 3u);
    EXPECT_EQ(templates[0].name, "new");
    EXPECT_EQ(templates[2].name, "c");

    const Uuid third = Uuid::random();
    saveTemplate(settings, makeTemplate(third, "appended"));
    EXPECT_EQ(settings.assistantTemplates.get().back().id, third);
    // The whole list is stored as JSON under its key.
    const auto stored = harness.stored("assistantTemplates");
    ASSERT_TRUE(stored);
    EXPECT_EQ(
        decodeJsonData<std::vector<AssistantTemplate>>(*stored->as<platform::PlistData>()).value(),
        settings.assistantTemplates.get());

    saveRemoteModel(settings, makeModel(kSecond, "one"));
    saveRemoteModel(settings, makeModel(kFirst, "two"));
    saveRemoteModel(settings, makeModel(kSecond, "renamed"));
    ASSERT_EQ(settings.remoteModels.get().size(), 2u);
    EXPECT_EQ(settings.remoteModels.get()[0].name, "renamed");
    EXPECT_EQ(remoteModel(settings, kFirst)->name, "two");
    EXPECT_FALSE(remoteModel(settings, Uuid::random()));
}

TEST_F(AppSettingsAssistantTest, SelectedTemplateMatchesTheExactUpperCaseText) {
    settings.assistantTemplates.set({makeTemplate(kFirst, "a", "Interviews")});
    struct Case {
        std::string selected;
        bool found;
    };
    const Case cases[] = {{kFirst.toString(), true},
                          {"0a1b2c3d-4e5f-4071-8293-a4b5c6d7e8f9", false},
                          {"", false},
                          {kSecond.toString(), false}};
    for (const auto& c : cases) {
        settings.assistantTemplateID.set(c.selected);
        EXPECT_EQ(selectedTemplate(settings).has_value(), c.found) << c.selected;
        EXPECT_EQ(defaultSessionLabels(settings, AssistantMode::liveAnswers).size(),
                  c.found ? 1u : 0u);
    }
}

TEST_F(AppSettingsAssistantTest, DeletingTheSelectedTemplateClearsTheSelection) {
    settings.assistantTemplates.set({makeTemplate(kFirst, "a"), makeTemplate(kSecond, "b")});
    settings.assistantTemplateID.set(kSecond.toString());

    deleteTemplate(settings, kFirst);
    EXPECT_EQ(settings.assistantTemplateID.get(), kSecond.toString());
    ASSERT_EQ(settings.assistantTemplates.get().size(), 1u);

    std::vector<std::vector<AssistantTemplate>> announced;
    auto subscription = settings.assistantTemplates.subscribe(
        [&](const std::vector<AssistantTemplate>& list) { announced.push_back(list); });
    deleteTemplate(settings, kSecond);
    EXPECT_TRUE(settings.assistantTemplates.get().empty());
    EXPECT_EQ(settings.assistantTemplateID.get(), "");
    EXPECT_EQ(*harness.stored("assistantTemplateID")->as<std::string>(), "");
    EXPECT_FALSE(selectedTemplate(settings));

    // Deleting an id no entry has still writes the list.
    deleteTemplate(settings, kFirst);
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(AppSettingsAssistantTest, DeletingARemoteModelResetsExactChoicesAndItsKey) {
    platform::SecretStoreSim secrets;
    ASSERT_TRUE(secrets.write(kRemoteModelKeyService, kFirst.toString(), "sk-first").ok());
    ASSERT_TRUE(secrets.write(kRemoteModelKeyService, kSecond.toString(), "sk-second").ok());
    settings.remoteModels.set({makeModel(kFirst, "first"), makeModel(kSecond, "second")});
    const std::string first = "remote:" + kFirst.toString();
    const std::string lowerCase = "remote:0a1b2c3d-4e5f-4071-8293-a4b5c6d7e8f9";
    settings.cleanupEngineID.set(first);
    settings.translationEngineID.set("remote:" + kSecond.toString());
    settings.assistantEngineID.set(lowerCase);
    settings.assistantChatEngineID.set(first);

    // The id as the list holds it: the call replaces that list before it is done with the id.
    ASSERT_TRUE(deleteRemoteModel(settings, secrets, settings.remoteModels.get().front().id).ok());

    EXPECT_EQ(settings.remoteModels.get(), std::vector{makeModel(kSecond, "second")});
    EXPECT_EQ(settings.cleanupEngineID.get(), "builtin");
    EXPECT_EQ(settings.assistantChatEngineID.get(), "builtin");
    EXPECT_EQ(settings.translationEngineID.get(), "remote:" + kSecond.toString());
    EXPECT_EQ(settings.assistantEngineID.get(), lowerCase);
    EXPECT_EQ(*harness.stored("cleanupEngineID")->as<std::string>(), "builtin");
    EXPECT_EQ(secrets.read(kRemoteModelKeyService, kFirst.toString()).value(), std::nullopt);
    EXPECT_EQ(secrets.read(kRemoteModelKeyService, kSecond.toString()).value(), "sk-second");
}

TEST_F(AppSettingsAssistantTest, ASecretStoreFailureReachesTheCallerAndNothingElseKeepsTheKey) {
    platform::SecretStoreSim secrets;
    settings.remoteModels.set({makeModel(kFirst, "first")});
    settings.cleanupEngineID.set("remote:" + kFirst.toString());
    secrets.setFailure(Error{"secret-service-unavailable", "The secret service is locked."});

    const auto result = deleteRemoteModel(settings, secrets, kFirst);

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "secret-service-unavailable");
    // The settings change still completes; no key is written anywhere in their place.
    EXPECT_TRUE(settings.remoteModels.get().empty());
    EXPECT_EQ(settings.cleanupEngineID.get(), "builtin");
    for (const auto& write : harness.writes()) {
        if (!write.value || !write.value->as<platform::PlistData>())
            continue;
        EXPECT_EQ(textOfDataForTest(*write.value).find("sk-"), std::string::npos) << write.key;
    }
}

TEST_F(AppSettingsAssistantTest, DeletingAnUnknownRemoteModelStillWritesAndDeletesItsKey) {
    platform::SecretStoreSim secrets;
    ASSERT_TRUE(secrets.write(kRemoteModelKeyService, kFirst.toString(), "sk-orphan").ok());
    int announcements = 0;
    auto subscription =
        settings.remoteModels.subscribe([&](const std::vector<RemoteModel>&) { ++announcements; });
    settings.assistantMeetingEngineID.set("remote:" + kFirst.toString());
    ASSERT_TRUE(deleteRemoteModel(settings, secrets, kFirst).ok());
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(secrets.itemCount(), 0u);
    EXPECT_EQ(settings.assistantMeetingEngineID.get(), "builtin");
}

TEST_F(AppSettingsAssistantTest, SessionLabelsPerMode) {
    settings.assistantMeetingSeriesLabel.set("   ");
    EXPECT_TRUE(defaultSessionLabels(settings, AssistantMode::meetingNotes).empty());
    settings.assistantMeetingSeriesLabel.set("  Daily   standup\n");
    EXPECT_EQ(defaultSessionLabels(settings, AssistantMode::meetingNotes),
              std::vector<std::string>{"Daily standup"});
    EXPECT_TRUE(defaultSessionLabels(settings, AssistantMode::chat).empty());
    // A selected template deleted by another writer gives no label.
    settings.assistantTemplateID.set(kFirst.toString());
    EXPECT_TRUE(defaultSessionLabels(settings, AssistantMode::liveAnswers).empty());
}

TEST_F(AppSettingsAssistantTest, MeetingSetupFromAndIntoTheSettings) {
    AssistantMeetingSetup setup;
    setup.notesFormat = AssistantNotesFormat::interview;
    setup.detectedFormat = AssistantNotesFormat::lecture;
    setup.output = AssistantMeetingOutput::chapters;
    setup.guests = {" ", " Ann ", "Bob"};
    setup.guestsFromCalendar = true;
    setup.guestsInvited = 5;
    setup.role = "Host";
    setup.background = "Quarterly review";
    applyMeetingSetup(settings, setup);

    EXPECT_EQ(settings.assistantMeetingAttendees.get(), "Ann, Bob");
    EXPECT_EQ(*harness.stored("assistantNotesFormat")->as<std::string>(), "interview");
    EXPECT_EQ(*harness.stored("assistantMeetingOutput")->as<std::string>(), "chapters");

    const auto back = defaultMeetingSetup(settings);
    EXPECT_EQ(back.notesFormat, AssistantNotesFormat::interview);
    EXPECT_EQ(back.detectedFormat, std::nullopt);
    EXPECT_EQ(back.output, AssistantMeetingOutput::chapters);
    EXPECT_EQ(back.guests, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_FALSE(back.guestsFromCalendar);
    EXPECT_EQ(back.guestsInvited, 0);
    EXPECT_EQ(back.role, "Host");
    EXPECT_EQ(back.background, "Quarterly review");
    EXPECT_EQ(assistantMeetingAttendeeList(settings), back.guests);
}

TEST_F(AppSettingsAssistantTest, LanguageOfEachMode) {
    settings.assistantLanguage.set("de");
    settings.assistantMeetingLanguage.set("fr");
    EXPECT_EQ(assistantLanguageFor(settings, AssistantMode::liveAnswers), "de");
    EXPECT_EQ(assistantLanguageFor(settings, AssistantMode::chat), "de");
    EXPECT_EQ(assistantLanguageFor(settings, AssistantMode::meetingNotes), "fr");
}

TEST_F(AppSettingsAssistantTest, LabelColoursFollowTheStoredMap) {
    settings.assistantLabelColors.set({{"meetingNotes|a", 2}});
    EXPECT_EQ(labelColorIndex(settings, "A", AssistantMode::meetingNotes), 2);
    moveLabelColor(settings, "A", std::string_view("B"), AssistantMode::meetingNotes);
    EXPECT_EQ(settings.assistantLabelColors.get(), (AssistantLabelColors{{"meetingNotes|b", 2}}));
    EXPECT_EQ(textOfDataForTest(*harness.stored("assistantLabelColors")),
              R"({"meetingNotes|b":2})");
    setLabelColor(settings, " B ", AssistantMode::meetingNotes, -1);
    setLabelColor(settings, "Cafe\u0301", AssistantMode::chat, 5);
    EXPECT_EQ(textOfDataForTest(*harness.stored("assistantLabelColors")),
              "{\"chat|caf\u00E9\":5,\"meetingNotes|b\":-1}");
}

TEST(AttendeeList, ParseAndFormat) {
    EXPECT_EQ(parseAttendeeList(" Ann,, Bob ,\n,Chen;Dee\n,"),
              (std::vector<std::string>{"Ann", "Bob", "Chen;Dee"}));
    EXPECT_TRUE(parseAttendeeList("").empty());
    EXPECT_EQ(formatAttendeeList({"Ann", "   ", "Bob\n"}), "Ann, Bob");
    EXPECT_EQ(formatAttendeeList({}), "");
}

}  // namespace
}  // namespace korvane
