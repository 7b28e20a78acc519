#pragma once

// The assistant views' preview worlds: sample meeting sessions in a folder of their own, and a
// coordinator of its own over the program's ports with its pictures, speech assets, screen capture
// and calendars beside them, for the pictures of the views and the view smoke test. Each world is
// owned by the view model it serves. Main thread.

#include <QObject>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/view_registry/preview_links.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/labels/assistant_label_picker.h"
#include "assistant/sessions/assistant_screenshot_store.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/scheduling/serial_queue.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/audio/audio_input_engine.h"
#include "platform/audio/audio_system.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

// Meeting sessions of a few series in a folder of the preview's own, and a live conversation
// that is not saved; owned by the view model it serves.
class LabelPreviewWorld : public QObject {
public:
    explicit LabelPreviewWorld(const platform::PlatformPorts& ports)
        : settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          store_(folder_.path().toStdString(), ports.mainQueue, storeEnvironment()) {
        const std::vector<std::vector<std::string>> filed = {
            {"Customer interviews", "Acme", "Q3 planning"},
            {"Customer interviews", "Candidate screens"},
            {"Acme"},
            {"Bug bash"},
            {"Customer interviews"},
        };
        const char* const titles[] = {"Acme onboarding call", "Candidate screen: backend",
                                      "Acme weekly sync", "Bug bash: island panel",
                                      "Northwind customer interview"};
        // Meetings of the days before the preview's day, newest first, each 40 minutes long:
        // one and two days back in the afternoon and the morning, then a week and more.
        using std::chrono::hours;
        using std::chrono::minutes;
        const std::pair<int, hours> daysBackAt[] = {
            {1, hours(14)}, {2, hours(9)}, {5, hours(11)}, {7, hours(16)}, {13, hours(10)}};
        const WallTime today = std::chrono::floor<std::chrono::days>(ports.mainQueue.clock().now());
        for (std::size_t i = 0; i < filed.size(); ++i) {
            AssistantSessionRecord record;
            record.id = Uuid::random();
            record.mode = AssistantMode::meetingNotes;
            record.title = titles[i];
            record.labels = filed[i];
            const auto& [daysBack, at] = daysBackAt[i];
            record.startedAt = today - std::chrono::days(daysBack) + at;
            record.endedAt = record.startedAt + minutes(40);
            store_.upsert(record);
            ids_.push_back(record.id);
        }
    }

    AssistantLabelPicker picker(AssistantLabelTarget target) {
        return AssistantLabelPicker(
            {mode_, activeSessionID_, sessionLabels_, links->link<std::string_view>(),
             links->link()},
            store_, settings, std::move(target));
    }

    // Where the previewed views' ways out of the view lead (app/view_registry/preview_links.h).
    PreviewLinks* links = new PreviewLinks(this);
    AppSettings settings;

    AssistantSessionStore& store() { return store_; }
    const std::vector<Uuid>& ids() const { return ids_; }
    Observable<std::vector<std::string>>& sessionLabels() { return sessionLabels_; }

protected:
    AssistantSessionStoreEnvironment storeEnvironment() {
        AssistantSessionStoreEnvironment environment;
        environment.archiveQueue = &archiveQueue_;
        return environment;
    }

    QTemporaryDir folder_;
    SerialQueue archiveQueue_{"app.korvane.preview-archive"};
    AssistantSessionStore store_;
    std::vector<Uuid> ids_;
    Observable<AssistantMode> mode_{AssistantMode::meetingNotes};
    Observable<std::optional<Uuid>> activeSessionID_;
    Observable<std::vector<std::string>> sessionLabels_;
};

// The sessions of the label preview with a coordinator of its own (the panel's unless another
// kind is asked for) over the program's ports,
// its pictures in the preview's folder; owned by the panel's view model.
class PanelPreviewWorld : public LabelPreviewWorld {
public:
    explicit PanelPreviewWorld(const platform::PlatformPorts& ports,
                               AssistantCoordinatorKind kind = AssistantCoordinatorKind::panel)
        : LabelPreviewWorld(ports),
          pictures_((pictureFolder_.path() + QStringLiteral("/Screenshots")).toStdString(),
                    ports.pictureCodec, ports.mainQueue, ports.mainQueue),
          speechAssets_({ports.speechAnalyzer, ports.mainQueue, ports.mainQueue,
                         [] { return std::string("en-US"); }}),
          screenCapture_(ports.pictureCodec, ports.screenGrabber, ports.mainQueue, ports.mainQueue),
          calendar_(ports.calendars, {settings.calendarEnabled, settings.calendarWatchedIDs}),
          coordinator_(kind, AssistantCoordinatorEnvironment{
                                 .mainQueue = ports.mainQueue,
                                 .settings = settings,
                                 .sessions = store(),
                                 .screenshots = pictures_,
                                 .makeMicrophone =
                                     [&ports] {
                                         return std::make_unique<AudioCaptureEngine>(
                                             ports.audio.makeInputEngine(), ports.mainQueue);
                                     },
                                 .makeSystemTap =
                                     [&ports] {
                                         return std::make_unique<SystemAudioTapEngine>(
                                             ports.audio, ports.defaults.standard());
                                     },
                                 .classifyNotesFormat = {},
                                 .audioDevices = ports.audio.devices(),
                                 .requestMicrophoneAccess = {},
                                 .speechAssets = speechAssets_,
                                 .makeTranscriber =
                                     [this](const std::string& languageCode, const Logger& log) {
                                         return makeAssistantTranscriber(languageCode, log,
                                                                         speechAssets_);
                                     },
                                 .makeEngine = {},
                                 .calendar = calendar_,
                                 .screenCapture = screenCapture_,
                             }),
          inputs{.coordinator = coordinator_,
                 .settings = settings,
                 .onClose = [] {},
                 .displayID = [] { return std::optional<std::uint32_t>(1); },
                 .screens = &ports.screens,
                 .pasteboard = &ports.pasteboard,
                 .showScreenshot = {}} {}

    AssistantCoordinator& coordinator() { return coordinator_; }
    SpeechAssets& speechAssets() { return speechAssets_; }
    CalendarStore& calendar() { return calendar_; }

private:
    QTemporaryDir pictureFolder_;
    AssistantScreenshotStore pictures_;
    SpeechAssets speechAssets_;
    ScreenshotCaptureService screenCapture_;
    // The preview's calendars, over the preview's own settings.
    CalendarStore calendar_;
    AssistantCoordinator coordinator_;

public:
    AssistantPanelInputs inputs;
    AssistantPanelViewState state;
};

}  // namespace korvane::app
