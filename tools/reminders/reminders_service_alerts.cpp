// The reminders service's due check: reminders that came due within the hour are announced on
// the island once (with the alert sound when on time and the user wants it), older ones are
// remembered without a word, and the wake-up is armed for the next alert moment.

#include <algorithm>

#include "core/logger.h"
#include "platform/audio/named_sounds.h"
#include "settings/tools/tool_settings.h"
#include "tools/reminders/due_alert_selection.h"
#include "tools/reminders/reminders_service.h"
#include "tools/reminders/store/reminder_alert_memory.h"

namespace korvane {
namespace {

const Logger& dueLogger() {
    static const Logger logger("app.korvane", "Reminders");
    return logger;
}

bool sameAlertDate(const ReminderItem& a, const ReminderItem& b) {
    return a.alertDate() == b.alertDate();
}

}  // namespace

void RemindersService::checkDueReminders() {
    const WallTime moment = now();
    const std::vector<ReminderItem> visible = visibleReminders();

    // The reminders being announced, as the store now has them; one completed, deleted, hidden
    // or moved elsewhere in time drops out.
    std::vector<ReminderItem> refreshed;
    for (const ReminderItem& announced : alerting.get()) {
        const auto fresh = std::find_if(visible.begin(), visible.end(), [&](const auto& item) {
            return item.id == announced.id && sameAlertDate(item, announced);
        });
        if (fresh != visible.end())
            refreshed.push_back(*fresh);
    }
    alerting.set(refreshed);

    const DueAlertSelection selection = selectDueAlerts(visible, env_.memory.said(), moment);
    std::set<std::string> said = env_.memory.said();
    for (const auto* group : {&selection.recent, &selection.stale})
        for (const ReminderItem& item : *group)
            said.insert(*item.alertKey());
    // Keys of reminders gone or moved drop out, hidden lists' ones stay; only reminders a load
    // with access gave tell which are gone, so before one (or without access) none is dropped.
    env_.memory.setSaid(hasLoaded.get() ? liveAlertKeys(said, reminders.get()) : said);

    if (!selection.recent.empty() && env_.settings.remindersAlertOnRidud.get()) {
        std::vector<ReminderItem> added;
        for (const ReminderItem& item : selection.recent) {
            const bool held = std::any_of(refreshed.begin(), refreshed.end(),
                                          [&](const auto& one) { return one.id == item.id; });
            if (!held)
                added.push_back(item);
        }
        std::vector<ReminderItem> announced = refreshed;
        announced.insert(announced.end(), added.begin(), added.end());
        std::stable_sort(announced.begin(), announced.end(),
                         [&](const ReminderItem& a, const ReminderItem& b) {
                             return alertOrder(a, b, moment);
                         });
        alerting.set(std::move(announced));
        const bool shown = onDue ? onDue(selection.chime) : false;
        // Playing again starts the sound from its start.
        if (selection.chime && shown && env_.settings.remindersPlaysSound.get() && env_.sounds)
            env_.sounds->play("Ping");
        dueLogger().info("Reminders due: {} on time: {} shown: {}", added.size(), selection.chime,
                         shown);
    }
    scheduleNextDueCheck();
}

void RemindersService::scheduleNextDueCheck() {
    std::weak_ptr<bool> alive = alive_;
    deadline_.schedule(nextAlertDate(visibleReminders(), now()), [this, alive] {
        if (alive.lock())
            checkDueReminders();
    });
}

}  // namespace korvane
