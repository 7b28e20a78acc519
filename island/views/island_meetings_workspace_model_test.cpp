// The Meetings page's model builds its content again on every change of what it shows and at
// every whole minute while it exists, and leaves no timer behind once the window drops it.

#include "island/views/island_meetings_workspace_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <memory>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "assistant/testing/capture_fixture.h"
#include "meetings/island_meetings_navigation.h"
#include "meetings/island_meetings_workspace.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Placement = IslandMeetingsWindowController::Placement;

class IslandMeetingsWorkspaceModelTest : public testing::CaptureFixture {
protected:
    IslandMeetingsWorkspaceModelTest() {
        ui::testing::testApplication();
        coordinator = make(Kind::meetings);
    }

    std::unique_ptr<IslandMeetingsWorkspaceModel> page(Placement placement) {
        return std::make_unique<IslandMeetingsWorkspaceModel>(
            IslandMeetingsWorkspace{placement,
                                    navigation,
                                    calendar,
                                    *sessions,
                                    glance,
                                    settings,
                                    *coordinator,
                                    {},
                                    [this] { ++closes; }},
            nullptr, mainQueue);
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
    IslandMeetingsNavigation navigation;
    testing::IslandAssistantGlanceSim glance;
    int closes = 0;
};

TEST_F(IslandMeetingsWorkspaceModelTest, EveryChangeOfWhatThePageShowsBuildsItAgain) {
    const auto model = page(Placement::island);
    QSignalSpy rebuilt(model.get(), &IslandMeetingsWorkspaceModel::contentChanged);
    navigation.showsHistory.set(true);
    navigation.recordingIndex.set(2);
    calendar.generation.set(calendar.generation.get() + 1);
    glance.writingUp.set(Uuid::random());
    settings.calendarEnabled.set(!settings.calendarEnabled.get());
    AssistantSessionRecord record;
    record.id = Uuid::random();
    record.mode = AssistantMode::meetingNotes;
    sessions->upsert(record);
    EXPECT_GE(rebuilt.count(), 6);
    EXPECT_EQ(model->revision(), rebuilt.count());
}

TEST_F(IslandMeetingsWorkspaceModelTest, ThePageMovesOnAtEveryWholeMinuteOnlyWhileItIsOpen) {
    const std::size_t timersBefore = mainQueue.pendingTimerCount();
    auto model = page(Placement::standalone);
    EXPECT_EQ(mainQueue.pendingTimerCount(), timersBefore + 1);
    const WallTime opened = model->now();
    const auto untilMinute = std::chrono::floor<std::chrono::minutes>(opened) + 1min - opened;
    mainQueue.advanceBy(std::chrono::duration_cast<Duration>(untilMinute));
    EXPECT_EQ(model->revision(), 1);
    EXPECT_EQ(model->now(), std::chrono::floor<std::chrono::minutes>(model->now()));
    mainQueue.advanceBy(2min);
    EXPECT_EQ(model->revision(), 3);

    model.reset();
    EXPECT_EQ(mainQueue.pendingTimerCount(), timersBefore) << "a closed page wakes nothing";
}

TEST_F(IslandMeetingsWorkspaceModelTest, OnlyTheStandalonePageHasAWindowToClose) {
    const auto island = page(Placement::island);
    const auto standalone = page(Placement::standalone);
    EXPECT_FALSE(island->standalone());
    EXPECT_TRUE(standalone->standalone());
    standalone->close();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace korvane
