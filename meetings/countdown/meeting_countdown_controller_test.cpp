#include "meetings/countdown/meeting_countdown_controller.h"

#include <gtest/gtest.h>

#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "meetings/testing/meeting_soon_service_sim.h"

namespace korvane {
namespace {

TEST(MeetingCountdownControllerTest, PromptGoesToTheSurfaceWhenItTakesItElseToTheOwnWindow) {
    struct Case {
        const char* name;
        bool hasSurface;
        bool takesPrompt;
        bool onSurface;
        bool expectOnSurface;
    };
    const Case cases[] = {
        {"surface takes it", true, true, true, true},
        {"surface refuses", true, false, true, false},
        {"no surface", false, true, true, false},
        {"own window asked for", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::MeetingCountdownSurfaceSim island;
        island.takesPrompt = c.takesPrompt;
        testing::MeetingCountdownControllerSim countdown;
        if (c.hasSurface) countdown.surface = &island;

        countdown.show(c.onSurface);
        EXPECT_EQ(countdown.isOnSurface, c.expectOnSurface);
        EXPECT_EQ(countdown.ownWindowShown, !c.expectOnSurface);

        countdown.dismiss();
        EXPECT_FALSE(countdown.isOnSurface);
        EXPECT_FALSE(island.carriesPrompt);
        EXPECT_EQ(island.promptEnds, c.expectOnSurface ? 1 : 0)
            << "only a prompt on the island is ended there";
    }
}

TEST(MeetingSoonServiceTest, SimClearsTheMeetingWhenDismissedOrSwitchedOff) {
    testing::MeetingSoonServiceSim soon;
    CalendarEvent meeting;
    meeting.seriesID = "standup";
    soon.setEnabled(true);
    soon.event.set(meeting);
    soon.dismissCurrent();
    EXPECT_EQ(soon.event.get(), std::nullopt);

    soon.event.set(meeting);
    soon.setEnabled(false);
    EXPECT_EQ(soon.event.get(), std::nullopt);
    EXPECT_EQ(soon.dismissals, 1);
}

}  // namespace
}  // namespace korvane
