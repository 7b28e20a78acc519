#pragma once

// ProgramIslandServices: the island's services in the program: the desktop ones where their
// desktop side is built, the product forms that answer "not available" where it is not. They sit
// by value in a set of their own (app/root/internal/program_island_service_set.h), which only this
// header's source includes, so that the root's files do not compile the headers of every service,
// adapter and panel. The services with a shared instance of their own (settings, the dictation
// indicator, the app notifications, the saved sessions and the assistant's side) are passed in.
// Made once at start-up, over the installed platform ports, and kept as long as the island
// controller. Main thread.

#include <functional>
#include <memory>

#include "island/island_services.h"
#include "island/meetings/session/island_meeting_speech_languages.h"

class QQmlEngine;
class QWindow;

namespace korvane {
class DesktopCameraMirrorController;
class ScreenshotShelfService;
struct IslandSettingsServices;
namespace platform {
struct PlatformPorts;
}
}  // namespace korvane

namespace korvane::app {

struct ProgramIslandServiceSet;

class ProgramIslandServices {
public:
    // `windows` draws the screen-cleaning panels, the meeting countdown's panel and the Meetings
    // window; `islandWindow` is the island panel's window now (none while there is none);
    // `speechLanguages` loads the languages the Meetings window's session panel offers.
    ProgramIslandServices(const platform::PlatformPorts& ports, QQmlEngine& windows,
                          std::function<QWindow*()> islandWindow,
                          LoadSpeechLanguages speechLanguages);
    ~ProgramIslandServices();
    ProgramIslandServices(const ProgramIslandServices&) = delete;
    ProgramIslandServices& operator=(const ProgramIslandServices&) = delete;

    // Runs the screenshot and recording work still queued in the background (thumbnails, text)
    // while the main queue its answers are posted to is still there: the composition root calls
    // it once the event loop has ended, since the services themselves live until the process
    // exits.
    void finishBackgroundWork();

    IslandServices services(AppSettings& settings, DictationIndicator& dictation,
                            AppNotificationService& notifications, AssistantSessionStore& sessions,
                            RemindersService& reminders, const IslandAssistantSide& assistantSide);

    // What the root hands on besides the island: the screenshot tool to the markup windows, the
    // downloads to the settings window, the meeting countdown to the meeting services.
    ScreenshotShelfService& screenshot();
    DownloadsService& downloads();
    MeetingCountdownController& meetingCountdown();
    DesktopCameraMirrorController& cameraMirror();
    // Whether a page of the island holds the keyboard now: the calculator, the emoji or apps
    // picker, or the timer's dial.
    bool aPageHoldsTheKeyboard() const;
    // Hands the island pane of the settings window the tools it shows: the launcher, the
    // clipboard history, the wallpapers, the screenshots, the colour picker, the camera mirror,
    // the music and the desktop's applications.
    void lendToIslandSettings(IslandSettingsServices& services);

private:
    std::unique_ptr<ProgramIslandServiceSet> set_;
};

}  // namespace korvane::app
