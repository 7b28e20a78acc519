#include "assistant/coordinator/conversations/saved_session_opening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "assistant/testing/assistant_coordinator_sim.h"
#include "assistant/testing/assistant_panel_controller_sim.h"

namespace korvane {
namespace {

// Every place a session can open in, writing what it is asked into one journal.
struct SavedSessionOpeningTest : ::testing::Test {
    SavedSessionOpeningTest() {
        chat.onCall = [this](const std::string& call) { journal.push_back("chat " + call); };
        panel.onCall = [this](const std::string& call) { journal.push_back("panel " + call); };
        panelWindow.onShow = [this] { journal.push_back("panel window shown"); };
    }
    SavedSessionPlaces places() {
        return {.chat = chat,
                .panel = panel,
                .panelWindow = panelWindow,
                .showMeetings =
                    [this](const IslandMeetingFocus& focus) {
                        journal.push_back(focus == IslandMeetingFocus{session.id}
                                              ? "island meetings on the session"
                                              : "island meetings elsewhere");
                    },
                .showChat = [this] { journal.push_back("island chat"); }};
    }

    testing::AssistantCoordinatorSim chat, panel;
    testing::AssistantPanelControllerSim panelWindow;
    std::vector<std::string> journal;
    AssistantSessionRecord session{.id = Uuid::random()};
};

TEST_F(SavedSessionOpeningTest, EachModeOpensWhereItsSessionsLiveInItsOrder) {
    const std::string opened = "openSession " + session.id.toString();
    const struct {
        std::optional<AssistantMode> mode;
        std::vector<std::string> journal;
    } cases[] = {
        {AssistantMode::meetingNotes, {"island meetings on the session"}},
        {AssistantMode::chat, {"chat " + opened, "island chat"}},
        {AssistantMode::liveAnswers, {"panel window shown", "panel " + opened}},
        {std::nullopt, {"panel window shown", "panel " + opened}},
    };
    for (const auto& c : cases) {
        journal.clear();
        session.mode = c.mode;
        openSavedSession(session, places());
        EXPECT_EQ(journal, c.journal) << (c.mode ? rawValue(*c.mode) : "no mode");
    }
}

}  // namespace
}  // namespace korvane
