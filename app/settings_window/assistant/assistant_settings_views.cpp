#include "app/settings_window/assistant/assistant_settings_views.h"

#include <QObject>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/settings_window/assistant/assistant_settings_view_model.h"
#include "app/view_registry/preview_links.h"
#include "app/view_registry/preview_settings_limit.h"
#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/history/session_retention_section_model.h"
#include "core/files/atomic_file.h"
#include "core/logger.h"
#include "core/scheduling/serial_queue.h"
#include "dictation/capture/audio_recorder.h"
#include "platform/platform_ports.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_template.h"

namespace korvane::app {
namespace {

// The settings, devices and recorder a previewed page is drawn over, of its own, owned by the
// view model as its QObject child.
class AssistantSettingsPreview : public QObject {
public:
    AssistantSettingsPreview(const platform::PlatformPorts& ports, bool enginesReady)
        : settings(defaults.standard(),
                   AppSettingsPlatform{defaults, ports.paths, ports.mainQueue}),
          recorder(audio, ports.mainQueue),
          sessions(savedSessionsFolder(ports.mainQueue.clock().now()), ports.mainQueue,
                   sessionsEnvironment()) {
        audio.devicesSim().inputs = {{1, "usb-mic", "USB Microphone", 1},
                                     {2, "built-in-mic", "Built-in Microphone", 2}};
        audio.devicesSim().outputs = {{3, "speakers", "Speakers", 2}, {4, "headset", "Headset", 2}};
        RemoteModel remote;
        remote.id = *Uuid::parse("8E1C1B62-34A1-4D1F-9B0C-2B6E1D5F7A10");
        remote.name = "Team GPU server";
        remote.host = "http://192.168.1.20";
        saveRemoteModel(settings, remote);
        if (enginesReady) {
            settings.assistantMeetingEngineID.set("remote:" + remote.id.toString());
            saveTemplate(settings, {*Uuid::parse("0B8F7E0A-8A51-4C55-9E1E-6C0F4B7F3C21"),
                                    "Job interview at Northwind", AssistantScenario::interview,
                                    "  Senior backend candidate  ", "", "", ""});
            saveTemplate(settings, {*Uuid::parse("4F2D9C7E-1B3A-4E6F-8D5C-7A9B0C1D2E3F"),
                                    "Weekly sync", AssistantScenario::general, "   ", "", "", ""});
            settings.assistantMeetingAttendees.set("Maya (PM), Jonas (backend), Lea (design)");
            settings.assistantMeetingRole.set("Product manager on the Payments team");
            settings.assistantMeetingContext.set("Quarterly planning for the checkout flow.");
            settings.assistantInputDeviceUID.set("usb-mic");
        } else {
            settings.assistantChatEngineID.set("remote:3C6B2A19-0D4E-4F5A-8B7C-9D0E1F2A3B4C");
        }
    }

    platform::DefaultsStoreSim defaults;
    AppSettings settings;
    platform::AudioSystemSim audio;
    AudioRecorder recorder;
    // One saved session, last used four months ago: "Keep Sessions For" shorter than that asks
    // before it deletes it.
    QTemporaryDir folder;
    SerialQueue archiveQueue{"app.korvane.preview-archive"};
    AssistantSessionStore sessions;

private:
    AssistantSessionStoreEnvironment sessionsEnvironment() {
        AssistantSessionStoreEnvironment environment;
        environment.archiveQueue = &archiveQueue;
        return environment;
    }
    std::filesystem::path savedSessionsFolder(WallTime now) {
        using namespace std::chrono_literals;
        const std::filesystem::path where = folder.path().toStdString();
        AssistantSessionRecord record;
        record.id = *Uuid::parse("6A1F0C2E-5B7D-4E3A-9C8B-1D2E3F4A5B6C");
        record.title = "Quarterly planning";
        record.mode = AssistantMode::meetingNotes;
        record.startedAt = now - 120 * 24h;
        record.endedAt = record.startedAt + 40min;
        auto written = writeFileAtomically(where / "assistant-sessions.json",
                                           encodeAssistantSessionArchive({record}));
        if (!written)
            Logger("app", "views").error("{}", written.error().message);
        return where;
    }
};

// `refused`: the page after a background the settings could not hold was typed, the reason under
// the meeting setup.
// `asksRetention`: "90 Days" picked for "Keep Sessions For", which asks before it deletes the
// old session.
void addAssistantSettingsView(ViewRegistry& registry, const char* name, bool enginesReady,
                              bool refused = false, bool asksRetention = false) {
    auto added = registry.add(
        {std::string("AssistantSettingsView-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/AssistantSettingsView.qml")),
         [enginesReady, refused,
          asksRetention](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<AssistantSettingsPreview>(ports, enginesReady);
             auto* links = new PreviewLinks(preview.get());
             auto viewModel =
                 std::make_unique<AssistantSettingsViewModel>(AssistantSettingsEnvironment{
                     .settings = preview->settings,
                     .recorder = preview->recorder,
                     .devices = preview->audio.devices(),
                     .loadLanguages =
                         [](const std::string& code,
                            std::function<void(std::vector<TranslationLanguage>)> done) {
                             std::vector<TranslationLanguage> languages{{"en"}, {"fr"}, {"de"}};
                             if (code != "en" && code != "fr" && code != "de")
                                 languages.push_back({code});
                             done(std::move(languages));
                         },
                     .onDeviceModelInstalled =
                         [enginesReady](const PolishModel&) { return enginesReady; },
                     .openEngineModels = links->link(),
                     .openHistory = links->link(),
                     .editTemplate = links->link<const AssistantTemplate&, bool>(),
                     .sessions = &preview->sessions,
                     .sessionIDsInUse = [] { return std::set<Uuid>{}; },
                     .clock = &ports.mainQueue.clock(),
                 });
             if (refused) {
                 // A store of 64 KB refuses a paste of 100 KB as a full file's store does; the
                 // page's other controls still store what they set.
                 preview->defaults.standard().setSizeLimit(kPreviewSettingsSizeLimit);
                 viewModel->setMeetingContext(QString(100'000, QLatin1Char('x')));
             }
             if (asksRetention && viewModel->retention())
                 viewModel->retention()->choose(
                     static_cast<int>(AssistantSessionRetention::quarter));
             preview.release()->setParent(viewModel.get());
             return viewModel;
         },
         QSize(560, 2000)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerAssistantSettingsViews(ViewRegistry& registry) {
    addAssistantSettingsView(registry, "ready", true);
    addAssistantSettingsView(registry, "needsSetup", false);
    addAssistantSettingsView(registry, "refused", true, true);
    addAssistantSettingsView(registry, "retentionQuestion", true, false, true);
}

}  // namespace korvane::app
