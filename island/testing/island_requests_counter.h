#pragma once

// IslandRequestsCounter: every request the island's views can make, counted and nothing more: one
// object answering all the record's handlers, and record() the actions record over it, standing
// for a live controller. The views check hands it to the previewed island views, to see that a
// press reached the island. Test code only; main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "island/actions/island_actions.h"
#include "island/actions/assistant/island_assistant_requests.h"
#include "island/actions/clipboard/island_clip_requests.h"
#include "island/actions/displays/island_display_requests.h"
#include "island/actions/downloads/island_download_requests.h"
#include "island/actions/drag/island_drag_requests.h"
#include "island/actions/settings/island_settings_requests.h"
#include "island/actions/wallpaper/island_wallpaper_requests.h"
#include "island/capture/island_capture_requests.h"
#include "island/meetings/island_meeting_requests.h"
#include "island/notices/island_notice_requests.h"
#include "island/notices/reminders/island_reminder_answer_requests.h"
#include "island/pages/island_reminders_page_requests.h"
#include "island/strip/island_strip_requests.h"
#include "island/tools/island_tool_requests.h"

namespace korvane::testing {

class IslandRequestsCounter final : public IslandSettingsRequests,
                                    public IslandToolRequests,
                                    public IslandStripRequests,
                                    public IslandClipRequests,
                                    public IslandDownloadRequests,
                                    public IslandDisplayRequests,
                                    public IslandWallpaperRequests,
                                    public IslandCaptureRequests,
                                    public IslandDragRequests,
                                    public IslandAssistantRequests,
                                    public IslandMeetingRequests,
                                    public IslandRemindersPageRequests,
                                    public IslandReminderAnswerRequests,
                                    public IslandNoticeRequests {
public:
    // Requests made so far.
    int count() const { return count_; }

    IslandActions record() const {
        auto* self = const_cast<IslandRequestsCounter*>(this);
        return IslandActions{
            .handlers = {.settings = self,
                         .tools = self,
                         .strip = self,
                         .clips = self,
                         .downloads = self,
                         .displays = self,
                         .wallpaper = self,
                         .captures = self,
                         .drag = self,
                         .assistant = self,
                         .meetings = self,
                         .remindersPage = self,
                         .reminderAnswers = self,
                         .notices = self},
            .alive = alive_};
    }

    // Settings.
    void openSettings() override { ++count_; }
    void openSettingsAt(const SettingsDestination&) override { ++count_; }
    void openFilesPrivacy() override { ++count_; }
    void openDisplaySettings() override { ++count_; }
    void openWallpaperSettings() override { ++count_; }
    void openScreenshotPrivacy() override { ++count_; }
    void openRecordingPrivacy() override { ++count_; }
    void openRecordingFolderSettings() override { ++count_; }
    void openRemindersPrivacy() override { ++count_; }
    void openRemindersApp() override { ++count_; }
    bool hasRemindersApp() const override { return true; }
    void openLocationPrivacy() override { ++count_; }
    void openWebAddress(const std::string&) override { ++count_; }
    // Tools.
    void press(IslandTool) override { ++count_; }
    void keepAwake(KeepAwakeDuration) override { ++count_; }
    void stayActive(bool) override { ++count_; }
    void keyboardLock(KeyboardLockDuration) override { ++count_; }
    void cleanScreen() override { ++count_; }
    void focus(FocusMode) override { ++count_; }
    void resetStopwatch() override { ++count_; }
    void startTimer(double) override { ++count_; }
    void answerTimer(const IslandTimerAnswer&) override { ++count_; }
    void showTimerPage() override { ++count_; }
    void pickColor() override { ++count_; }
    // The strip.
    void stripClicked() override { ++count_; }
    void stripHovered() override { ++count_; }
    void expandIsland() override { ++count_; }
    void appsDragging(bool) override { ++count_; }
    void moveIsland() override { ++count_; }
    // Clips.
    void use(const Uuid&, ClipUse) override { ++count_; }
    void copyText(const Uuid&) override { ++count_; }
    void open(const Uuid&) override { ++count_; }
    // Downloads.
    void open(const DownloadItem&, bool) override { ++count_; }
    void reveal(const DownloadItem&) override { ++count_; }
    void copy(const DownloadItem&) override { ++count_; }
    void copyLink(const DownloadItem&) override { ++count_; }
    void trash(const DownloadItem&) override { ++count_; }
    void openFolder(const std::string&) override { ++count_; }
    // Clips and downloads both.
    void dragUnavailable() override { ++count_; }
    // Displays.
    void setBrightness(std::uint32_t, double) override { ++count_; }
    void turnOff(std::uint32_t) override { ++count_; }
    void turnOn(std::uint32_t) override { ++count_; }
    void keepOff(std::uint32_t) override { ++count_; }
    void sleepDisplays() override { ++count_; }
    void setNightShift(bool) override { ++count_; }
    void setTrueTone(bool) override { ++count_; }
    // Wallpaper.
    void use(const WallpaperItem&, const WallpaperTarget&) override { ++count_; }
    void shuffle(const WallpaperCollection&, const WallpaperTarget&) override { ++count_; }
    void undo() override { ++count_; }
    void setPlacement(WallpaperPlacement, const WallpaperTarget&) override { ++count_; }
    void add() override { ++count_; }
    void removeFolder(const std::string&) override { ++count_; }
    // Captures.
    void capture(ScreenshotMode, std::optional<ScreenshotDelay>) override { ++count_; }
    void useScreenshot(const Uuid&, ScreenshotUse) override { ++count_; }
    void dismissScreenshot() override { ++count_; }
    void showScreenshotsPage() override { ++count_; }
    void startRecording(ScreenRecordingMode) override { ++count_; }
    void stopRecording() override { ++count_; }
    void togglePause() override { ++count_; }
    void discardRecording() override { ++count_; }
    void useRecording(const std::string&, IslandRecordingUse) override { ++count_; }
    void dismissRecording() override { ++count_; }
    void showRecordingFolder(const std::filesystem::path&) override { ++count_; }
    void dismissColor() override { ++count_; }
    void showColorsPage() override { ++count_; }
    // Drags.
    void began() override { ++count_; }
    void ended(bool) override { ++count_; }
    // Dictation, assistant, microphone and meetings.
    void dictation(IslandDictationAction) override { ++count_; }
    void assistant(const IslandAssistantAction&) override { ++count_; }
    void microphone(const IslandMicrophoneAction&) override { ++count_; }
    void meeting(const IslandMeetingAction&) override { ++count_; }
    // Reminders and notices.
    void connect() override { ++count_; }
    void dictate() override { ++count_; }
    void answerReminder(const IslandReminderAnswer&) override { ++count_; }
    void handle(const IslandNoticeAction&) override { ++count_; }

private:
    int count_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace korvane::testing
