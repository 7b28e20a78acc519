#pragma once

// When the island must stay out of screen sharing: always while the user asks for it or the
// assistant listens (then the drawn-ridud windows too), and while the island shows something
// private: the meeting prompt, a meeting, mirrored app notification, reminders or reminder-receipt
// notice (dropped from the ridud or inline in the open island), or the Notifications page.
// Pure rules over the island's state; any thread.

#include "island/presentation/island_presentation.h"
#include "island/island_tab.h"

namespace korvane {

struct IslandNotice;

struct IslandSharingInputs {
    // The hideFromScreenSharing setting.
    bool hideFromScreenSharing = false;
    // The assistant runs in any mode (live answers, meeting notes, chat).
    bool assistantListening = false;
    bool meetingPromptActive = false;
    IslandPresentation presentation = IslandPresentation::hidden;
    // The notice on show and the row inside the open island; null for none.
    const IslandNotice* notice = nullptr;
    const IslandNotice* inlineNotice = nullptr;
    IslandTab tab = IslandTab::home;
};

// The island panel and every drawn-ridud window stay out of sharing.
bool shouldHideFromScreenSharing(const IslandSharingInputs& inputs);
// The island panel must be out of sharing now.
bool holdsPrivateContent(const IslandSharingInputs& inputs);
// A meeting, app notification, reminders or reminder-receipt notice.
bool isPrivateNotice(const IslandNotice& notice);

}  // namespace korvane
