// The program's Meetings window on a private X server: the page the island makes shows in a
// window of its own or over the island's panel, and Escape typed into it closes it (the island
// hears of it only for its own placement); the window closing from its own Escape is destroyed
// after its key handling is over.

#include "app/windows/island/program_meetings_window.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <optional>
#include <vector>

#include <X11/keysym.h>

#include "app/root/sim_program_platform.h"
#include "app/view_registry/view_loader.h"
#include "assistant/coordinator/coordinator_island_assistant_glance.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "meetings/page/island_meetings_navigation.h"
#include "meetings/page/island_meetings_workspace.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/linux/windows/meetings_panel_qt.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane::app {
namespace {

using Placement = IslandMeetingsWindowController::Placement;

// The application on a private X server, made before anything of Qt the test holds.
struct MeetingsWindowDesktop {
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
};

class ProgramMeetingsWindowTest : public MeetingsWindowDesktop,
                                  public korvane::testing::AssistantCoordinatorFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(problem.empty()) << problem;
        configureQmlEngine(engine);
        meetings = make(AssistantCoordinatorKind::meetings);
        glance.emplace(*meetings, *meetings, mainQueue);
        window.emplace(programMeetingsWindowEnvironment(
            simPlatform.ports(), engine,
            [this]() -> QWindow* { return island ? &island->windowForTest() : nullptr; }));
        window->onFinish = [this](IslandMeetingsFinish how) { finishes.push_back(how); };
    }
    void TearDown() override {
        window.reset();
        simPlatform.mainQueue.runPending();
        island.reset();
    }

    IslandMeetingsWindowController::WorkspaceMaker page() {
        return [this](Placement placement) {
            return IslandMeetingsWorkspace{placement, navigation, calendar,
                                           *sessions, *glance,    settings,
                                           *meetings, {},         [this] {
                                               window->dismiss(); }};
        };
    }

    QQuickWindow& shownWindow() {
        auto* panel = dynamic_cast<platform::MeetingsPanelQt*>(window->panel());
        EXPECT_NE(panel, nullptr);
        return panel->windowForTest();
    }

    static void typeEscape() {
        platform::testing::X11TestInput input(platform::testing::processDisplay().name(),
                                              platform::testing::X11TestInput::Source::program);
        input.tap(XK_Escape);
    }

    SimProgramPlatform simPlatform;
    QQmlEngine engine;
    std::unique_ptr<AssistantCoordinator> meetings;
    std::optional<CoordinatorIslandAssistantGlance> glance;
    IslandMeetingsNavigation navigation;
    std::optional<platform::IslandPanelWindowQt> island;
    std::optional<IslandMeetingsWindow> window;
    std::vector<IslandMeetingsFinish> finishes;
};

TEST_F(ProgramMeetingsWindowTest, StandaloneShowsThePageAndEscapeClosesIt) {
    window->showStandalone(page());
    ASSERT_EQ(window->placement, Placement::standalone);
    QQuickWindow& shown = shownWindow();
    EXPECT_EQ(shown.transientParent(), nullptr);
    ASSERT_EQ(shown.contentItem()->childItems().size(), 1) << "the Meetings page";
    EXPECT_EQ(shown.contentItem()->childItems().front()->size(), QSizeF(812, 446));
    ASSERT_TRUE(platform::testing::processEventsUntil([&] { return window->isKey(); }));

    typeEscape();
    ASSERT_TRUE(platform::testing::processEventsUntil([&] { return !window->placement; }));
    EXPECT_TRUE(finishes.empty());
    simPlatform.mainQueue.runPending();
}

TEST_F(ProgramMeetingsWindowTest, OverTheIslandEscapeClosesThePageAndTellsTheIsland) {
    window->showInIsland(page(), Rect{120, 200, 500, 200}, true, 0, true);
    EXPECT_EQ(window->placement, std::nullopt) << "no island panel, no window";

    island.emplace(Rect{100, 180, 540, 260}, nullptr);
    island->orderFront();
    window->showInIsland(page(), Rect{120, 200, 500, 200}, true, 0, true);
    ASSERT_EQ(window->placement, Placement::island);
    EXPECT_EQ(shownWindow().transientParent(), &island->windowForTest());
    ASSERT_TRUE(platform::testing::processEventsUntil([&] { return window->isKey(); }));

    typeEscape();
    ASSERT_TRUE(platform::testing::processEventsUntil([&] { return !window->placement; }));
    EXPECT_EQ(finishes, std::vector{IslandMeetingsFinish::dismissed});
    simPlatform.mainQueue.runPending();
}

}  // namespace
}  // namespace korvane::app
