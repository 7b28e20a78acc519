#pragma once

// The island's meeting alerts over a real notice queue, an in-memory island and the countdown
// sim (whose screen availability stands for lock, sleep and the console). Test code only.

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/assistant_coordinator_sim.h"
#include "assistant/testing/temporary_session_store.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/meetings/island_meeting_alerts.h"
#include "island/notices/island_notice_queue.h"
#include "island/testing/island_meeting_stage_fake.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::testing {

struct IslandMeetingHarness {
    IslandMeetingHarness() { stage.queue = &queue; }

    SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    IslandMeetingStageFake stage{model};
    MeetingCountdownControllerSim countdown;
    AssistantCoordinatorSim coordinator;
    TemporarySessionStore sessionStore{scheduler};
    AssistantSessionStore& sessions = sessionStore.store;
    IslandNoticeQueue queue{stage, settings, scheduler, {}};
    IslandMeetingAlerts alerts{queue,     stage,       model,    settings,
                               countdown, coordinator, sessions, scheduler};
};

}  // namespace korvane::testing
