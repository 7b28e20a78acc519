#pragma once

// RemindersServiceHarness: the reminders service as the program builds it, over the store sim,
// the real mapping (ReminderAccess), the alert memory in an in-memory defaults store, and sims of
// the desktop's events, clock changes and sounds, on a manual main queue whose virtual time
// starts on Wednesday 10 June 2026, 10:00 in Berlin. Access is granted and one list, "home",
// exists unless a test says otherwise. Test code only.

#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/audio/named_sounds_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/reminder_store_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "platform/sim/system/wall_clock_changes_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/reminders/reminders_service.h"
#include "tools/reminders/store/reminder_access.h"
#include "tools/reminders/store/reminder_alert_memory.h"
#include "tools/reminders/testing/reminder_test_calendar.h"

namespace korvane::testing {

struct RemindersServiceHarness {
    explicit RemindersServiceHarness(WallTime start = localTime(2026, 6, 10, 10, 0))
        : queue(start) {
        store.setAuthorization(platform::ReminderStoreAuthorization::fullAccess);
        store.listEntries = {{"home", "Home", std::nullopt, std::nullopt, true}};
        service = std::make_unique<RemindersService>(environment());
    }

    RemindersServiceEnvironment environment() {
        return {.mainQueue = queue,
                .store = access,
                .memory = memory,
                .settings = settings,
                .calendar = [] { return berlinCalendar(); },
                .systemEvents = &events,
                .clockChanges = &clockChanges,
                .sounds = &sounds};
    }

    // A reminder put straight into the store, with an id of its own; returns that id.
    std::string stored(platform::ReminderStoreItem item) {
        if (item.listID.empty())
            item.listID = "home";
        item.id = item.listID + "/held-" + std::to_string(++storedCount) + ".ics";
        store.items.push_back(item);
        return item.id;
    }
    // A timed reminder due (and alerting) at `due`.
    std::string storedDueAt(WallTime due, std::string title = "Call Ann",
                            std::string list = "home") {
        const ReminderCalendar calendar = berlinCalendar();
        const auto fields = calendar.fields(due);
        return stored({.listID = std::move(list),
                       .title = std::move(title),
                       .due = platform::ReminderStoreDate{.year = fields.year,
                                                          .month = fields.month,
                                                          .day = fields.day,
                                                          .hour = fields.hour,
                                                          .minute = fields.minute,
                                                          .second = fields.second,
                                                          .timeZone = "Europe/Berlin"}});
    }

    // Loads at once and lets every answer arrive.
    void load() {
        service->load();
        queue.runPending();
    }
    std::vector<std::string> idsOf(const std::vector<ReminderItem>& items) const {
        std::vector<std::string> ids;
        for (const auto& item : items)
            ids.push_back(item.id);
        return ids;
    }

    SettingsHarness settingsHarness;
    AppSettings& settings = settingsHarness.load();
    ManualScheduler queue;
    platform::ReminderStoreSim store;
    ReminderAccess access{store, [this] { return queue.now(); }, [] { return berlinCalendar(); }};
    DefaultsReminderAlertMemory memory{settingsHarness.store.standard()};
    platform::SystemEventsSim events;
    platform::WallClockChangesSim clockChanges;
    platform::NamedSoundsSim sounds;
    std::unique_ptr<RemindersService> service;
    int storedCount = 0;
};

}  // namespace korvane::testing
