#pragma once

// LaunchServices: what the app delegate starts at launch and stops at quit, as a record of
// functions; the ports it runs over come apart, from the program's platform (PlatformPorts). The
// program fills it from the subsystems' shared instances (programLaunchServices); tests fill it
// with their own functions to watch the order. Every function runs on the main thread; each one
// is called as named in AppDelegate.

#include <functional>
#include <memory>

namespace korvane::app {

class MenuBarController;

struct LaunchServices {
    // Launch, in the delegate's order.
    std::function<void()> makeAccessory;
    std::function<void()> startDictation;
    std::function<std::unique_ptr<MenuBarController>(std::function<void()> quit)> makeMenuBar;
    std::function<void()> startIsland;
    std::function<void()> startUpdater;
    std::function<void()> startWeeklyReport;
    std::function<void()> startMeetingNudge;
    std::function<void()> startMeetingStop;
    std::function<void()> startSessionRetention;
    std::function<void()> refreshConnectorDiscovery;
    std::function<bool()> showOnboardingAtStartup;
    std::function<void()> showOnboarding;
    // Once the handover has left this copy the session's only one: takes again every global
    // shortcut and key grab that an older copy held while this one launched.
    std::function<void()> claimGlobalKeysAgain;

    // Quit, in the delegate's order.
    std::function<void()> flushSessions;
    // Writes a vocabulary change still waiting for its delayed save.
    std::function<void()> flushVocabulary;
    std::function<void()> stopNotificationMirror;
    // Puts back the user's clipboard that a paste of dictated text is still waiting to restore.
    std::function<void()> restoreClipboard;
    // Releases the local polish model on the engine's own executor, then calls `released` there.
    std::function<void(std::function<void()> released)> unloadPolishEngine;
    // Gives back every global shortcut and key grab before this copy lets go of the session's
    // name, which a newer copy waits for to take them.
    std::function<void()> releaseGlobalKeys;
};

}  // namespace korvane::app
