#pragma once

// IslandToolRequestsFake and IslandStripRequestsFake: the tools and the island's strip as the
// views ask them, in memory: each request is written into `calls` ("press timer", "moveIsland").
// IslandAssistantRequestsFake keeps the dictation's, the assistant's and the meetings' requests
// as values. IslandCaptureRequestsFake writes the screenshot, recording and drag requests into
// `calls` ("capture screen 5", "useScreenshot <id> 6", "startRecording window", "dragEnded
// accepted"; a use by its case's number). A record over them (record()) stands
// for a live controller. Test code only; main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "island/actions/island_actions.h"
#include "island/actions/assistant/island_assistant_requests.h"
#include "island/actions/drag/island_drag_requests.h"
#include "island/actions/island_page_actions.h"
#include "island/actions/settings/island_settings_requests.h"
#include "island/capture/island_capture_requests.h"
#include "island/meetings/island_meeting_requests.h"

namespace korvane::testing {

class IslandToolRequestsFake : public IslandToolRequests {
public:
    explicit IslandToolRequestsFake(std::vector<std::string>& calls) : calls_(calls) {}

    void press(IslandTool tool) override {
        calls_.push_back("press " + std::string(islandToolRawValue(tool)));
    }
    void keepAwake(KeepAwakeDuration) override { calls_.push_back("keepAwake"); }
    void stayActive(bool on) override { calls_.push_back(on ? "stayActive on" : "stayActive off"); }
    void keyboardLock(KeyboardLockDuration) override { calls_.push_back("keyboardLock"); }
    void cleanScreen() override { calls_.push_back("cleanScreen"); }
    void focus(FocusMode) override { calls_.push_back("focus"); }
    void resetStopwatch() override { calls_.push_back("resetStopwatch"); }
    void startTimer(double seconds) override {
        calls_.push_back("startTimer " + std::to_string(static_cast<int>(seconds)));
    }
    void answerTimer(const IslandTimerAnswer& answer) override {
        if (const auto* add = std::get_if<IslandTimerAnswer::Add>(&answer.value))
            calls_.push_back("answerTimer add " + std::to_string(static_cast<int>(add->seconds)));
        else if (std::holds_alternative<IslandTimerAnswer::Stop>(answer.value))
            calls_.push_back("answerTimer stop");
        else
            calls_.push_back("answerTimer restart");
    }
    void showTimerPage() override { calls_.push_back("showTimerPage"); }
    void pickColor() override { calls_.push_back("pickColor"); }

private:
    std::vector<std::string>& calls_;
};

class IslandStripRequestsFake final : public IslandStripRequests {
public:
    explicit IslandStripRequestsFake(std::vector<std::string>& calls) : calls_(calls) {}

    void stripClicked() override { calls_.push_back("stripClicked"); }
    void stripHovered() override { calls_.push_back("stripHovered"); }
    void expandIsland() override { calls_.push_back("expandIsland"); }
    void appsDragging(bool on) override {
        calls_.push_back(on ? "appsDragging on" : "appsDragging off");
    }
    void moveIsland() override { calls_.push_back("moveIsland"); }

private:
    std::vector<std::string>& calls_;
};

class IslandCaptureRequestsFake final : public IslandCaptureRequests, public IslandDragRequests {
public:
    explicit IslandCaptureRequestsFake(std::vector<std::string>& calls) : calls_(calls) {}

    void capture(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) override {
        std::string line = "capture " + std::string(rawValue(mode));
        if (delay)
            line += " " + std::to_string(delayLength(*delay).count());
        calls_.push_back(std::move(line));
    }
    void useScreenshot(const Uuid& id, ScreenshotUse how) override {
        calls_.push_back("useScreenshot " + id.toString() + " " +
                         std::to_string(static_cast<int>(how)));
    }
    void dismissScreenshot() override { calls_.push_back("dismissScreenshot"); }
    void showScreenshotsPage() override { calls_.push_back("showScreenshotsPage"); }
    void startRecording(ScreenRecordingMode mode) override {
        calls_.push_back("startRecording " + std::string(rawValue(mode)));
        if (onStartRecording)
            onStartRecording();
    }
    void stopRecording() override { calls_.push_back("stopRecording"); }
    void togglePause() override { calls_.push_back("togglePause"); }
    void discardRecording() override { calls_.push_back("discardRecording"); }
    void useRecording(const std::string& fileUrl, IslandRecordingUse how) override {
        calls_.push_back("useRecording " + fileUrl + " " + std::to_string(static_cast<int>(how)));
    }
    void dismissRecording() override { calls_.push_back("dismissRecording"); }
    void showRecordingFolder(const std::filesystem::path& folder) override {
        calls_.push_back("showRecordingFolder " + folder.string());
    }
    void dismissColor() override { calls_.push_back("dismissColor"); }
    void showColorsPage() override { calls_.push_back("showColorsPage"); }

