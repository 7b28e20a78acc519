#pragma once

// makeIslandActions: the page-actions record every island page, peek, strip and card acts
// through, its handlers the island's components. The record holds `alive` (the controller's
// lifeline) weakly and answers no handler once it has expired, so a record kept by an old view
// stays harmless. Main thread only.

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

// The components the record's handlers are; all outlive every record made from them.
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

}  // namespace korvane
