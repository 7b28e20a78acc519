#pragma once

// IslandMeetingSessionInputs: what the views of the meeting session panel work with: the
// meetings coordinator, the settings, the desktop's displays, the clipboard with the timers of
// its copy buttons, and the screenshot viewer. The referenced objects outlive every view model made
// over them. Main thread.

#include <functional>

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class Scheduler;
struct AssistantScreenshot;

namespace platform {
class Pasteboard;
class Screens;
}  // namespace platform

struct IslandMeetingSessionInputs {
    // The meetings instance, whose shown mode is meeting notes.
    AssistantCoordinator& coordinator;
    AppSettings& settings;
    // The displays a screen capture chooses from; without them a screen capture finds no display.
    platform::Screens* screens = nullptr;
    // Where the copy actions put their text; without it nothing is copied.
    platform::Pasteboard* pasteboard = nullptr;
    // The timers the copy buttons' copied state ends on; without them it stays once shown.
    Scheduler* copiedTimers = nullptr;
    // Opens a picture of the conversation full size; without it a thumbnail opens nothing.
    std::function<void(const AssistantScreenshot&)> showScreenshot{};
};

}  // namespace korvane