    void began() override { calls_.push_back("dragBegan"); }
    // Runs as each recording starts, when set.
    std::function<void()> onStartRecording;
    void ended(bool dropped) override {
        calls_.push_back(dropped ? "dragEnded accepted" : "dragEnded refused");
    }

private:
    std::vector<std::string>& calls_;
};

// The assistant's, meetings' and settings requests of the assistant surfaces, in order.
class IslandAssistantRequestsFake final : public IslandAssistantRequests,
                                          public IslandMeetingRequests,
                                          public IslandSettingsRequests {
public:
    void dictation(IslandDictationAction action) override { dictations.push_back(action); }
    void assistant(const IslandAssistantAction& action) override { actions.push_back(action); }
    void microphone(const IslandMicrophoneAction& action) override {
        microphones.push_back(action);
    }
    void meeting(const IslandMeetingAction& action) override { meetings.push_back(action); }
    void openSettings() override {}
    void openSettingsAt(const SettingsDestination& destination) override {
        settings.push_back(destination);
    }
    void openFilesPrivacy() override {}
    void openDisplaySettings() override {}
    void openWallpaperSettings() override {}
    void openScreenshotPrivacy() override { ++screenshotPrivacy; }
    void openRecordingPrivacy() override { ++recordingPrivacy; }
    void openRecordingFolderSettings() override { ++recordingFolderSettings; }
    void openRemindersPrivacy() override {}
    void openRemindersApp() override {}
    bool hasRemindersApp() const override { return false; }
    void openLocationPrivacy() override {}
    void openWebAddress(const std::string& url) override { webAddresses.push_back(url); }
    bool hasSystemSettings(platform::SystemSettingsPane) const override { return systemSettings; }

    // Whether the desktop's settings application opens its pages.
    bool systemSettings = true;
    std::vector<IslandDictationAction> dictations;
    std::vector<IslandAssistantAction> actions;
    std::vector<IslandMicrophoneAction> microphones;
    std::vector<IslandMeetingAction> meetings;
    std::vector<SettingsDestination> settings;
    std::vector<std::string> webAddresses;
    int recordingPrivacy = 0;
    int recordingFolderSettings = 0;
    int screenshotPrivacy = 0;
};

// The Clipboard page's requests: "useClip <id> <case number>", "copyClipText <id>",
// "openClip <id>", "clipDragUnavailable".
class IslandClipRequestsFake final : public IslandClipRequests {
public:
    explicit IslandClipRequestsFake(std::vector<std::string>& calls) : calls_(calls) {}

    void use(const Uuid& clip, ClipUse how) override {
        calls_.push_back("useClip " + clip.toString() + " " +
                         std::to_string(static_cast<int>(how)));
    }
    void copyText(const Uuid& clip) override {
        calls_.push_back("copyClipText " + clip.toString());
    }
    void open(const Uuid& clip) override { calls_.push_back("openClip " + clip.toString()); }
    void dragUnavailable() override { calls_.push_back("clipDragUnavailable"); }

private:
    std::vector<std::string>& calls_;
};

// The fakes, and a record whose tools, strip, clips, captures, drag, assistant, meetings and
// settings they are.
struct IslandRequestsFake {
    IslandActions record() {
        IslandActions actions;
        actions.handlers.tools = &tools;
        actions.handlers.strip = &strip;
        actions.handlers.clips = &clips;
        actions.handlers.captures = &captures;
        actions.handlers.drag = &captures;
        actions.handlers.assistant = &assistant;
        actions.handlers.meetings = &assistant;
        actions.handlers.settings = &assistant;
        actions.alive = alive;
        return actions;
    }

    std::vector<std::string> calls;
    IslandToolRequestsFake tools{calls};
    IslandStripRequestsFake strip{calls};
    IslandClipRequestsFake clips{calls};
    IslandCaptureRequestsFake captures{calls};
    IslandAssistantRequestsFake assistant;
    // Reset it to stand for a controller that is gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace korvane::testing
