#include "assistant/coordinator/labelling/session_labeller.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/labelling/session_titling.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;

class SessionLabellerTest : public testing::AssistantCoordinatorFixture {
protected:
    static AssistantSessionRecord said(std::vector<AssistantSessionLine> lines,
                                       std::optional<AssistantMode> mode, int answers = 0) {
        AssistantSessionRecord record{.id = Uuid::random()};
        record.lines = std::move(lines);
        record.mode = mode;
        for (int i = 0; i < answers; ++i)
            record.answers.push_back({.text = "answer", .model = "m"});
        return record;
    }
    static AssistantSessionLine line(AssistantSessionLine::Kind kind, std::string text) {
        return {kind, std::move(text), WallTime{}, std::nullopt};
    }
};

TEST_F(SessionLabellerTest, OnlyUntitledStoredSessionsAreTitledWithTheirModesLabels) {
    const auto chat = make(Kind::chat);
    using enum AssistantSessionLine::Kind;
    AssistantSessionRecord titled = said({line(you, "Hello")}, AssistantMode::chat, 1);
    titled.title = "Named by the user";
    AssistantSessionRecord labelled = said({line(you, "Hello")}, AssistantMode::chat, 1);
    labelled.labels = std::vector<std::string>{"Standup"};
    AssistantSessionRecord plain = said({line(you, "Hello")}, AssistantMode::chat, 1);
    for (AssistantSessionRecord* record : {&titled, &labelled, &plain}) {
        record->startedAt = record->endedAt = mainQueue.now();
        ASSERT_TRUE(sessions->upsert(*record));
    }

    chat->titleSessionIfNeeded(std::nullopt);
    chat->titleSessionIfNeeded(Uuid::random());
    chat->titleSessionIfNeeded(titled.id);
    EXPECT_TRUE(titlingJobs.empty()) << "no id, no record, a user's title";

    chat->titleSessionIfNeeded(plain.id);
    chat->titleSessionIfNeeded(labelled.id);
    ASSERT_EQ(titlingJobs.size(), 2u);
    EXPECT_EQ(titlingJobs[0].candidateLabels, std::vector<std::string>{"Standup"});
    EXPECT_TRUE(titlingJobs[1].candidateLabels.empty()) << "a session with labels gets none";
}

TEST_F(SessionLabellerTest, WithoutATitlingJobNothingIsMarked) {
    AssistantCoordinatorEnvironment untitled = environment();
    untitled.titleSession = {};
    AssistantCoordinator chat(Kind::chat, std::move(untitled));
    AssistantSessionRecord record =
        said({line(AssistantSessionLine::Kind::you, "Hello")}, AssistantMode::chat, 1);
    record.startedAt = record.endedAt = mainQueue.now();
    ASSERT_TRUE(sessions->upsert(record));
    chat.titleSessionIfNeeded(record.id);
    EXPECT_TRUE(chat.summarizingSessions.get().empty());
}

TEST_F(SessionLabellerTest, ToggledLabelsAreTidiedComparedWithoutCaseAndAtMostThree) {
    const auto meetings = make(Kind::meetings);
    showSpoken(*meetings, "Hello", {}, true);
    const Uuid id = *meetings->activeSessionID.get();
    using Labels = std::vector<std::string>;
    const struct {
        const char* label;
        Labels shown;
    } steps[] = {
        {"  Budget   review ", {"Budget review"}},
        {"BUDGET REVIEW", {}},  // the same label in another case is removed
        {"Finance", {"Finance"}},
        {"Hiring", {"Finance", "Hiring"}},
        {"Cloud", {"Finance", "Hiring", "Cloud"}},
        {"Roadmap", {"Finance", "Hiring", "Cloud"}},     // a fourth changes nothing
        {"\x01\x02\t", {"Finance", "Hiring", "Cloud"}},  // only control characters
        {"hiring", {"Finance", "Cloud"}},
    };
    for (const auto& step : steps) {
        meetings->toggleSessionLabel(step.label);
        EXPECT_EQ(meetings->sessionLabels.get(), step.shown) << step.label;
        const auto record = sessions->session(id);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->labels.value_or(Labels{}), step.shown) << step.label;
    }
}

TEST_F(SessionLabellerTest, LabelsOfAnUnsavedConversationReachTheStoreWithItsFirstSave) {
    const auto meetings = make(Kind::meetings);
    meetings->toggleSessionLabel("Customer call");
    EXPECT_EQ(meetings->sessionLabels.get(), std::vector<std::string>{"Customer call"});
    showSpoken(*meetings, "Hello", {}, true);
    const auto record = sessions->session(*meetings->activeSessionID.get());
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->labels, std::vector<std::string>{"Customer call"});
}

TEST_F(SessionLabellerTest, ReloadingTakesTheStoredLabelsOnlyWhenTheyDiffer) {
    const auto meetings = make(Kind::meetings);
    meetings->reloadSessionLabels();  // no saved session: nothing
    showSpoken(*meetings, "Hello", {}, true);
    meetings->toggleSessionLabel("Finance");
    int published = 0;
    const Subscription watch =
        meetings->sessionLabels.subscribe([&](const std::vector<std::string>&) { ++published; });

    meetings->reloadSessionLabels();
    EXPECT_EQ(published, 0) << "the same labels are not assigned again";

    sessions->setLabels({"Finance", "Hiring"}, *meetings->activeSessionID.get());
    meetings->reloadSessionLabels();
    EXPECT_EQ(meetings->sessionLabels.get(), (std::vector<std::string>{"Finance", "Hiring"}));
    EXPECT_EQ(published, 1);
}

}  // namespace
}  // namespace korvane
