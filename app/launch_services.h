#pragma once

// LaunchServices: what the app delegate starts at launch and stops at quit, as a record of
// functions. The program fills it from the subsystems' shared instances (programLaunchServices);
// tests fill it with their own functions to watch the order. Every function runs on the main
// thread; each one is called as named in AppDelegate.

#include <functional>
#include <memory>

namespace korvane::platform {
class DefaultsDomain;
class Workspace;
}  // namespace korvane::platform

namespace korvane::app {

class MenuBarController;

struct LaunchServices {
    // Ports the delegate itself uses: the program's own defaults domain (interface language)
    // and the workspace (single-instance handover).
    platform::DefaultsDomain* defaults = nullptr;
    platform::Workspace* workspace = nullptr;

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

    // Quit, in the delegate's order.
    std::function<void()> flushSessions;
    std::function<void()> stopNotificationMirror;
    // Releases the local polish model on the engine's own executor, then calls `released` there.
    std::function<void(std::function<void()> released)> unloadPolishEngine;
};

}  // namespace korvane::app
