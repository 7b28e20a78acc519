#pragma once

// What the chat page reads and drives besides the ask bar: the chat instance of the assistant
// coordinator, the settings, the session store, the clipboard the answers' copy buttons write to,
// the main queue's timers and the desktop's reduce-motion setting. All outlive the page. Main
// thread.

#include <functional>

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class AssistantSessionStore;
class Scheduler;
namespace platform {
class Pasteboard;
}

struct IslandChatPageSources {
    AssistantCoordinator& chat;
    AppSettings& settings;
    AssistantSessionStore& sessions;
    platform::Pasteboard& pasteboard;
    Scheduler& timers;
    // Read at each scroll; empty: motion is never reduced.
    std::function<bool()> reduceMotion;
};

}  // namespace korvane
