#include "app/settings_window/island/reminders/island_reminders_settings_page.h"

#include <algorithm>
#include <set>

#include "app/settings_window/island/form/island_settings_paths.h"
#include "core/localized.h"
#include "settings/app_settings.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

std::vector<std::string> withListShown(std::vector<std::string> hidden, const std::string& id,
                                       bool visible) {
    std::set<std::string> ids(hidden.begin(), hidden.end());
    if (visible)
        ids.erase(id);
    else
        ids.insert(id);
    return {ids.begin(), ids.end()};
}

IslandRemindersSettingsPage::IslandRemindersSettingsPage(const IslandSettingsServices& services)
    : services_(services) {
    AppSettings& settings = services.settings;
    follow(settings.remindersListID);
    follow(settings.remindersHiddenListIDs);
    follow(settings.remindersAlertOnRidud);
    follow(settings.remindersPlaysSound);
    follow(settings.reminderShortcut);
    if (services.reminders) {
        follow(services.reminders->standing);
        follow(services.reminders->lists);
    }
}

void IslandRemindersSettingsPage::appeared() {
    if (services_.reminders)
        services_.reminders->connect();
}

void IslandRemindersSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    RemindersService* reminders = services_.reminders;
    const ReminderAccessStanding standing =
        reminders ? reminders->standing.get() : ReminderAccessStanding::notDetermined;

    form.section({}, localized("IslandRemindersSettings",
                               "Korvane keeps your reminders on this computer, one file each, in "
                               "folders that calendar programs and phones can sync."));
    const std::string access = localized("IslandRemindersSettings", "Reminders Access");
    switch (standing) {
        case ReminderAccessStanding::granted:
            form.value("access", access, localized("IslandRemindersSettings", "Allowed"));
            break;
        case ReminderAccessStanding::notDetermined:
            form.valueButton("access", access,
                             localized("IslandRemindersSettings", "Connect to Reminders"),
                             [reminders] {
                                 if (reminders)
                                     reminders->connect();
                             });
            break;
        case ReminderAccessStanding::denied:
        case ReminderAccessStanding::restricted:
            form.value("access", access,
                       localized("IslandRemindersSettings",
                                 "The reminders folder can't be read or written. Check that it "
                                 "belongs to you."),
                       true);
            break;
    }

    if (standing == ReminderAccessStanding::granted && reminders) {
        const std::vector<ReminderList>& lists = reminders->lists.get();
        form.section(localized("IslandRemindersSettings", "Lists"),
                     localized("IslandRemindersSettings",
                               "A list switched off stays in Reminders, but the Island leaves it "
                               "out: its page, its widget and the reminders it says when they're "
                               "due."));
        std::vector<std::string> names{localized("IslandRemindersSettings", "The Default List")};
        std::vector<std::optional<std::string>> ids{std::nullopt};
        for (const ReminderList& list : lists) {
            if (!list.allowsChanges)
                continue;
            names.push_back(list.displayName(lists));
            ids.push_back(list.id);
        }
        // A stored list that no writable list carries shows no choice and stays stored.
        int current = -1;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == settings.remindersListID.get())
                current = static_cast<int>(i);
        form.picker("newRemindersGoTo", localized("IslandRemindersSettings", "New Reminders Go To"),
                    names, current, [&settings, ids](int index) {
                        settings.remindersListID.set(ids[static_cast<std::size_t>(index)]);
                    });
        const auto& hidden = settings.remindersHiddenListIDs.get();
        for (const ReminderList& list : lists) {
            const bool shown = std::find(hidden.begin(), hidden.end(), list.id) == hidden.end();
            SettingsFormRow& row =
                form.toggle("list:" + list.id, list.title, list.account, shown,
                            [&settings, id = list.id](bool on) {
                                settings.remindersHiddenListIDs.set(
                                    withListShown(settings.remindersHiddenListIDs.get(), id, on));
                            });
            row.tint = hexColorText(list.color.red, list.color.green, list.color.blue);
        }
    }

    form.section(localized("IslandRemindersSettings", "When a Reminder Is Due"));
    const bool onIsland = settings.remindersAlertOnRidud.get();
    form.toggle("showOnIsland", localized("IslandRemindersSettings", "Show It on the Island"),
                localized("IslandRemindersSettings", "With Done and Snooze a click away."),
                onIsland, [&settings](bool on) { settings.remindersAlertOnRidud.set(on); });
    form.toggle(
        "playSound", localized("IslandRemindersSettings", "Play a Sound"),
        localized("IslandRemindersSettings",
                  "A short chime as the reminder drops out of the Island."),
        settings.remindersPlaysSound.get(),
        [&settings](bool on) { settings.remindersPlaysSound.set(on); }, onIsland);

    form.section(localized("IslandRemindersSettings", "Adding by Voice"),
                 localized("IslandRemindersSettings",
                           "Press the key, say what to remember and when, and press it again — "
                           "or hold it while you speak. It works in every language Korvane "
                           "speaks, and the Island shows what it understood, with Undo."));
    // The shortcut is shown here and changed on the Shortcut pane, which Change… opens at its top.
    const auto& shortcut = settings.reminderShortcut.get();
    form.valueButton("addReminder", localized("IslandRemindersSettings", "Add a Reminder"),
                     localized("IslandRemindersSettings", "Change…"),
                     [open = services_.openPane] {
                         if (open)
                             open(SettingsPane::shortcut);
                     })
        .text = shortcut ? shortcut->text() : localized("IslandRemindersSettings", "Off");
    static const char* const kPhrases[] = {
        localizable("IslandRemindersSettings", "Call Mia tomorrow at 5"),
        localizable("IslandRemindersSettings", "In 20 minutes take the laundry out"),
        localizable("IslandRemindersSettings", "Every Monday at 9 send the report"),
        localizable("IslandRemindersSettings", "Pay the rent on Friday"),
    };
    std::vector<std::string> phrases;
    for (const char* phrase : kPhrases)
        phrases.push_back(localized("IslandRemindersSettings", phrase));
    form.labels("phrases", "quote.opening", std::move(phrases));
}

}  // namespace korvane
