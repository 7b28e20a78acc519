#include "app/settings_window/island/live_activities/island_live_activities_settings_page.h"

#include "app/settings_window/island/form/settings_permission_rows.h"
#include "core/localized.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {}

IslandLiveActivitiesSettingsPage::IslandLiveActivitiesSettingsPage(
    const IslandSettingsServices& services)
    : services_(services) {
    AppSettings& settings = services.settings;
    follow(settings.islandDictationEnabled);
    follow(settings.islandMeetingSoonEnabled);
    follow(settings.islandMeetingPromptsEnabled);
    follow(settings.islandAssistantEnabled);
    follow(settings.islandMediaKeysEnabled);
    follow(services.shortcutReady);
}

void IslandLiveActivitiesSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    form.section(localized("IslandLiveActivitiesSettings", "Dictation"),
                 localized("IslandLiveActivitiesSettings",
                           "Dictate is the first of the Island's tools — hold it for Quick "
                           "Controls. The AI Assistant is in the top row, after Chat and "
                           "Meetings."));
    form.toggle("dictation",
                localized("IslandLiveActivitiesSettings", "Show Dictation on the Island"),
                localized("IslandLiveActivitiesSettings",
                          "While you dictate, the Island shows that Korvane is listening — in the "
                          "color of what you're doing — then working, then done. Point at it to "
                          "stop or cancel. Without an Island or pill to show it on, the floating "
                          "indicator is used."),
                settings.islandDictationEnabled.get(),
                [&settings](bool on) { settings.islandDictationEnabled.set(on); });

    form.section(
        localized("IslandLiveActivitiesSettings", "Meetings and AI Assistant"),
        localized("IslandLiveActivitiesSettings",
                  "The Meetings page, beside Chat, is where Meeting Notes lives: the day's "
                  "meetings and every one before, with their notes, transcripts and setup. What "
                  "it shows never appears in a screen share, and while the Island asks about a "
                  "meeting or anything is being recorded, it keeps out of screen shares and "
                  "recordings too, even when you've let them see Korvane."));
    form.toggle("meetingSoon",
                localized("IslandLiveActivitiesSettings", "Count Down to the Next Meeting"),
                localized("IslandLiveActivitiesSettings",
                          "For the last five minutes before a meeting, the Island counts down to "
                          "it. Point at it to join the call or record it."),
                settings.islandMeetingSoonEnabled.get(),
                [&settings](bool on) { settings.islandMeetingSoonEnabled.set(on); });
    form.toggle("meetingPrompts",
                localized("IslandLiveActivitiesSettings", "Ask About Meetings on the Island"),
                localized("IslandLiveActivitiesSettings",
                          "Whether to record a meeting as it starts, and whether to stop once it "
                          "has ended, is asked out of the Island — with the call's Join button — "
                          "and the Island says when the notes are ready. Off, the questions use a "
                          "window of their own and the notification list says the rest."),
                settings.islandMeetingPromptsEnabled.get(),
                [&settings](bool on) { settings.islandMeetingPromptsEnabled.set(on); });
    form.toggle("assistant",
                localized("IslandLiveActivitiesSettings", "Show the AI Assistant on the Island"),
                localized("IslandLiveActivitiesSettings",
                          "While the assistant listens, the Island shows it and for how long. "
                          "Point at it to mute your side, open the assistant or stop."),
                settings.islandAssistantEnabled.get(),
                [&settings](bool on) { settings.islandAssistantEnabled.set(on); });

    form.section(localized("IslandLiveActivitiesSettings", "Volume and Brightness"),
                 localized("IslandLiveActivitiesSettings",
                           "Brightness changes the display the pointer is on — the built-in one, "
                           "other monitors over their cable where they allow it, and any other "
                           "by dimming it. The keyboard backlight keeps the desktop's own "
                           "pop-up."));
    form.toggle(
        "mediaKeys",
        localized("IslandLiveActivitiesSettings", "Show Volume and Brightness on the Island"),
        localized("IslandLiveActivitiesSettings",
                  "The volume and brightness keys show their level in the Island instead "
                  "of the desktop's pop-up. Alt+Shift with a key moves a quarter step."),
        settings.islandMediaKeysEnabled.get(),
        [&settings](bool on) { settings.islandMediaKeysEnabled.set(on); });
    if (settings.islandMediaKeysEnabled.get() && !services_.shortcutReady.get())
        keyGrabPermissionRow(form, "accessibility", services_.startShortcuts);
}

}  // namespace korvane
