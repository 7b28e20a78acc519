#pragma once

// IslandAssistantRequests: what the island's dictation, assistant and microphone controls ask:
// a dictation action, an assistant action (open, listen and stop do nothing without a mode) and
// a microphone action. IslandAssistantActions carries them out; the views reach it through
// IslandActions::assistant(). Main thread only.

#include "island/actions/island_page_actions.h"

namespace korvane {

class IslandAssistantRequests {
public:
    virtual ~IslandAssistantRequests() = default;

    virtual void dictation(IslandDictationAction action) = 0;
    virtual void assistant(const IslandAssistantAction& action) = 0;
    virtual void microphone(const IslandMicrophoneAction& action) = 0;
};

}  // namespace korvane
