#pragma once

// makeIslandActions: fills the page-actions record every island page, peek, strip and card acts
// through, pointing each callback at the island component that carries it out. Every callback
// holds `alive` weakly (the controller's lifeline) and does nothing once it has expired, so a
// record kept by an old view stays harmless. Shared callbacks are one and the same: the drag pair
// of clips, downloads, screenshots and recordings; the folder and files-privacy links of
// downloads and wallpapers; the settings link of the record and of downloads.
// Main thread only.

#include <memory>

#include "island/actions/island_actions.h"

namespace korvane {

class IslandAssistantActions;
class IslandCaptureActions;
class IslandClipActions;
class IslandDisplayActions;
class IslandDownloadActions;
class IslandDragOut;
class IslandMeetingActions;
class IslandNoticeQueue;
class IslandReminderNotices;
class IslandRemindersPageActions;
class IslandSettingsLinks;
class IslandStripActions;
class IslandToolActions;
class IslandWallpaperCommands;

// The components the record's callbacks reach; all outlive every record made from them.
struct IslandActionSources {
    IslandSettingsLinks& links;
    IslandToolActions& tools;
    IslandClipActions& clips;
    IslandDownloadActions& downloads;
    IslandWallpaperCommands& wallpapers;
    IslandDragOut& dragOut;
    IslandStripActions& strip;
    IslandRemindersPageActions& remindersPage;
    IslandReminderNotices& reminderNotices;
    IslandNoticeQueue& notices;

    IslandDisplayActions& displays;
    // Screenshots, recordings and the colour card.
    IslandCaptureActions& captures;
    // Dictation, assistant and microphone.
    IslandAssistantActions& assistant;
    IslandMeetingActions& meetings;
};

IslandActions makeIslandActions(const IslandActionSources& sources, std::weak_ptr<void> alive);
// The reminders group alone, as the record holds it.
IslandRemindersActions makeIslandRemindersActions(const IslandActionSources& sources,
                                                  std::weak_ptr<void> alive);

}  // namespace korvane
